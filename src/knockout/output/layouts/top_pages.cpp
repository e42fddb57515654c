/*
 * Composes whole pages from a system's draws by giving each draw a place and its rows of a print
 * array. The order of system.draws is fixed by index: 0 and 1 are the main draws, 3 to 5 the
 * four-player and 6 to 11 the two-player placement draws. Index and first row must advance
 * together, or a bracket shows another draw's players.
 */
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

void drawPairDrawsRow(Band& b, const engine::SystemLayout& system, qreal top) {
    // pt48 rows 13-18: the two-player draws D_3 7, 8 and 9.
    for (int k = 0; k < 3; ++k) {
        // Each draw is 34 + 28 = 62 wide, so a step of 64 leaves a gap of 2.
        const BracketPlace p{
            .x = k * 64.0, .y = top, .playerWidth = 34, .roundWidth = 28, .unit = 4.5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, system.draws[6 + k], p);
    }
}

Layout topEightSixteenPage(const QString& name, const engine::SystemLayout& system) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Portrait);
    const auto& draws = system.draws;
    auto& b = l.title;
    b.height = 277;
    drawTitle(b, l.contentWidth());

    BracketPlace r{
        .x = 0, .y = 20, .numberWidth = 6, .playerWidth = 58, .roundWidth = 31, .unit = 4.5};
    drawHeads(b, r,
              {QStringLiteral("1.Runde"), QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    drawBracket(b, QStringLiteral("at48"), 1, draws[0], r);

    BracketPlace s = r;
    // The gap of 12 leaves room for the captions, which reach 6 above the draw. With eight slots
    // the first draw ends at 91.5 and the second starts at 103.5.
    s.y = bracketBottom(draws[0], r) + 12;
    drawHeads(b, s,
              {QStringLiteral("1.Runde"), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    drawBracket(b, QStringLiteral("bt48"), 1, draws[1], s);
    drawPairDrawsRow(b, system, bracketBottom(draws[1], s) + 6);
    return l;
}

Layout topPlacementPage(const QString& name, const engine::SystemLayout& system) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Landscape);
    const auto& draws = system.draws;
    auto& b = l.title;
    b.height = 190;
    drawTitle(b, l.contentWidth());

    // pt48: rows 1-12 the four-player draws D_3 4-6, rows 13-24 the two-player draws D_3 7-12.
    for (int k = 0; k < 3; ++k) {
        const BracketPlace p{
            .x = 0, .y = 20 + k * 56.0, .playerWidth = 62, .roundWidth = 34, .unit = 5};
        drawHeads(b, p, {QString(), QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
        drawBracket(b, QStringLiteral("pt48"), 1 + 4 * k, draws[3 + k], p);
    }
    for (int k = 0; k < 6; ++k) {
        // The sixth draw starts at 158.5 and, with two players, ends at 177.5, within the band's
        // 190.
        const BracketPlace p{
            .x = 160, .y = 16 + k * 28.5, .playerWidth = 44, .roundWidth = 36, .unit = 5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, draws[6 + k], p);
    }
    return l;
}

}  // namespace knockout::output::layouts
