/*
 * Cross table layout for groups of up to 16 players.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout e16raster() {
    return rasterLayout(QStringLiteral("e16raster"), 16);
}

}  // namespace groups::layouts
