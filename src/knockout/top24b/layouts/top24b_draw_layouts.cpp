#include <QFont>

#include "knockout/engine/top24b_layout.h"
#include "knockout/output/draw_print_data.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/top24b/top24b_print.h"

namespace knockout::top24b {

namespace {

using output::layouts::BracketPlace;
using platform::report::Band;
using platform::report::Context;
using platform::report::Layout;

const engine::DrawDef& draw(int d3) {
    for (const engine::DrawDef& d : engine::top24bSystem().draws)
        if (d.d3 == d3) return d;
    return engine::top24bSystem().draws.front();
}

// "TOP 24", the sex and the part of the places on this page.
void title(Band& b, qreal width, int partRow) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14);
    f.setBold(true);
    b.formula(
         {0, 0, width, 8},
         [partRow](const Context& c) {
             const auto cell = [&c](int row) {
                 return c.value(output::printValueName(QStringLiteral("pt48"), row, 4)).toString();
             };
             return c.value(QStringLiteral("ueschr0")).toString() + QStringLiteral("   ") +
                    cell(11) + QStringLiteral("   ") + cell(partRow);
         })
        .named(QStringLiteral("title"))
        .withFont(f);
}

// One 16-slot draw on top, under it the four-player draw of its second-round losers and beside
// that the two matches of the page.
Layout page(const QString& name, int partRow, const QString& array, int d3, int fourRows,
            int fourD3, const int (&pairs)[2][2]) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Portrait);
    Band& b = l.title;
    b.height = 277;
    title(b, l.contentWidth(), partRow);

    const BracketPlace main{
        .x = 0, .y = 22, .numberWidth = 6, .playerWidth = 62, .roundWidth = 30, .unit = 4.2};
    // The consolation's players all come from the main draw: no first round over them.
    output::layouts::drawHeads(
        b, main,
        {d3 == 1 ? QStringLiteral("1.Runde") : QString(), QStringLiteral("1/4 Finale"),
         QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    output::layouts::drawBracket(b, array, 1, draw(d3), main);

    const qreal top = output::layouts::bracketBottom(draw(d3), main) + 14;
    const BracketPlace four{.x = 0, .y = top, .playerWidth = 58, .roundWidth = 32, .unit = 4.5};
    output::layouts::drawBracket(b, QStringLiteral("pt48"), fourRows, draw(fourD3), four);
    for (int k = 0; k < 2; ++k) {
        const BracketPlace p{
            .x = 132, .y = top + k * 22.0, .playerWidth = 34, .roundWidth = 28, .unit = 4.5};
        output::layouts::drawBracket(b, QStringLiteral("pt48"), pairs[k][0], draw(pairs[k][1]), p);
    }
    return l;
}

}  // namespace

// Places 1-8: the main draw, places 5-8 and the matches for places 3/4 and 7/8.
Layout top24_16_4_P1_8() {
    const int pairs[2][2] = {{9, 7}, {11, 9}};
    return page(QStringLiteral("Top24_16_4_P1-8"), 9, QStringLiteral("at48"), 1, 1, 4, pairs);
}

// Places 9-16: the consolation draw, places 13-16 and the matches for places 11/12 and 15/16.
Layout top24_16_4_P9_16() {
    const int pairs[2][2] = {{13, 8}, {15, 10}};
    return page(QStringLiteral("Top24_16_4_P9-16"), 10, QStringLiteral("bt48"), 2, 5, 5, pairs);
}

}  // namespace knockout::top24b
