#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"

// What the Top24 variant A umpire sheets put on the shared sheet builder: the round text of each
// pair, the group text of the shown sex and the sheet code.
namespace knockout::top24a {

// "Runde 1" to "Runde 3", or the places a final decides ("Platz 1+2" ...).
QString top24aRoundText(const output::SheetPair& pair);

// "TOP24m" or "TOP24w".
QString top24aGroupText(const engine::PartitionRef& part);

// The 8 characters of a variant A sheet: "K", the two numbers, the draw letter of `D_1`, `D_3`.
QString top24aSheetCode(int numberA, int numberB, QChar d1, int d3);

output::SheetSystem top24aSheetSystem(const engine::PartitionRef& part);

}  // namespace knockout::top24a
