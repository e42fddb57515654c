#include "knockout/sixteen/ko16_output_profile.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/profile_parts.h"
#include "knockout/output/sheet_code.h"
#include "knockout/output/top24_zettel.h"

namespace knockout::sixteen {

namespace {

using output::PartOf;

QString drawWord(const output::Shown& s) {
    return s.second() ? QStringLiteral("Trostrunde") : QStringLiteral("Hauptrunde");
}

// The parts of a draw as the page shows them, each with the places its final decides.
struct Part {
    int d3;
    const char* caption;
};
constexpr Part kParts[] = {{1, "Platz 1+2"},   {7, "Platz 3+4"},   {4, "Platz 5+6"},
                           {9, "Platz 7+8"},   {2, "Platz 9+10"},  {8, "Platz 11+12"},
                           {5, "Platz 13+14"}, {10, "Platz 15+16"}};

output::PrintProfile print() {
    output::PrintProfile p;
    p.arrays = output::sixteenPrintArrays();
    p.parts = {PartOf::Shown};
    p.captions = [](const output::Shown& shown) {
        return output::sixteenPrintCaptions(QString(), shown.second()
                                                           ? QStringLiteral("TROSTRUNDE")
                                                           : QStringLiteral("HAUPTRUNDE"));
    };
    p.values = [](const output::Shown& shown) {
        return QVariantMap{{QStringLiteral("UESCHR0"), ko16PrintTitle(shown.heading.trimmed())}};
    };
    for (const Part& part : kParts)
        p.drawCaptions.emplace_back(part.d3, QString::fromUtf8(part.caption));
    p.steps = output::sixteenPrintSteps(true);
    p.layout = output::layouts::top24_16_4Layout;
    return p;
}

output::HtmlProfile html() {
    output::HtmlProfile h;
    h.title = drawWord;
    h.headline = [](const output::Shown& s) { return s.heading.trimmed(); };
    h.fileName = [](const output::Shown& s) {
        return QStringLiteral("KO__") + s.heading.trimmed() + QStringLiteral("__") + drawWord(s);
    };
    output::HtmlSection s;
    for (const Part& part : kParts)
        s.rows.push_back({.d3 = part.d3,
                          .open = QStringLiteral("<TR><TD><BR>"),
                          .close = QStringLiteral("<BR></TD>"),
                          .caption = QString::fromUtf8(part.caption),
                          .rounds = output::htmlRoundNames(16)});
    h.sections = {s};
    return h;
}

output::XlsxProfile xlsx() {
    output::XlsxProfile x;
    x.title = [](const output::Shown& s) {
        return s.heading + QStringLiteral(" (") + drawWord(s) + u')';
    };
    x.fileName = [](const output::Shown& s) {
        return QStringLiteral("KO__") + s.heading.trimmed() + QStringLiteral("__") + drawWord(s) +
               QStringLiteral(".xlsx");
    };
    x.parts = {PartOf::Shown};
    x.items = output::sixteenSheetItems(true);
    return x;
}

}  // namespace

QString ko16RoundText(const output::SheetPair& p) {
    return output::mainConsolationRoundText(p, 3);
}

QString ko16Zusatz(const output::SheetPair& p, bool batch, QChar d1) {
    const QString prefix = !batch       ? QString()
                           : d1 == u'H' ? QStringLiteral("Haupt-")
                                        : QStringLiteral("Trost-");
    return output::finalAddition(p, prefix);
}

QChar ko16Section(QChar d1, int d3) {
    const int offset = d3 == 1 ? 0 : d3 == 2 ? 1 : 2;
    return QChar(char16_t((d1 == u'H' ? u'E' : u'H') + offset));
}

QString barcode_schiri(int d0, int a, int b, QChar d1, int d3) {
    return output::mainConsolationSheetCode(d0, a, b, ko16Section(d1, d3));
}

output::SheetSystem ko16SheetSystem(const engine::PartitionRef& part, const QString& heading,
                                    bool satz4) {
    output::SheetSystem s;
    s.layout = part.layout;
    const QChar d1 = QChar(part.def->d1);
    s.gruppe = output::mainConsolationGroupText(heading, d1);
    s.roundText = ko16RoundText;
    s.zusatz = [d1](const output::SheetPair& p, bool batch) { return ko16Zusatz(p, batch, d1); };
    s.satz4 = satz4;
    const int d0 = part.d0;
    s.code = [d0, d1](int a, int b, const store::Table& t, int row) {
        return barcode_schiri(d0, a, b, d1, int(t.intOr0(row, "D_3")));
    };
    return s;
}

QString ko16PrintTitle(const QString& heading) {
    if (heading.size() < 10) return QString(4, u' ') + heading;
    if (heading.size() < 13) return QString(3, u' ') + heading;
    return heading;
}

const output::OutputProfile& ko16Outputs() {
    static const output::OutputProfile p = [] {
        output::OutputProfile o;
        o.layout = &engine::ko16System();
        o.players = {.file = QStringLiteral("TLN_Haupt"),
                     .consolationFile = QStringLiteral("TLN_Trost"),
                     .disciplines = true,
                     .sheetsNeedFile = true};
        o.sheets.system = ko16SheetSystem;
        o.sheets.table = QLatin1String(output::kTop24Zettel);
        o.sheets.record = &output::top24ZettelRecord();
        o.print = print();
        o.html = html();
        o.xlsx = xlsx();
        return o;
    }();
    return p;
}

}  // namespace knockout::sixteen
