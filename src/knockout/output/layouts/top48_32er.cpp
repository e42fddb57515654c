#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

// The 32-slot draw across a landscape page, the 2-slot draw of its semifinal losers (places
// 11/12) in the free corner under the final.
Layout top48_32er() {
    Layout l;
    l.name = QStringLiteral("Top48_32er");
    l.page = Layout::a4(QPageLayout::Landscape);
    const auto& draws = engine::top48System().draws;
    auto& b = l.title;
    b.height = 190;
    drawTitle(b, l.contentWidth());

    const BracketPlace f{.x = 0,
                         .y = 14,
                         .numberWidth = 6,
                         .playerWidth = 60,
                         .roundWidth = 42,
                         .unit = 2.75,
                         .fontSize = 6.5};
    drawHeads(b, f,
              {QStringLiteral("1.Runde"), QStringLiteral("2.Runde"), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    drawBracket(b, QStringLiteral("ct48"), 1, draws[2], f);

    const BracketPlace p{.x = 196, .y = 162, .playerWidth = 42, .roundWidth = 36, .unit = 4.5};
    drawBracket(b, QStringLiteral("pt48"), 17, draws[8], p);
    return l;
}

}  // namespace knockout::output::layouts
