#pragma once

#include "followup/top/page_state.h"
#include "followup/top/top_system_def.h"

// Whether a stage's build button is enabled: every completion mark of the groups it reads is
// ticked, every group it builds is named (a name of blanks is no name), and no build runs. The
// state follows from the page alone, so it is right after any change, however it came about.
namespace followup {

bool stageReady(const SystemDef& system, int stage, const PageState& page);

// The rules of the four-group pages' build buttons.
bool t24_e_button(const PageState& page);
bool t24_p_button(const PageState& page);
bool t24ges_e_button(const PageState& page);
bool t24ges_p_button(const PageState& page);
bool t16_z_button(const PageState& page);
bool t16_e_button(const PageState& page);
bool t16_p_button(const PageState& page);

// The rules of the two-group pages' build buttons.
bool t16_button(const PageState& page);
bool t16_484_button(const PageState& page);
bool t12_button(const PageState& page);

}  // namespace followup
