/*
 * Umpire slips for 2 winning games, 10 per sheet, with barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout Label_schiri2_Code() {
    return umpireSlipLayout(QStringLiteral("Label_schiri2_Code"), 2, 10, true);
}

}  // namespace groups::layouts
