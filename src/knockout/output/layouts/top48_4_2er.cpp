#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

// The placement draws of the half: the three 4-slot draws on the left, the six 2-slot draws
// on the right, each with the places its final decides.
Layout top48_4_2er() {
    Layout l;
    l.name = QStringLiteral("Top48_4_2er");
    l.page = Layout::a4(QPageLayout::Landscape);
    const auto& draws = engine::top48System().draws;
    auto& b = l.title;
    b.height = 190;
    drawTitle(b, l.contentWidth());

    // pt48: rows 1-12 the 4-slot draws D_3 4-6, rows 13-24 the 2-slot draws D_3 7-12.
    for (int k = 0; k < 3; ++k) {
        const BracketPlace p{
            .x = 0, .y = 20 + k * 56.0, .playerWidth = 62, .roundWidth = 34, .unit = 5};
        drawHeads(b, p, {QString(), QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
        drawBracket(b, QStringLiteral("pt48"), 1 + 4 * k, draws[3 + k], p);
    }
    for (int k = 0; k < 6; ++k) {
        const BracketPlace p{
            .x = 160, .y = 16 + k * 28.5, .playerWidth = 44, .roundWidth = 36, .unit = 5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, draws[6 + k], p);
    }
    return l;
}

}  // namespace knockout::output::layouts
