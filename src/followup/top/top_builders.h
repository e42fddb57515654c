#pragma once

#include "followup/top/page_state.h"
#include "followup/top/stage_engine.h"
#include "followup/top/top_context.h"

// The stage builders behind the build buttons of the four-group TOP pages, each one stage of
// its system's tables run by the stage engine.
namespace followup {

StageOutcome t24e_erzeugen(const PageState& page, TopContext& ctx);
StageOutcome t24p_erzeugen(const PageState& page, TopContext& ctx);
StageOutcome t24ges_e_erzeugen(const PageState& page, TopContext& ctx);
StageOutcome t24ges_p_erzeugen(const PageState& page, TopContext& ctx);
StageOutcome t16z_erstellen(const PageState& page, TopContext& ctx);
StageOutcome t16e_erstellen(const PageState& page, TopContext& ctx);
StageOutcome t16p_erstellen(const PageState& page, TopContext& ctx);
// The groups for places 17-24 of the Top24 variant B knock-out window.
StageOutcome t24_4er_erstellen(const PageState& page, TopContext& ctx);

}  // namespace followup
