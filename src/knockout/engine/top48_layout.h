#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// Top48: four parts of 80 rows (men upper and lower half, women upper and lower half), each
// with the R, S and F draws and nine placement draws deciding 24 places.
const SystemLayout& top48System();

}  // namespace knockout::engine
