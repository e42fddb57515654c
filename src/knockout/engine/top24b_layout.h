#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// Top24 variant B: one block of 48 rows per sex (men 1-48, women 49-96) with the main draw of
// sixteen, its consolation draw and six placement draws, deciding places 1-16.
const SystemLayout& top24bSystem();

}  // namespace knockout::engine
