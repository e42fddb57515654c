#pragma once

#include <vector>

#include "knockout/top48/command_bar.h"

namespace knockout::sixteen {

// The twelve buttons of the command bar `Cmd_Hpt_Group` of the sixteen-player window, in their
// order.
const std::vector<top48::CommandDef>& commandDefs();

}  // namespace knockout::sixteen
