#pragma once

#include "knockout/common/command_bar.h"

namespace knockout::top24b {

// The ten buttons of the Top24 variant B command bar, in their order.
const std::vector<CommandDef>& top24bCommandDefs();

}  // namespace knockout::top24b
