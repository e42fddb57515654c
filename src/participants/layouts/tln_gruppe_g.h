#pragma once

#include "platform/report_layout.h"

namespace participants::layouts {

// Participants by group: one block per group, by start number, with its count.
platform::report::Layout Tln_gruppe_g();

}  // namespace participants::layouts
