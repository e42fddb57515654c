#pragma once

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// Eight-player main and consolation: per discipline a main half and a consolation half of 16
// rows each, each with a draw of eight and three placement draws deciding 8 places of its own.
const SystemLayout& ko8System();

}  // namespace knockout::engine
