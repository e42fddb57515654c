/*
 * Builds the game list layout with gameListLayout()'s switch off.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout spiel_o_erg() {
    return gameListLayout(false);
}

}  // namespace groups::layouts
