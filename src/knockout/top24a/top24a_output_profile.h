#pragma once

#include <QString>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top24a/top24a_scan_profile.h"
#include "platform/report_layout.h"

// What the Top24 variant A outputs look like: the umpire sheets' rounds, group text and code
// (the sheets of a run are kept in memory, so that no other window's run can mix with them),
// the printed draws, the HTML page and the spreadsheet of a sex; the scanner's profile comes
// with it from top24a_scan_profile.h.
namespace knockout::top24a {

// "Runde 1" to "Runde 3", or the places a final decides ("Platz 1+2" ...).
QString top24aRoundText(const output::SheetPair& pair);

// "TOP24m" or "TOP24w".
QString top24aGroupText(const engine::PartitionRef& part);

output::SheetSystem top24aSheetSystem(const engine::PartitionRef& part);

// The printed pages "Top24a_8-16er", "Top24a_c16er" and "Top24a_4_2er"; nothing for another
// name.
std::optional<platform::report::Layout> top24aDrawLayout(const QString& name);

// Shown: the sex on show, "H" or "D".
const output::OutputProfile& top24aOutputs();

}  // namespace knockout::top24a
