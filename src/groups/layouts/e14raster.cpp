/*
 * Cross table layout for groups of up to 14 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e14raster() {
    return rasterLayout(QStringLiteral("e14raster"), 14);
}

}  // namespace groups::layouts
