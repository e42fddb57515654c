#pragma once

#include "followup/top/page_state.h"
#include "followup/top/top_page_def.h"
#include "platform/outcome.h"
#include "store/work_folder.h"

// The texts of a TOP page's information buttons: the standings of a preliminary group, who
// goes into a new group, and the pair lists of the two-player groups. They read the standings
// tables of the groups named on the page and write nothing. A place whose standings table is
// missing or too short reads "--- fehlt !".
namespace followup {

inline constexpr const char* kMissingPlace = "--- fehlt !";

// The message the button shows (OK only, no title, no icon); not done, with the store's
// message, when a table it reads is damaged.
platform::Outcome infoMessage(const store::WorkFolder& work, const SystemDef& system,
                              const InfoDef& info, const PageState& page);

}  // namespace followup
