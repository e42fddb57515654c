/*
 * Describes the Top48 outputs as data and small functions which the general output code can run.
 * top48Outputs puts the print, HTML and spreadsheet profiles together with the umpire sheet
 * system, once, and then returns the same object on every call. The profile functions take the
 * part on show and derive titles, captions and file names from its sex and half. The sheet
 * functions work from a pair, a partition or a table row and give the round, group text and code
 * of a sheet.
 */
#include "knockout/top48/top48_output_profile.h"

#include <array>

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "knockout/output/profile_parts.h"
#include "knockout/output/sheet_code.h"

namespace knockout::top48 {

namespace {

using output::PartOf;
using output::XlsxItem;

// The placement draws in the rounds of the schedule: their first round, then their final
// (the 2-slot draws have only the one match).
struct PlacementRounds {
    int d3;
    int firstRound;
    int finalRound;
};
// The four-slot draws 4 to 6 play two rounds, so their final lies one round after the first; the
// two-slot draws 7 to 12 carry the same round twice. The places named are those of the upper half;
// the lower half adds 24.
constexpr std::array<PlacementRounds, 9> kPlacement{{
    {4, 4, 5},   // places 13-16
    {5, 3, 4},   // places 17-20
    {6, 2, 3},   // places 21-24
    {7, 3, 3},   // places 3/4
    {8, 4, 4},   // places 7/8
    {9, 5, 5},   // places 11/12
    {10, 5, 5},  // places 15/16
    {11, 4, 4},  // places 19/20
    {12, 3, 3},  // places 23/24
}};

// The numbers 1 to 12 count pairs of places and are not d3: places 3/4 are number 2 here but draw
// 7. In the lower half number 1 asks for the caption of place 25 and number 12 for that of place
// 47. Numbers 20 and 21 carry the range of places and the sex.
std::vector<std::pair<int, QString>> placementCaptions(const output::Shown& shown) {
    const int offset = shown.half() == u"un" ? 24 : 0;
    std::vector<std::pair<int, QString>> out;
    for (int k = 1; k <= 12; ++k) out.emplace_back(k, output::placeCaption(offset + 2 * k - 1));
    out.emplace_back(
        20, offset ? QStringLiteral("Plätze 25 bis 48") : QStringLiteral("Plätze 1 bis 24"));
    out.emplace_back(21, output::sexWord(shown.second()));
    return out;
}

output::PrintProfile print() {
    output::PrintProfile p;
    p.arrays = output::topPrintArrays(32);
    p.parts = {PartOf::Shown};
    p.captions = placementCaptions;
    p.values = [](const output::Shown& shown) {
        QVariantMap v = output::topPrintValues(QStringLiteral("TOP 48"), shown);
        // insert replaces a value already stored under the same key, so the half set here is the
        // one that counts.
        v.insert(QStringLiteral("MD2"), shown.half());
        return v;
    };
    p.steps = output::topPrintSteps({QStringLiteral("Top48_8-16er"), QStringLiteral("Top48_32er"),
                                     QStringLiteral("Top48_4_2er")});
    p.layout = output::layouts::top48DrawLayout;
    return p;
}

output::HtmlProfile html() {
    output::HtmlProfile h;
    h.title = [](const output::Shown& s) { return output::sexWord(s.second()); };
    h.headline = [](const output::Shown&) { return QStringLiteral("TOP 48"); };
    h.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top48__") + output::sexWord(s.second());
    };
    // Each half's main draws under their headings "Die Gruppen 1." to "Die Gruppen 6.".
    for (const auto& [half, base] : {std::pair{PartOf::UpperHalf, 0}, {PartOf::LowerHalf, 3}})
        h.sections.push_back(
            output::topHtmlSection(engine::top48System(), half, [base = base](int d3) {
                // base is copied into the function because the loop variable is gone once the loop
                // ends, while the section keeps the function. Base 3 and d3 2 give "Die Gruppen
                // 5.".
                return QStringLiteral("<TR><TD><FONT SIZE=\"2\">Die Gruppen %1.</FONT>")
                    .arg(base + d3);
            }));
    // Matches top48HtmlBytes, which also stops after the head for a table without rows.
    h.headOnlyWhenEmpty = true;
    return h;
}

XlsxItem drawAt(PartOf half, int d3, int headerRow) {
    return {.kind = XlsxItem::Kind::Draw, .part = half, .d3 = d3, .row = headerRow};
}

// drawRow 0 means that only a caption is placed, since the main draws get their own items from
// drawAt.
XlsxItem placeAt(PartOf half, int d3, int labelRow, int labelCol, bool centred, int drawRow) {
    return {.kind = XlsxItem::Kind::Place,
            .part = half,
            .d3 = d3,
            .row = labelRow,
            .col = labelCol,
            .drawRow = drawRow,
            .align = centred ? platform::Align::Center : platform::Align::General};
}

// Each half: its three main draws, then the place captions and placement draws, in this order;
// the lower half in the same pattern 101 or 102 rows further down.
void xlsxHalf(std::vector<XlsxItem>& items, PartOf half) {
    // Only the header of draw 1 moves by 102 rows, from 2 to 104. The other rows move by 101, as
    // 16 to 117, so the lower rows cannot be computed with one offset and are written out.
    const bool lower = half == PartOf::LowerHalf;
    items.push_back(drawAt(half, 1, lower ? 104 : 2));
    items.push_back(drawAt(half, 2, lower ? 117 : 16));
    items.push_back(drawAt(half, 3, lower ? 138 : 37));
    struct Place {
        int d3, upper, lower, col;
        bool centred;
        int drawUpper, drawLower;  // 0: the caption of a main draw
    };
    // The caption of a two-slot draw stands one row above the draw, as 10 and 11 for draw 7; a
    // four-slot draw shares its row with the caption, as 72 for draw 4. A changed row needs its
    // partner in the other half changed too.
    constexpr Place kPlaces[] = {
        {1, 4, 105, 5, false, 0, 0},      {2, 25, 126, 5, true, 0, 0},
        {3, 54, 155, 6, true, 0, 0},      {7, 10, 111, 7, false, 11, 112},
        {8, 30, 131, 7, false, 31, 132},  {9, 66, 167, 7, false, 67, 168},
        {4, 72, 173, 5, false, 72, 173},  {5, 83, 184, 5, false, 83, 184},
        {6, 94, 195, 5, false, 94, 195},  {10, 76, 177, 7, false, 77, 178},
        {11, 87, 188, 7, false, 88, 189}, {12, 98, 199, 7, false, 99, 200},
    };
    for (const Place& p : kPlaces)
        items.push_back(placeAt(half, p.d3, lower ? p.lower : p.upper, p.col, p.centred,
                                lower ? p.drawLower : p.drawUpper));
}

output::XlsxProfile xlsx() {
    output::XlsxProfile x;
    x.title = [](const output::Shown& s) {
        return QStringLiteral("TOP 48   (") + output::sexWord(s.second()) + u')';
    };
    x.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top48__") + output::sexWord(s.second()) + QStringLiteral(".xlsx");
    };
    // The halves are listed and filled in the same order, upper before lower.
    x.parts = {PartOf::UpperHalf, PartOf::LowerHalf};
    xlsxHalf(x.items, PartOf::UpperHalf);
    xlsxHalf(x.items, PartOf::LowerHalf);
    // After the fitting, so that the headings do not widen column A.
    for (const auto& [row, k] : {std::pair{15, 2}, {36, 3}, {103, 4}, {116, 5}, {137, 6}})
        x.afterFit.push_back({.kind = XlsxItem::Kind::Text,
                              .row = row,
                              .col = 1,
                              .text = QStringLiteral("Die Gruppen %1.").arg(k)});
    return x;
}

}  // namespace

// In a main draw the player side is round 1 and later rounds follow from the slot number.
// Placement draws, letter 'P', start later in the schedule and take their rounds from kPlacement:
// draw 5 gives 3 for the player side and 4 otherwise.
int top48Round(const engine::DrawDef& d, int matchSetz, engine::Side side) {
    if (d.letter != 'P') {
        if (side == engine::Side::Player) return 1;
        // The match row lies one level above its two winner slots.
        return engine::mal(matchSetz);
    }
    for (const PlacementRounds& p : kPlacement)
        if (p.d3 == d.d3) return side == engine::Side::Player ? p.firstRound : p.finalRound;
    // A placement draw not in the list has round 0, which top48RoundText turns into an empty text.
    return 0;
}

QString top48RoundText(const output::SheetPair& p) {
    const int r = top48Round(*p.match.draw, p.match.matchSetz, p.match.side);
    return r > 0 ? QStringLiteral("Runde %1").arg(r) : QString();
}

// The second blank in "Platz  1-24" makes it as long as "Platz 25-48", so the text has the same
// length for both halves.
QString top48GroupText(const engine::PartitionRef& part) {
    const bool women = part.def->d1 == 'D';
    const bool lower = part.def->d2 == "un";
    return QStringLiteral("TOP48") + (women ? QStringLiteral("w  ") : QStringLiteral("m  ")) +
           (lower ? QStringLiteral("Platz 25-48") : QStringLiteral("Platz  1-24"));
}

// Any half other than "ob" gives N, the letter the scanner reads back as "/un".
QString top48SheetCode(int numberA, int numberB, QChar d1, int d3, const QString& d2) {
    const QChar half = d2.trimmed() == u"ob" ? u'M' : u'N';
    return output::topSheetCode(half, numberA, numberB, d1, d3);
}

output::SheetSystem top48SheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    s.gruppe = top48GroupText(part);
    s.roundText = top48RoundText;
    // The half letter is read from the `D_2` field of the row itself, so the function needs
    // nothing from the partition and captures nothing.
    s.code = [](int a, int b, const store::Table& t, int row) {
        return output::topRowCode(t.trimmed(row, "D_2").trimmed() == u"ob" ? u'M' : u'N', a, b, t,
                                  row);
    };
    return s;
}

const output::OutputProfile& top48Outputs() {
    static const output::OutputProfile p = [] {
        output::OutputProfile o;
        o.layout = &engine::top48System();
        o.players.file = QLatin1String(engine::kTop48Spieler);
        o.sheets.system = [](const engine::PartitionRef& part, const QString&, bool) {
            return top48SheetSystem(part);
        };
        o.sheets.table = QLatin1String(engine::kTop48Zettel);
        o.sheets.record = &engine::top48ZettelRecord();
        o.print = print();
        o.html = html();
        o.xlsx = xlsx();
        return o;
    }();
    return p;
}

}  // namespace knockout::top48
