#pragma once

#include <initializer_list>

#include "knockout/common/plan_bracket.h"
#include "store/session.h"

// The bracket table of a layout as the schedule panels of the Top24 windows open it.
namespace knockout {

// The layout's table open in the session when it holds a whole draw: every row, and the fields
// the plan reads and writes (`Gew`, `T_1`, `Z_1`) with the further ones named.
store::Table* openWholeDraw(store::Session& session, const engine::SystemLayout& layout,
                            std::initializer_list<const char*> furtherFields = {});

// The refusal when the layout's table holds no whole draw of the system named ("Top24").
DrawForPlan noWholeDraw(const engine::SystemLayout& layout, const QString& system);

}  // namespace knockout
