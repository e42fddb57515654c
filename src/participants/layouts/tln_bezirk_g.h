#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// Participants by district or remark: one block per value with its count.
platform::report::Layout Tln_bezirk_g();

}  // namespace participants::layouts
