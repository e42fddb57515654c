#pragma once

#include "platform/report_layout.h"

namespace knockout::layouts {

// The places list of the main and consolation windows, printed from `Top24Plaetze` in row
// order: each row's draw beside its place.
platform::report::Layout hpt8Tro8Plaetze();

}  // namespace knockout::layouts
