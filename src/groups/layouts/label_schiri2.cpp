/*
 * Umpire slips for 2 winning games, 10 per sheet, without barcode.
 */
#include "groups/layouts/report_layouts.h"

namespace groups::layouts {

Layout label_schiri2() {
    return umpireSlipLayout(QStringLiteral("label_schiri2"), 2, 10, false);
}

}  // namespace groups::layouts
