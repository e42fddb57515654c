#pragma once

#include "followup/top/top_system_def.h"

// The TOP systems fed by two preliminary groups A and B: TOP 16 with two final groups of eight,
// TOP 16 with final groups of four, eight and four, and TOP 12 with two final groups of six.
namespace followup {

// The tables of a two-group system; nullptr for any other system.
const SystemDef* twoGroupSystemDef(TopSystem id);

}  // namespace followup
