/*
 * Cross table layout for groups of up to 8 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e08raster() {
    return rasterLayout(QStringLiteral("e08raster"), 8);
}

}  // namespace groups::layouts
