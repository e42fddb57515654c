#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// The bracket table of all eight-player disciplines.
inline constexpr const char* kKoHpt8Tro8 = "KO_Hpt8_Tro8";

// Eight-player main and consolation: per discipline a main half and a consolation half of 16
// rows each, each with a draw of eight and three placement draws deciding 8 places of its own.
const SystemLayout& ko8System();

}  // namespace knockout::engine
