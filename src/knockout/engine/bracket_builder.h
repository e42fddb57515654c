#pragma once

#include <QString>
#include <optional>

#include "knockout/engine/system_layout.h"
#include "store/dbf_table.h"

namespace knockout::engine {

// Replaces every row of the table with the rows of a freshly built bracket: per partition and
// draw the tree values, slot names, loser routes, blocked marks, "g+" states and, on the final
// slots, "ge" with the place.
void writeBracketRows(store::Table& table, const SystemLayout& layout);

// The Top48 bracket table with its 320 built rows, in memory at path; the caller saves it (and
// decides whether an existing file may be replaced).
store::Table ko_feld_neu(const QString& path);

// The Top24 variant A (128 rows) and variant B (96 rows) bracket tables, built in memory alike.
store::Table buildTop24aTable(const QString& path);
store::Table buildTop24bTable(const QString& path);
// Appends the block of discipline d0 of a main and consolation layout at the end of the table:
// its halves built as above, `RNO` counting within the discipline, and on every row `D_0`, the
// discipline's name in `Bemerkung` and its age-class code in `Ak`. False, with nothing written,
// when the table holds rows of d0 already, d0 does not fit `D_0` (1-99) or the table lacks the
// discipline fields; the caller tells the operator and saves.
bool ko_feld_neu2(store::Table& table, const SystemLayout& layout, int d0, const QString& name,
                  const QString& ak);

// A new main and consolation bracket table at path, in memory, holding discipline d0 alone, as
// the first discipline makes it; nothing when ko_feld_neu2 refuses d0.
std::optional<store::Table> firstDisciplineTable(const QString& path, const SystemLayout& layout,
                                                 int d0, const QString& name, const QString& ak);

}  // namespace knockout::engine
