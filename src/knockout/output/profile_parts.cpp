/*
 * Supplies the shared profile pieces as plain data: print arrays, the steps that fill them,
 * captions, HTML rows and sheet items. Arrays and steps belong together, because a step names its
 * array by its index in the list, and its rows must fit that array's size. Draws are named by
 * their `D_3` number throughout, so changing a draw's number or place means changing the steps,
 * the HTML rows and the sheet items alike.
 */
#include "knockout/output/profile_parts.h"

#include "knockout/output/html_writer.h"
#include "knockout/output/place_caption.h"

namespace knockout::output {

namespace {

using Kind = PrintStep::Kind;

}  // namespace

// The order is fixed by topPrintSteps, which addresses these arrays as 0 to 3.
std::vector<PrintArrayDef> topPrintArrays(int thirdDrawSize) {
    return {{QStringLiteral("at48"), 8, true},
            {QStringLiteral("bt48"), 16, true},
            {QStringLiteral("ct48"), thirdDrawSize, true},
            {QStringLiteral("pt48"), 24, false}};
}

// The values of a filling step are kind, part, array index, first array row and draws. pt48 (index
// 3) is used twice: the pairs of draws 7, 8 and 9 stand in its rows 13, 15 and 17 for the first
// two pages, then it is filled completely for the third. There the four-player draws 4 to 6 take
// rows 1 to 12 and the two-player draws 7 to 12 rows 13 to 24, which brings 7, 8 and 9 back to the
// same rows. Moving a picture step changes what its page shows.
std::vector<PrintStep> topPrintSteps(const std::array<QString, 3>& layouts) {
    return {{Kind::Rows, PartOf::Shown, 0, 1, {1}},
            {Kind::Rows, PartOf::Shown, 1, 1, {2}},
            {Kind::Pair, PartOf::Shown, 3, 13, {7}},
            {Kind::Pair, PartOf::Shown, 3, 15, {8}},
            {Kind::Pair, PartOf::Shown, 3, 17, {9}},
            {.kind = Kind::Picture, .layout = layouts[0]},
            {Kind::Rows, PartOf::Shown, 2, 1, {3}},
            {.kind = Kind::Picture, .layout = layouts[1]},
            {Kind::Rows, PartOf::Shown, 3, 1, {4, 5, 6}},
            {Kind::Rows, PartOf::Shown, 3, 13, {7, 8, 9, 10, 11, 12}, PlayerForm::Plain},
            {.kind = Kind::Picture, .layout = layouts[2]}};
}

QVariantMap topPrintValues(const QString& headline, const Shown& shown) {
    return {{QStringLiteral("UESCHR0"), headline},
            {QStringLiteral("MD1"), QString(shown.letter())},
            {QStringLiteral("MIT_ERGEBNIS"), true},
            {QStringLiteral("MIT_UHR"), true},
            {QStringLiteral("MIT_ANALYSE"), false}};
}

// The rows come out in the draw order 1, 7, 2, 8, 3, 9, then 4, 10, 5, 11, 6, 12, and the spacer
// last.
HtmlSection topHtmlSection(const engine::SystemLayout& layout, PartOf part,
                           const std::function<QString(int d3)>& drawOpen) {
    HtmlSection s;
    for (int d3 = 1; d3 <= 3; ++d3) {
        // The size is taken by position, so layout.draws must hold at least three draws, with draw
        // d3 at index d3 - 1.
        s.rows.push_back({.part = part,
                          .d3 = d3,
                          .open = drawOpen(d3),
                          .close = QStringLiteral("</TD>"),
                          .rounds = htmlRoundNames(layout.draws[std::size_t(d3 - 1)].size)});
        // Main draw 1 is followed by draw 7, 2 by 8 and 3 by 9; of these only 8 and 9 are centred.
        s.rows.push_back({.part = part,
                          .d3 = d3 + 6,
                          .open = QStringLiteral("<TR><TD>"),
                          .close = QStringLiteral("<BR></TD>"),
                          .centred = d3 > 1});
    }
    for (int j = 1; j <= 3; ++j) {
        // Each four-player draw is followed by the draw six numbers higher: 4 by 10, 5 by 11, 6 by
        // 12.
        s.rows.push_back({.part = part,
                          .d3 = 3 + j,
                          .open = QStringLiteral("<TR><TD><BR>"),
                          .close = QStringLiteral("<BR></TD>")});
        s.rows.push_back({.part = part,
                          .d3 = 9 + j,
                          .open = QStringLiteral("<TR><TD>"),
                          .close = QStringLiteral("</TD>")});
    }
    s.rows.push_back({.kind = HtmlRow::Kind::Spacer});
    return s;
}

// sixteenPrintSteps addresses these arrays as 0 to 2. pt48 must stay last, as row captions are
// written to the last array.
std::vector<PrintArrayDef> sixteenPrintArrays() {
    return {{QStringLiteral("at48"), 16, true},
            {QStringLiteral("bt48"), 16, true},
            {QStringLiteral("pt48"), 16, false}};
}

// The entries step must follow the rows step on the same array, so that its text is the one left
// in the odd rows. In pt48 draws 4 and 5 take rows 1 to 8, and the pairs follow by place, not by
// draw number: 7, 9, 8, 10 for places 3, 7, 11, 15. Both pictures come after all filling and so
// hold the same cells.
std::vector<PrintStep> sixteenPrintSteps(bool trimmedEntries) {
    return {{Kind::Rows, PartOf::Shown, 0, 1, {1}},
            {Kind::Rows, PartOf::Shown, 1, 1, {2}},
            {Kind::Entries, PartOf::Shown, 1, 1, {2}, PlayerForm::Club, trimmedEntries},
            {Kind::Rows, PartOf::Shown, 2, 1, {4, 5}},
            {Kind::Pair, PartOf::Shown, 2, 9, {7}},
            {Kind::Pair, PartOf::Shown, 2, 11, {9}},
            {Kind::Pair, PartOf::Shown, 2, 13, {8}},
            {Kind::Pair, PartOf::Shown, 2, 15, {10}},
            {.kind = Kind::Picture, .layout = QStringLiteral("Top24_16_4_P1-8")},
            {.kind = Kind::Picture, .layout = QStringLiteral("Top24_16_4_P9-16")}};
}

std::vector<std::pair<int, QString>> sixteenPrintCaptions(const QString& row11,
                                                          const QString& row12) {
    std::vector<std::pair<int, QString>> out;
    // Row 1 gets "Platz 1+2", row 2 "Platz 3+4" and row 8 "Platz 15+16".
    for (int k = 1; k <= 8; ++k) out.emplace_back(k, placeCaption(2 * k - 1));
    out.emplace_back(9, QStringLiteral("Plätze 1 bis 16   Teil 1"));
    out.emplace_back(10, QStringLiteral("Plätze 1 bis 16   Teil 2"));
    out.emplace_back(11, row11);
    out.emplace_back(12, row12);
    return out;
}

std::vector<XlsxItem> sixteenSheetItems(bool fixedCaptions) {
    std::vector<XlsxItem> items;
    items.push_back({.kind = XlsxItem::Kind::Draw, .d3 = 1, .row = 3});
    // The losers' players all come from the main draw: no numbers, no first round.
    items.push_back({.kind = XlsxItem::Kind::Draw, .d3 = 2, .row = 37, .slotColumn = false});
    struct Place {
        int d3, place, row, col, drawRow;  // drawRow 0: the caption of a 16-slot draw
    };
    // Sheet rows run downwards, so the draws are not in number order. Two-player draws start one
    // row below their caption (draw 7: caption 18, draw 19), four-player draws on the caption's
    // own row (draw 4: both 25).
    constexpr Place kPlaces[] = {{1, 1, 5, 5, 0},    {7, 3, 18, 7, 19},  {4, 5, 25, 5, 25},
                                 {9, 7, 30, 7, 31},  {2, 9, 40, 6, 0},   {8, 11, 52, 7, 53},
                                 {5, 13, 58, 5, 58}, {10, 15, 63, 7, 64}};
    for (const Place& p : kPlaces)
        items.push_back({.kind = XlsxItem::Kind::Place,
                         .d3 = p.d3,
                         .row = p.row,
                         .col = p.col,
                         .drawRow = p.drawRow,
                         .text = fixedCaptions ? placeCaption(p.place) : QString(),
                         .align = p.d3 == 1   ? platform::Align::Right
                                  : p.d3 == 2 ? platform::Align::Center
                                              : platform::Align::General});
    items.push_back({.kind = XlsxItem::Kind::Text,
                     .row = 38,
                     .col = 2,
                     .text = QStringLiteral("Verlierer aus Hauptrunde")});
    return items;
}

}  // namespace knockout::output
