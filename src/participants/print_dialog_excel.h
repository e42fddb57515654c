#pragma once

#include <functional>
#include <vector>

#include "store/dbf_table.h"

namespace participants {

// Writes the participants of the print dialog's work table Tmp_Report into a new workbook of
// the spreadsheet program, in the order of rows (chosen groups, then start number).
using PrintDialogExcel =
    std::function<void(const store::Table& tmpReport, const std::vector<int>& rows)>;

// The writer the dialog's "Excel" button calls. Until the spreadsheet layer puts its own in
// place, the operator is told that the export is not available yet.
const PrintDialogExcel& printDialogExcel();
// Puts a writer in place (an empty function: the notice again) and returns the one before.
PrintDialogExcel setPrintDialogExcel(PrintDialogExcel writer);

}  // namespace participants
