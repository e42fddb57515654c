/*
 * Cross table layout for groups of up to 20 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e20raster() {
    return rasterLayout(QStringLiteral("e20raster"), 20);
}

}  // namespace groups::layouts
