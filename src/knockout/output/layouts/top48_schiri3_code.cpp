/*
 * The slip for three winning games with the barcode below the signature line.
 */
#include "knockout/output/layouts/umpire_layouts.h"

namespace knockout::output::layouts {

platform::report::Layout Top48_schiri3_Code() {
    return knockoutSlipLayout(QStringLiteral("Top48_schiri3_Code"), 3, true);
}

}  // namespace knockout::output::layouts
