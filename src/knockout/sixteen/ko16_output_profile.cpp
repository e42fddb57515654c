#include "knockout/sixteen/ko16_output_profile.h"

#include "knockout/common/knockout_window.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/sheet_code.h"
#include "knockout/output/top24_zettel.h"

namespace knockout::sixteen {

namespace {

using output::PartOf;
using output::PrintStep;
using output::XlsxItem;
using Kind = PrintStep::Kind;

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
    p.arrays = {{QStringLiteral("at48"), 16, true},
                {QStringLiteral("bt48"), 16, true},
                {QStringLiteral("pt48"), 16, false}};
    p.parts = {PartOf::Shown};
    p.captions = [](const output::Shown& shown) {
        std::vector<std::pair<int, QString>> out;
        for (int k = 1; k <= 8; ++k)
            out.emplace_back(k, QStringLiteral("Platz %1+%2").arg(2 * k - 1).arg(2 * k));
        out.emplace_back(9, QStringLiteral("Plätze 1 bis 16   Teil 1"));
        out.emplace_back(10, QStringLiteral("Plätze 1 bis 16   Teil 2"));
        out.emplace_back(11, QString());
        out.emplace_back(
            12, shown.second() ? QStringLiteral("TROSTRUNDE") : QStringLiteral("HAUPTRUNDE"));
        return out;
    };
    p.values = [](const output::Shown& shown) {
        return QVariantMap{{QStringLiteral("UESCHR0"), ko16PrintTitle(shown.heading.trimmed())}};
    };
    for (const Part& part : kParts)
        p.drawCaptions.emplace_back(part.d3, QString::fromUtf8(part.caption));
    // The first-round losers enter the losers' bracket as winners of its odd rows: with their
    // club, as players of a first round. The pairs: places 3/4, 11/12, 7/8 and 15/16.
    p.steps = {{Kind::Rows, PartOf::Shown, 0, 1, {1}},
               {Kind::Rows, PartOf::Shown, 1, 1, {2}},
               {Kind::Entries, PartOf::Shown, 1, 1, {2}, output::PlayerForm::Club, true},
               {Kind::Rows, PartOf::Shown, 2, 1, {4, 5}},
               {Kind::Pair, PartOf::Shown, 2, 9, {7}},
               {Kind::Pair, PartOf::Shown, 2, 13, {8}},
               {Kind::Pair, PartOf::Shown, 2, 11, {9}},
               {Kind::Pair, PartOf::Shown, 2, 15, {10}},
               {.kind = Kind::Picture, .layout = QStringLiteral("Top24_16_4_P1-8")},
               {.kind = Kind::Picture, .layout = QStringLiteral("Top24_16_4_P9-16")}};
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
    x.items.push_back({.kind = XlsxItem::Kind::Draw, .d3 = 1, .row = 3});
    x.items.push_back({.kind = XlsxItem::Kind::Draw, .d3 = 2, .row = 37, .slotColumn = false});
    // The place captions and the placement draws beside the two brackets; "Platz 1+2" stands
    // right-aligned beside the final, "Platz 9+10" centred.
    struct Place {
        int d3;  // 0: a caption only
        int row, col;
        const char* caption;
        platform::Align align;
        int drawRow;
    };
    constexpr Place kPlaces[] = {
        {0, 5, 5, "Platz 1+2", platform::Align::Right, 0},
        {7, 18, 7, "Platz 3+4", platform::Align::General, 19},
        {4, 25, 5, "Platz 5+6", platform::Align::General, 25},
        {9, 30, 7, "Platz 7+8", platform::Align::General, 31},
        {0, 40, 6, "Platz 9+10", platform::Align::Center, 0},
        {8, 52, 7, "Platz 11+12", platform::Align::General, 53},
        {5, 58, 5, "Platz 13+14", platform::Align::General, 58},
        {10, 63, 7, "Platz 15+16", platform::Align::General, 64},
    };
    for (const Place& p : kPlaces)
        x.items.push_back({.kind = XlsxItem::Kind::Place,
                           .d3 = p.d3,
                           .row = p.row,
                           .col = p.col,
                           .drawRow = p.drawRow,
                           .text = QString::fromUtf8(p.caption),
                           .align = p.align});
    x.items.push_back({.kind = XlsxItem::Kind::Text,
                       .row = 38,
                       .col = 2,
                       .text = QStringLiteral("Verlierer aus Hauptrunde")});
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

const output::MainConsolationScanSystem& ko16Scan() {
    static const std::vector<output::ForeignSheet> foreign =
        output::mainConsolationForeignSheets(150);
    static const output::MainConsolationScanSystem s{
        .layout = &engine::ko16System(),
        .eightPlayer = false,
        .sections = QStringLiteral("EFGHIJ"),
        .drawLetters = QStringLiteral("RSPRSP"),
        .handOver = QStringLiteral("ABCD"),
        .foreign = foreign,
        .partnerForm = QLatin1String(kForm8Haupt8Trost),
        .partnerMissing = {QStringLiteral("8er Haupt/Trost noch nicht gestartet !"), 2000}};
    return s;
}

}  // namespace knockout::sixteen
