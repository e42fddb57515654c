#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/session.h"

namespace knockout {

// Which rebuild runs: the rule for slot labels and the growth of the target differ a little.
enum class OccupancyProgram { Top48, Top24a, HptTro };

// Derives the table occupancy anew from the called matches of a bracket table (winner text
// beginning with "<Tisch:"). The target is open and its occupancy fields are empty; row n is
// playing table n. With withDiscipline the discipline fields of Hpt_Tro_Tisch are written too.
// A missing bracket table changes nothing.
void rebuildOccupancy(OccupancyProgram program, store::Session& session, store::Table& target,
                      const QString& bracketTable, const QString& drawSize, bool withDiscipline);

// The main-round program by the name the structure check and the knock-out screens use.
void tischbelHptTroNeu(store::Session& session, store::Table& target, const QString& bracketTable,
                       const QString& drawSize, const QString& ja);

// Empties every occupancy field of every row, keeping the table numbers.
void clearOccupancy(store::Table& target);

// The occupancy of the eight- and sixteen-player main and consolation knock-outs anew: every
// field emptied, then filled from the called matches of both bracket tables. The structure check
// runs it at every start and restore.
void rebuildHptTroOccupancy(store::Session& session, store::Table& target);

}  // namespace knockout
