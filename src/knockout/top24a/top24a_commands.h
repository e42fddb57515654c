#pragma once

#include "knockout/common/command_bar.h"

namespace knockout::top24a {

// The eleven buttons of the Top24 variant A command bar, in their order.
const std::vector<CommandDef>& top24aCommandDefs();

}  // namespace knockout::top24a
