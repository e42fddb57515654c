#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// Participants by age class: one block per age class with its count.
platform::report::Layout Tln_alterskl_g();

}  // namespace participants::layouts
