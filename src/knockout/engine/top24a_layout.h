#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// Top24 variant A: one block of 64 rows per sex (men 1-64, women 65-128) with the R draw of
// eight, the S and F draws of sixteen and nine placement draws, deciding all 24 places.
const SystemLayout& top24aSystem();

}  // namespace knockout::engine
