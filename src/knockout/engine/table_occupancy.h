#pragma once

#include <QString>
#include <optional>
#include <span>

#include "store/dbf_table.h"
#include "store/session.h"

namespace knockout::engine {

// Which rebuild runs: the rule for slot labels and the growth of the target differ a little.
enum class OccupancyProgram { Top48, Top24a, HptTro };

// One bracket table whose called matches (winner text beginning with "<Tisch:") fill an
// occupancy table. drawSize is "8er" or "16er"; with withDiscipline the discipline fields of
// Hpt_Tro_Tisch are written too.
struct OccupancySource {
    OccupancyProgram program;
    const store::Table* bracket;
    QString drawSize;
    bool withDiscipline = false;
};

// The one derivation every rebuild runs. The target's occupancy fields are empty; row n is
// playing table n. Top48Tisch keeps its rows and passes over a higher table; the other tables
// grow to the called table, at most 99.
void deriveOccupancy(const OccupancySource& source, store::Table& target);

// What the occupancy table live would hold if it were rebuilt now from the sources, in order:
// a copy of it in memory (no file behind it) with the fields the derivation writes emptied and
// filled anew. Table numbers and the fields no derivation writes stay as live has them.
store::Table derivedOccupancy(const store::Table& live, std::span<const OccupancySource> sources);
store::Table derivedOccupancy(const store::Table& live, const OccupancySource& source);

// The table number (record number) of the first row in which two occupancy tables differ, or
// nothing when they hold the same rows byte for byte. Tables of different layouts differ at 1.
std::optional<int> firstOccupancyDifference(const store::Table& a, const store::Table& b);

// Empties every occupancy field of every row, keeping the table numbers.
void clearOccupancy(store::Table& target);

// The derivation from the bracket table of that name, opened in the session when it is not open
// yet. A missing bracket table changes nothing.
void rebuildOccupancy(OccupancyProgram program, store::Session& session, store::Table& target,
                      const QString& bracketTable, const QString& drawSize, bool withDiscipline);

// The three rebuilds by the names the knock-out windows and the structure check use. The target
// is open in the session under its own name, its occupancy fields emptied by the caller:
// with "JA" Hpt_Tro_Tisch (discipline fields written), with "NEIN" Top24Tisch resp. Top24aTisch;
// Top48Tisch for the Top48 bracket.
void tischbelHptTroNeu(store::Session& session, const QString& bracketTable,
                       const QString& drawSize, const QString& ja);
void tischbelTop24aNeu(store::Session& session, const QString& bracketTable,
                       const QString& drawSize, const QString& ja);
void tischbelTop48Neu(store::Session& session);

// The main-round rebuild into a target the caller holds.
void tischbelHptTroNeu(store::Session& session, store::Table& target, const QString& bracketTable,
                       const QString& drawSize, const QString& ja);

// The occupancy of the eight- and sixteen-player main and consolation knock-outs anew: every
// field emptied, then filled from the called matches of both bracket tables. The structure check
// runs it at every start and restore.
void rebuildHptTroOccupancy(store::Session& session, store::Table& target);

}  // namespace knockout::engine
