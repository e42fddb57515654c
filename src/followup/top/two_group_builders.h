#pragma once

#include <QStringList>
#include <vector>

#include "followup/top/page_state.h"
#include "followup/top/stage_engine.h"
#include "followup/top/top_context.h"
#include "platform/messages.h"

// The build and the carry-over of the two-group TOP pages: the final groups are dealt out of the
// standings of A and B by the stage engine, then the games their players already played against
// each other in A and B are carried over.
namespace followup {

StageOutcome t16_erstellen(const PageState& page, TopContext& ctx);
StageOutcome t16_484_erstellen(const PageState& page, TopContext& ctx);
StageOutcome t12_erstellen(const PageState& page, TopContext& ctx);

// The codes in the final groups' name boxes, in box order, as the gate makes them (empty where a
// box names no group or a code it refuses).
QStringList finalGroupCodes(const SystemDef& system, const PageState& page);

// Whether a final group of the page has a game table, so that the carry-over has a target.
bool anyFinalGameTable(const SystemDef& system, const PageState& page,
                       const store::WorkFolder& work);

// For each final group in box order: the results of A, then of B, carried into its game table,
// its display copy refreshed and the count told. A refused final-group name is told and its
// group passed over; an empty box is passed over.
std::vector<platform::Message> carryOverFinalGroups(const SystemDef& system, const PageState& page,
                                                    TopContext& ctx);

}  // namespace followup
