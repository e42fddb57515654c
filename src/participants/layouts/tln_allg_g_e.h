#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// The participants of the chosen groups, numbered, a line after each group.
platform::report::Layout Tln_allg_g_e();

}  // namespace participants::layouts
