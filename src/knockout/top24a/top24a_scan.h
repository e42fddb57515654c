#pragma once

#include <QString>
#include <span>

#include "knockout/output/top_scan.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of the Top24 variant A window. The window shows the sex
// named here and then runs the action on the slot: the result entry of a match at a table, the
// call of a ready pair (showing the two names while the table is chosen) or the change of winner
// of a decided pair. Other sheets are refused with their notice.
namespace knockout::top24a {

using Top24aScan = output::TopScan;  // partKey: "H" or "D"

// The variant A window's notices for the sheets of the other systems.
std::span<const output::ForeignSheet> top24aForeignSheets();

// text: as the scanner box hands it over. bracket and occupancy: the window's open Top24a_KO
// and Top24aTisch; without the bracket a variant A code does nothing.
Top24aScan decideTop24aScan(const QString& text, const store::Table* bracket,
                            const store::Table* occupancy);

}  // namespace knockout::top24a
