/*
 * Builds the web page of one discipline in memory and writes it to disk in a separate step. The
 * two draws are looked up in the bracket table, their parts are appended to one item list in page
 * order, and that list becomes the bytes. Writing adds the path cleaning and the message text, so
 * the page can be produced without touching a file.
 */
#include "knockout/eight/ko8_html.h"

#include <QFileInfo>

#include "knockout/eight/ko8_parts.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"

namespace knockout::eight {

namespace {

using output::HtmlItems;

// The non-breaking spaces widen the second heading; plain blanks would collapse in HTML. All four
// parts share these names.
QStringList roundNames() {
    return {QStringLiteral("1/2 Finale"),
            QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;"), QString()};
}

void halfRows(HtmlItems& out, const store::Table& t, const engine::PartitionRef& half,
              const store::Table* players) {
    for (const Ko8Part& p : kKo8Parts)
        output::htmlPartRow(out, output::htmlRecords(t, half, p.d3, players), roundNames(),
                            QString::fromUtf8(p.caption), {.padded = false, .pairsRight = true});
}

}  // namespace

QString ko8HtmlDefaultName(const QString& caption) {
    return QStringLiteral("KO__") + caption.trimmed();
}

QByteArray ko8HtmlBytes(const store::Table& t, const store::Table* players, int d0,
                        const QString& pageTitle) {
    HtmlItems out;
    const QString title = pageTitle.trimmed();
    // The window title names the main draw although the page holds both.
    output::htmlPageHead(out, QStringLiteral("Hauptrunde"), title);
    const auto main = engine::findPartition(t, engine::ko8System(), "H", d0).ref;
    const auto consolation = engine::findPartition(t, engine::ko8System(), "D", d0).ref;
    // Both draws must be found, otherwise neither is shown. The first frame is closed before the
    // second title and a new one opened after it, so the title stands outside both frames.
    if (main && consolation) {
        halfRows(out, t, *main, players);
        output::htmlFrameClose(out);
        output::htmlTitleBlock(out, title, QStringLiteral("Trostrunde"));
        output::htmlFrameOpen(out);
        halfRows(out, t, *consolation, players);
    }
    output::htmlPageEnd(out);
    return out.bytes();
}

platform::Outcome Hpt8_Tro8_html(const QString& path, const store::Table& t,
                                 const store::Table* players, int d0, const QString& pageTitle,
                                 QWidget* echoOwner) {
    // The message takes its file name from the cleaned path, so it names the file really written.
    const QString target = output::cleanHtmlSavePath(path);
    // "'<file>'      als HTML-Datei fürs Internet gespeichert!"
    const QString named = u'\'' + QFileInfo(target).fileName() + QStringLiteral("'    ");
    return output::writeHtmlFile(target, ko8HtmlBytes(t, players, d0, pageTitle), named, echoOwner);
}

}  // namespace knockout::eight
