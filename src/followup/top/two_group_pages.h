#pragma once

#include "followup/top/top_page_def.h"

// How the pages of the TOP systems fed by two preliminary groups look: TOP 16 with two final
// groups of eight, as four, eight and four, and TOP 12 with two final groups of six.
namespace followup {

// The page of a two-group system; nullptr for any other system.
const TopPageDef* twoGroupPageDef(TopSystem id);

}  // namespace followup
