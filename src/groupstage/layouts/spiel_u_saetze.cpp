/*
 * Supplies the game list with single game scores by name.
 */
#include "groupstage/layouts/report_layouts.h"

namespace groupstage::layouts {

Layout spiel_u_saetze() {
    return gameResultLayout(true);
}

}  // namespace groupstage::layouts
