#pragma once

#include <vector>

#include "knockout/top48/command_bar.h"

namespace knockout::eight {

// The twelve buttons of the eight-player window's command bar `Cmd_Hpt_Group`, in their order.
const std::vector<top48::CommandDef>& commandDefs();

}  // namespace knockout::eight
