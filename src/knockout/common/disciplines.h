#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "store/dbf_table.h"

// The disciplines of a main and consolation bracket table. Each lies in one block of 32 or 96
// rows in creation order, every row carrying the discipline's `D_0`, `Bemerkung` and `Ak`.
namespace knockout {

// The list with no discipline.
std::vector<Discipline> emptyDisciplineList();
bool isEmptyDisciplineList(const std::vector<Discipline>& list);

// `array_neu_erstellen`: for each complete block the `Bemerkung`, `D_0` and `Ak` of its first
// row (texts without trailing blanks); the empty list when there is none.
std::vector<Discipline> array_neu_erstellen(const store::Table& bracket, DrawKind kind);

// Whether the table holds at least one whole discipline.
bool holdsDiscipline(const store::Table& bracket, DrawKind kind);

// An entry of the picker's list: the number right-aligned in two characters, a blank, the name.
QString entryText(const Discipline& d);
// The number from the first two characters, the name from the third on, trimmed.
Discipline entryOf(const QString& entry);

// Why the table cannot take a new discipline or give one up without mixing up the blocks: not
// the record of the main and consolation tables, or rows that are no whole number of
// disciplines. Nothing when it is sound.
std::optional<QString> bracketFault(const store::Table& bracket, DrawKind kind);

}  // namespace knockout
