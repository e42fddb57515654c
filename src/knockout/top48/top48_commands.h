#pragma once

#include "knockout/common/command_bar.h"

namespace knockout::top48 {

// The eleven buttons of the Top48 command bar, in their order.
const std::vector<CommandDef>& top48CommandDefs();

}  // namespace knockout::top48
