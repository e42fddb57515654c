/*
 * Builds the game list layout with gameListLayout()'s switch on.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout spiel_o_erg_spezial() {
    return gameListLayout(true);
}

}  // namespace groups::layouts
