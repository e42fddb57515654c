#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"

// What the Top48 umpire sheets put on the shared sheet builder: the round each match is
// played in, the group text of the shown part and the sheet code.
namespace knockout::top48 {

// "Runde 1" to "Runde 5": the round of the schedule in which the pair plays.
QString top48RoundText(const output::SheetPair& pair);
int top48Round(const engine::DrawDef& draw, int matchSetz, engine::Side side);

// "TOP48" + "m  " or "w  " + "Platz  1-24" or "Platz 25-48".
QString top48GroupText(const engine::PartitionRef& part);

// The 8 characters of a Top48 sheet: "M" upper half or "N" lower half, the two numbers, the
// draw letter of the row's `D_1` and `D_3`.
QString top48SheetCode(int numberA, int numberB, QChar d1, int d3, const QString& d2);

output::SheetSystem top48SheetSystem(const engine::PartitionRef& part);

}  // namespace knockout::top48
