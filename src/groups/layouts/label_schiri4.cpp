/*
 * Umpire slips for 4 winning games, 6 per sheet, without barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout label_schiri4() {
    return umpireSlipLayout(QStringLiteral("label_schiri4"), 4, 6, false);
}

}  // namespace groups::layouts
