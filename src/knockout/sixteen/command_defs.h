#pragma once

#include <vector>

#include "knockout/common/command_bar.h"

namespace knockout::sixteen {

// The twelve buttons of the command bar `Cmd_Hpt_Group` of the sixteen-player window, in their
// order.
const std::vector<CommandDef>& commandDefs();

}  // namespace knockout::sixteen
