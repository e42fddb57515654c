#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// The bracket table of all sixteen-player disciplines.
inline constexpr const char* kKoHptTro = "KO_Hpt_Tro";

// Sixteen-player main and consolation: per discipline a main half and a consolation half of 48
// rows each, each with a draw of sixteen, a losers' draw and six placement draws deciding 16
// places of its own.
const SystemLayout& ko16System();

}  // namespace knockout::engine
