#pragma once

#include "knockout/top48/command_bar.h"

namespace knockout::top24a {

// The eleven buttons of the Top24 variant A command bar, in their order.
const std::vector<top48::CommandDef>& top24aCommandDefs();

}  // namespace knockout::top24a
