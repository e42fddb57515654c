#pragma once

#include <vector>

#include "knockout/common/command_bar.h"

namespace knockout::eight {

// The twelve buttons of the eight-player window's command bar `Cmd_Hpt_Group`, in their order.
const std::vector<CommandDef>& commandDefs();

}  // namespace knockout::eight
