/*
 * Umpire slips for 5 winning games, 6 per sheet, with barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout Label_schiri5_Code() {
    return umpireSlipLayout(QStringLiteral("Label_schiri5_Code"), 5, 6, true);
}

}  // namespace groups::layouts
