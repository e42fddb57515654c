#pragma once

#include <QString>
#include <functional>
#include <set>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The tables the two main and consolation windows share and the opening steps both take on
// their own tables.
namespace knockout {

// The table occupancy both windows and the table window use.
inline constexpr const char* kHptTroTisch = "Hpt_Tro_Tisch";

// `Hpt_Tro_Tisch` with 24 free tables when it is missing or of another layout; a table of the
// current layout keeps its rows.
void prepareOccupancy(const store::WorkFolder& work);

// The umpire-sheet buffer `Top24Zettel` made anew and empty: the sheets of an earlier run, or
// of another window's run, never reach this window's print.
void emptySheetBuffer(const store::WorkFolder& work);

// An older bracket table `name` (a smaller header than the main and consolation bracket's) gets
// the current fields, its rows kept by field name, and `adjust` then works on the new rows
// before they are saved. The old file stays as "__tmp__tmp__tmp" until the new one is complete.
void upgradeBracketTable(const store::WorkFolder& work, const QString& name,
                         const std::function<void(store::Table& fresh)>& adjust);

// The disciplines (`D_0`) that still have rows in a bracket table, for the tidy at closing.
std::set<int> liveDisciplines(const store::Table& bracket);

}  // namespace knockout
