/*
 * The slip for three winning games, with five game columns and no barcode.
 */
#include "knockout/output/layouts/umpire_layouts.h"

namespace knockout::output::layouts {

platform::report::Layout Top48_schiri3() {
    return knockoutSlipLayout(QStringLiteral("Top48_schiri3"), 3, false);
}

}  // namespace knockout::output::layouts
