/*
 * Umpire slips for 5 winning games, 6 per sheet, without barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout label_schiri5() {
    return umpireSlipLayout(QStringLiteral("label_schiri5"), 5, 6, false);
}

}  // namespace groups::layouts
