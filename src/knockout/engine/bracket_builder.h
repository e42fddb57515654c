#pragma once

#include <QString>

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

}  // namespace knockout::engine
