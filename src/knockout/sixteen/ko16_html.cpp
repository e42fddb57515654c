#include "knockout/sixteen/ko16_html.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"

namespace knockout::sixteen {

namespace {

using output::HtmlItems;

QStringList roundNames() {
    return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
            QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;"), QString()};
}

}  // namespace

QString ko16DrawWord(QChar d1) {
    return d1 == u'H' ? QStringLiteral("Hauptrunde") : QStringLiteral("Trostrunde");
}

QString ko16HtmlDefaultName(const QString& heading, QChar d1) {
    return QStringLiteral("KO__") + heading.trimmed() + QStringLiteral("__") + ko16DrawWord(d1);
}

QByteArray ko16HtmlBytes(const store::Table& t, const store::Table* players, QChar d1, int d0,
                         const QString& heading) {
    HtmlItems out;
    output::htmlPageHead(out, ko16DrawWord(d1), heading.trimmed());
    const auto part =
        engine::findPartition(t, engine::ko16System(), std::string(1, char(d1.unicode())), d0).ref;
    if (part) {
        struct PartOfPage {
            int d3;
            const char* caption;
        };
        for (const PartOfPage& p : {PartOfPage{1, "Platz 1+2"},
                                    {7, "Platz 3+4"},
                                    {4, "Platz 5+6"},
                                    {9, "Platz 7+8"},
                                    {2, "Platz 9+10"},
                                    {8, "Platz 11+12"},
                                    {5, "Platz 13+14"},
                                    {10, "Platz 15+16"}})
            output::htmlPartRow(out, output::htmlRecords(t, *part, p.d3, players), roundNames(),
                                QString::fromUtf8(p.caption));
    }
    output::htmlPageEnd(out);
    return out.bytes();
}

platform::Outcome ko16_html(const QString& path, const store::Table& t, const store::Table* players,
                            QChar d1, int d0, const QString& heading, QWidget* echoOwner) {
    const QString target = output::cleanHtmlSavePath(path);
    return output::writeHtmlFile(target, ko16HtmlBytes(t, players, d1, d0, heading),
                                 ko16DrawWord(d1), echoOwner);
}

}  // namespace knockout::sixteen
