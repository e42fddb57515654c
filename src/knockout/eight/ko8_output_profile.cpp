/*
 * Describes the outputs of the eight-player system as data and small callbacks. ko8Outputs
 * assembles one profile from the builders for print, HTML and spreadsheet and from the sheet
 * functions below. The profile holds nothing of a particular discipline: headings arrive through
 * the Shown argument, and sheet systems are made for each half when needed. The part table is
 * shared by the three page builders, so its order shapes all of them.
 */
#include "knockout/eight/ko8_output_profile.h"

#include "knockout/eight/eight_tables.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/sheet_code.h"
#include "knockout/output/top24_zettel.h"

namespace knockout::eight {

namespace {

using output::HtmlRow;
using output::PartOf;
using output::PrintStep;
using output::XlsxItem;
using Kind = PrintStep::Kind;

// The four parts of a half in the order the printed draws and the HTML page show them, each
// with the places its final decides.
struct Part {
    int d3;
    const char* caption;
};
// The order is that of display, not of d3. Two loops below take the entries by position with a
// fixed count of four, and the place list of the spreadsheet runs parallel to it, so a reordering
// or a new entry must be carried through there too.
constexpr Part kParts[] = {{1, "Platz 1+2"}, {7, "Platz 3+4"}, {4, "Platz 5+6"}, {8, "Platz 7+8"}};

output::PrintProfile print() {
    output::PrintProfile p;
    // The steps below address these arrays by position: 0 is at48 and 2 is pt48. Inserting an
    // array in between would send the rows to the wrong one.
    p.arrays = {{QStringLiteral("at48"), 16, true},
                {QStringLiteral("bt48"), 16, true},
                {QStringLiteral("pt48"), 16, false}};
    p.parts = {PartOf::Main, PartOf::Consolation};
    p.captions = [](const output::Shown&) {
        std::vector<std::pair<int, QString>> out;
        // These captions are keyed by position, 1 to 4, while drawCaptions below is keyed by d3.
        // "Platz 3+4" thus has key 2 here and key 7 there.
        for (int k = 0; k < 4; ++k) out.emplace_back(k + 1, QString::fromUtf8(kParts[k].caption));
        return out;
    };
    p.values = [](const output::Shown& shown) {
        return QVariantMap{{QStringLiteral("UESCHR0"), shown.heading.trimmed()}};
    };
    for (const Part& part : kParts)
        p.drawCaptions.emplace_back(part.d3, QString::fromUtf8(part.caption));
    // Both halves on the page, rows 1-8 and 9-16 of the arrays; every slot with club and
    // district, the placement matches' entry slots too. bt48 stays empty.
    for (const auto& [half, row] : {std::pair{PartOf::Main, 1}, {PartOf::Consolation, 9}}) {
        // The draw of eight fills eight rows of at48, from 1 for the main half and from 9 for the
        // consolation half.
        p.steps.push_back({Kind::Rows, half, 0, row, {1}});
        // The placement draws follow one another in pt48: four rows for d3 4, then two each for 7
        // and 8. That makes eight, so the main half ends at row 8, just before the consolation
        // half starts at 9.
        p.steps.push_back({Kind::Rows, half, 2, row, {4, 7, 8}});
    }
    // The picture step names its layout by text and the callback below resolves it. Both strings
    // must stay equal, or the lookup yields nothing.
    p.steps.push_back({.kind = Kind::Picture, .layout = QStringLiteral("Hpt8_Tro8_P1-8")});
    p.layout = [](const QString& name) -> std::optional<platform::report::Layout> {
        if (name == u"Hpt8_Tro8_P1-8") return hpt8_Tro8_P1_8();
        return std::nullopt;
    };
    return p;
}

// Appends the parts of one half in caption order. The smaller placement draws also get the round
// names of a draw of eight.
void htmlHalf(output::HtmlSection& s, PartOf half) {
    for (const Part& part : kParts)
        s.rows.push_back({.part = half,
                          .d3 = part.d3,
                          .open = QStringLiteral("<TR><TD><BR>"),
                          .close = QStringLiteral("<BR></TD>"),
                          .caption = QString::fromUtf8(part.caption),
                          .rounds = output::htmlRoundNames(8),
                          .padded = false,
                          .pairsRight = true});
}

output::HtmlProfile html() {
    output::HtmlProfile h;
    // The window title names the main draw although the page holds both.
    h.title = [](const output::Shown&) { return QStringLiteral("Hauptrunde"); };
    h.headline = [](const output::Shown& s) { return s.heading.trimmed(); };
    h.fileName = [](const output::Shown& s) {
        return QStringLiteral("KO__") + s.heading.trimmed();
    };
    output::HtmlSection s;
    htmlHalf(s, PartOf::Main);
    // The order of the rows is the order on the page, so this title has to be pushed between the
    // two halves.
    s.rows.push_back({.kind = HtmlRow::Kind::Title, .subtitle = QStringLiteral("Trostrunde")});
    htmlHalf(s, PartOf::Consolation);
    h.sections = {s};
    h.doneNamesFile = true;
    return h;
}

// The half from its base row b: its caption, the draw of eight with its head row at b + 3, the
// captions of the places and the placement matches.
void xlsxHalf(std::vector<XlsxItem>& items, PartOf half, int b) {
    // All positions are offsets from b, which lets both halves share one arrangement. With b = 1
    // the caption stands in row 2 and the draw starts in row 4; with b = 34 they move to rows 35
    // and 37.
    const bool main = half == PartOf::Main;
    items.push_back({.kind = XlsxItem::Kind::Text,
                     .row = b + 1,
                     .col = 2,
                     .text = main ? QStringLiteral("HAUPTRUNDE") : QStringLiteral("TROSTRUNDE"),
                     .size = 11,
                     .bold = true});
    // The consolation draw carries no seed numbers.
    items.push_back({.kind = XlsxItem::Kind::Draw,
                     .part = half,
                     .d3 = 1,
                     .row = b + 3,
                     .slotColumn = main,
                     .playerLines = true});
    struct Place {
        int row, col, d3, drawRow;
    };
    // The first place has zero for d3 and drawRow because the draw item above already sets out
    // that draw. The others bring their own: with b = 1, "Platz 3+4" has its caption in row 11 and
    // its draw at 12, "Platz 5+6" has both at 16, and "Platz 7+8" has 21 and 22.
    const Place places[] = {
        {b + 5, 5, 0, 0}, {b + 10, 7, 7, b + 11}, {b + 15, 5, 4, b + 15}, {b + 20, 7, 8, b + 21}};
    for (int k = 0; k < 4; ++k)
        items.push_back({.kind = XlsxItem::Kind::Place,
                         .part = half,
                         .d3 = places[k].d3,
                         .row = places[k].row,
                         .col = places[k].col,
                         .drawRow = places[k].drawRow,
                         .text = QString::fromUtf8(kParts[k].caption),
                         .align = k == 0 ? platform::Align::Right : platform::Align::General});
}

output::XlsxProfile xlsx() {
    output::XlsxProfile x;
    x.title = [](const output::Shown& s) { return s.heading; };
    x.fileName = [](const output::Shown& s) {
        return QStringLiteral("KO__") + s.heading.trimmed() + QStringLiteral(".xlsx");
    };
    x.parts = {PartOf::Main, PartOf::Consolation};
    // The two base rows lie 33 apart. The last placement draw of the main half starts at row 22,
    // well above the consolation caption in row 35.
    xlsxHalf(x.items, PartOf::Main, 1);
    xlsxHalf(x.items, PartOf::Consolation, 34);
    x.dropCallMarker = true;
    return x;
}

}  // namespace

QString ko8RoundText(const output::SheetPair& p) {
    return output::mainConsolationRoundText(p, 2);
}

QString ko8Zusatz(const output::SheetPair& p) {
    return output::finalAddition(p, QString());
}

// The letter moves by one for the placement draws. H with d3 1 gives A and H with 4 gives B; D
// with 1 gives C and D with 7 gives D. Every d1 other than H counts as consolation.
QChar ko8Section(QChar d1, int d3) {
    return QChar(char16_t((d1 == u'H' ? u'A' : u'C') + (d3 <= 3 ? 0 : 1)));
}

QString barcode_schiri(int d0, int a, int b, QChar d1, int d3) {
    return output::mainConsolationSheetCode(d0, a, b, ko8Section(d1, d3));
}

output::SheetSystem ko8SheetSystem(const engine::PartitionRef& half, const QString& heading,
                                   bool satz4) {
    output::SheetSystem s;
    s.layout = half.layout;
    const QChar d1 = QChar(half.def->d1);
    s.gruppe = output::mainConsolationGroupText(heading, d1);
    s.roundText = ko8RoundText;
    // The flag is ignored on purpose: the addition depends on the pair alone.
    s.zusatz = [](const output::SheetPair& p, bool) { return ko8Zusatz(p); };
    s.satz4 = satz4;
    const int d0 = half.d0;
    // The discipline and draw letter are captured by value, so the callback stays valid after the
    // half reference is gone. D_3 is read from the row on each call because one half holds sheets
    // of two sections.
    s.code = [d0, d1](int a, int b, const store::Table& t, int row) {
        return barcode_schiri(d0, a, b, d1, int(t.intOr0(row, "D_3")));
    };
    return s;
}

std::vector<output::SheetHalf> ko8SheetHalves(const store::Table& t, int d0, const QString& heading,
                                              bool satz4) {
    std::vector<output::SheetHalf> out;
    for (const char* key : {"H", "D"}) {
        const auto part = engine::findPartition(t, engine::ko8System(), key, d0).ref;
        // One missing half empties the whole result, even if the main half was already collected.
        // Callers get two halves or none.
        if (!part) return {};
        out.push_back({*part, ko8SheetSystem(*part, heading, satz4)});
    }
    return out;
}

const output::OutputProfile& ko8Outputs() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const output::OutputProfile p = [] {
        output::OutputProfile o;
        o.layout = &engine::ko8System();
        // Both draws in one file: their numbers (1-8, 17-24) never meet.
        o.players = {.file = QLatin1String(kTlnHpt8Tro8),
                     .disciplines = true,
                     .sheetsNeedFile = true,
                     .workbookNeedsFile =
                         QStringLiteral("Teilnehmer-File: 'TLN_Hpt8_Tro8.dbf' fehlt !   Abbruch.")};
        // The function itself is stored, not a result, since heading, half and satz4 are known
        // only when sheets are made.
        o.sheets.system = ko8SheetSystem;
        o.sheets.table = QLatin1String(output::kTop24Zettel);
        o.sheets.record = &output::top24ZettelRecord();
        o.sheets.batch = {PartOf::Main, PartOf::Consolation};
        o.print = print();
        o.html = html();
        o.xlsx = xlsx();
        return o;
    }();
    return p;
}

}  // namespace knockout::eight
