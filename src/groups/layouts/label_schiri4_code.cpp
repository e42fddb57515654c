/*
 * Umpire slips for 4 winning games, 6 per sheet, with barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout Label_schiri4_Code() {
    return umpireSlipLayout(QStringLiteral("Label_schiri4_Code"), 4, 6, true);
}

}  // namespace groups::layouts
