/*
 * Umpire slips for 3 winning games, 8 per sheet, with barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout Label_schiri3_Code() {
    return umpireSlipLayout(QStringLiteral("Label_schiri3_Code"), 3, 8, true);
}

}  // namespace groups::layouts
