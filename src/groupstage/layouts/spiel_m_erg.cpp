/*
 * Supplies the game list with clubs and standings by name.
 */
#include "groupstage/layouts/report_layouts.h"

namespace groupstage::layouts {

Layout spiel_m_erg() {
    return gameResultLayout(false);
}

}  // namespace groupstage::layouts
