#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top48/top48_scan_profile.h"

// What the Top48 outputs look like: the umpire sheets' rounds, group text and code, the printed
// draws of a half, the HTML page and the spreadsheet of a sex; the scanner's profile comes
// with it from top48_scan_profile.h.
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

// Shown: the part on show, "H/ob" ... "D/un".
const output::OutputProfile& top48Outputs();

}  // namespace knockout::top48
