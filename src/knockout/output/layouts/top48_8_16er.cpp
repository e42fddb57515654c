#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

// The 8-slot and the 16-slot draw one below the other, and under them the 2-slot draws of
// their semifinal losers and of the 32-slot draw's (places 3/4, 7/8, 11/12).
Layout top48_8_16er() {
    Layout l;
    l.name = QStringLiteral("Top48_8-16er");
    l.page = Layout::a4(QPageLayout::Portrait);
    const auto& draws = engine::top48System().draws;
    auto& b = l.title;
    b.height = 277;
    drawTitle(b, l.contentWidth());

    BracketPlace r{
        .x = 0, .y = 20, .numberWidth = 6, .playerWidth = 58, .roundWidth = 31, .unit = 4.5};
    drawHeads(b, r,
              {QStringLiteral("1.Runde"), QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    drawBracket(b, QStringLiteral("at48"), 1, draws[0], r);

    BracketPlace s = r;
    s.y = bracketBottom(draws[0], r) + 12;
    drawHeads(b, s,
              {QStringLiteral("1.Runde"), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    drawBracket(b, QStringLiteral("bt48"), 1, draws[1], s);

    // pt48 rows 13-18: the 2-slot draws D_3 7, 8 and 9.
    const qreal top = bracketBottom(draws[1], s) + 6;
    for (int k = 0; k < 3; ++k) {
        const BracketPlace p{
            .x = k * 64.0, .y = top, .playerWidth = 34, .roundWidth = 28, .unit = 4.5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, draws[6 + k], p);
    }
    return l;
}

}  // namespace knockout::output::layouts
