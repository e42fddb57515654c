#pragma once

#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The spreadsheet of all draws of one sex: places 1-24 above, places 25-48 below.
namespace knockout::top48 {

// mhd: "H" or "D". False (nothing written) when the bracket table holds no rows. The tables are
// only read; today: the date of the header.
bool top48Sheet(platform::Sheet& sheet, const store::Table& bracket, const store::Table* players,
                const QString& mhd, const QDate& today);

// The file the sheet is written to in the export folder: "Top48__männlich.xlsx" or
// "Top48__weiblich.xlsx", numbered on when one is there already.
QString top48ExcelPath(const store::WorkFolder& work, const QString& mhd);

// Writes the workbook under a temporary name, puts it in place and opens it with the desktop's
// spreadsheet program; failures are told there. Nothing happens for an empty bracket table.
// Returns the path written, empty when nothing was.
QString excel_top48(const store::WorkFolder& work, const store::Table& bracket,
                    const store::Table* players, const QString& mhd);

}  // namespace knockout::top48
