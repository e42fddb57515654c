#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// Participants by club: one block per club with its count.
platform::report::Layout Tln_verein_g();

}  // namespace participants::layouts
