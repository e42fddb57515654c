/*
 * Cross table layout for groups of up to 12 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e12raster() {
    return rasterLayout(QStringLiteral("e12raster"), 12);
}

}  // namespace groups::layouts
