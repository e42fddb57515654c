/*
 * Umpire slips for 3 winning games, 8 per sheet, without barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout label_schiri3() {
    return umpireSlipLayout(QStringLiteral("label_schiri3"), 3, 8, false);
}

}  // namespace groups::layouts
