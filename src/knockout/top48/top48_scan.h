#pragma once

#include <QString>
#include <span>

#include "knockout/output/top_scan.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of the Top48 window. The window shows the part named
// here and then runs the action on the slot: the result entry of a match at a table, the call
// of a ready pair (showing the two names while the table is chosen) or the change of winner of
// a decided pair. Other sheets are refused with the notice.
namespace knockout::top48 {

using Top48Scan = output::TopScan;  // partKey: "H/ob", "H/un", "D/ob" or "D/un"

// The Top48 window's notices for the sheets of the other systems.
std::span<const output::ForeignSheet> top48ForeignSheets();

// text: as the scanner box hands it over. bracket and occupancy: the window's open Top48 and
// Top48Tisch; without the bracket a Top48 code does nothing.
Top48Scan decideTop48Scan(const QString& text, const store::Table* bracket,
                          const store::Table* occupancy);

}  // namespace knockout::top48
