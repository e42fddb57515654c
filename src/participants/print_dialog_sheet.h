#pragma once

#include <QDate>
#include <vector>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

namespace participants {

// The participants of the chosen groups as a sheet: headings in row 1, one row per participant
// in the given order, an empty row after each group, lines between the columns.
platform::Workbook printDialogWorkbook(const store::Table& tmpReport, const std::vector<int>& rows,
                                       const QDate& today);

// The print dialog's "Excel": writes the sheet into the export folder of the folder that holds
// the work table and opens it.
void writePrintDialogSheet(const store::Table& tmpReport, const std::vector<int>& rows);

inline constexpr const char* kPrintDialogSheetFile = "Teilnehmer_Gruppen_Auswahl.xlsx";

}  // namespace participants
