#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

// The placement draws of the half, each with the places its final decides.
Layout top48_4_2er() {
    return topPlacementPage(QStringLiteral("Top48_4_2er"), engine::top48System());
}

}  // namespace knockout::output::layouts
