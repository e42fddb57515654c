#pragma once

#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "platform/messages.h"
#include "platform/outcome.h"

namespace knockout {

// The question asked before a discipline is deleted.
platform::Message deleteQuestion(const Discipline& d);

// Deletes the discipline with everything that belongs to it, once the operator said Yes: its
// bracket rows (by name; the later blocks move up), its rows in the player tables, its group
// definitions in `ruv_def` and the occupied tables of its matches in `Hpt_Tro_Tisch`; missing
// player, definition or occupancy files are skipped. The result holds the list built anew from
// the table, shows no discipline when this one was shown, and marks the bracket, the players
// and the occupancy changed. Refused with nothing changed and no result when the bracket table
// is not open, holds no whole number of disciplines or cannot be written.
DisciplineEdit deleteDiscipline(DisciplineHost& host, DrawKind kind, const Discipline& d);

}  // namespace knockout
