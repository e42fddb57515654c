#pragma once

#include "store/field.h"
#include "store/work_folder.h"

namespace tables {

// The normal round-robin schedule, and the one for groups made of two halves that play inside
// their half first and across afterwards.
inline constexpr const char* kG2_20erSys = "G_2_20ER.SYS";
inline constexpr const char* kExt2_20Sys = "EXT_2_20.SYS";

// Layout of both schedule files: one row per round and number of seats. spiel_1a/spiel_1b to
// spiel_10a/spiel_10b hold the seats of the round's games in playing order (0 where the group
// is smaller), `system` the number of seats right-aligned in two characters, `sys_runde` the
// round, `runde_neu` the operator's round order.
const store::Layout& scheduleTable();

}  // namespace tables

namespace shell {

// Creates "G_2_20ER.SYS" and "EXT_2_20.SYS" with their rows, each only when it is missing;
// an existing file keeps the operator's round order.
void createScheduleTables(const store::WorkFolder& folder);

// Row (from 0) of round 1 of the block for that even number of seats from 2 to 20, the same in
// both files; -1 for any other number.
int scheduleBlockFirstRow(int seats);

}  // namespace shell
