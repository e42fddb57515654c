#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "followup/top/group_build.h"
#include "followup/top/page_state.h"
#include "followup/top/standings_places.h"
#include "followup/top/top_context.h"
#include "followup/top/top_system_def.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

// One stage of one TOP system, in phases: the codes are checked, the places planned from fresh
// standings, every overwrite question asked, and only then tt_alle changed (once) and the groups
// built, published and closed. A group the operator keeps stays exactly as it was; a group that
// cannot be written is left as it was.
namespace followup {

struct PlannedSeat {
    int target = 0;  // index in the stage's targets
    QString pos;
    StandingsPlace who;
    const AssignDef* from = nullptr;  // the map row, when the seat comes from standings
};

struct StagePlan {
    bool refused = false;                     // the stage is not built; messages say why
    std::vector<platform::Message> messages;  // up to the questions, in order
    std::vector<QString> sources;             // padded codes; empty: not named
    std::vector<QString> targets;             // padded codes
    std::vector<PlannedSeat> seats;
    std::vector<int> counts;  // standings rows per source (0 without standings)
    bool delivered = true;    // no source had an empty standings table
    ScheduleChoice schedule;
    std::vector<std::optional<platform::Message>> questions;  // per target
    std::optional<store::Table> ttAlle;
};

struct StageOutcome {
    bool run = false;  // false: refused before anything changed
    std::vector<TargetBuild> targets;
    std::vector<platform::Message> messages;  // from tt_alle on, in order
};

// Phases gate and plan: nothing changes on disk but the standings of re-evaluated sources.
StagePlan planStage(const SystemDef& system, int stage, const PageState& page, TopContext& ctx);

// Phases apply to close, with the targets the operator keeps (per target: true = keep).
StageOutcome applyStage(const SystemDef& system, int stage, StagePlan& plan,
                        const std::vector<bool>& keep, const PageState& page, TopContext& ctx);

// The whole stage, its messages and questions through ctx.messages.
StageOutcome runStage(const SystemDef& system, int stage, const PageState& page, TopContext& ctx);

}  // namespace followup
