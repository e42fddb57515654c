#pragma once

#include "knockout/common/picker_caller.h"
#include "platform/outcome.h"
#include "store/session.h"

// The check at a knock-out window's opening for player numbers that the bracket holds and the
// player table does not: a save cut short between the two (or an older program that wrote the
// bracket first) leaves players whom no sheet, places list or upload could name.
namespace knockout {

// Enters every such number again into the system's player table(s), from the bracket row and
// the participant register (year of birth, age group, identity and group from tt_alle, by the
// internal number or, without one, by name and club; for the Top systems the long names from
// Spieler_ttr), and saves the table(s). The window's open tables are used, and a player table
// it has not open is opened for the check only (a Top system's list only when the window has it
// open). The messages name every number entered again, or, when a table cannot be written, the
// numbers it still lacks.
platform::Outcome repairPlayerTables(store::Session& tables, PickerCaller system);

}  // namespace knockout
