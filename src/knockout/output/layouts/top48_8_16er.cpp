#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

// The 8-slot and the 16-slot draw one below the other, and under them the 2-slot draws of
// their semifinal losers and of the 32-slot draw's (places 3/4, 7/8, 11/12).
Layout top48_8_16er() {
    return topEightSixteenPage(QStringLiteral("Top48_8-16er"), engine::top48System());
}

}  // namespace knockout::output::layouts
