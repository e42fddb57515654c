#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// Participants in the order given, numbered; the sub-heading names the order.
platform::report::Layout Tln_allg_g();

}  // namespace participants::layouts
