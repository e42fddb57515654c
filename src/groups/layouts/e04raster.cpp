/*
 * Cross table layout for groups of up to 4 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e04raster() {
    return rasterLayout(QStringLiteral("e04raster"), 4);
}

}  // namespace groups::layouts
