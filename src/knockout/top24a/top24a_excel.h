#pragma once

#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The spreadsheet of all draws of one sex of variant A, places 1-24.
namespace knockout::top24a {

// sex: "H" or "D". False (nothing written) when the bracket table holds no rows. The tables are
// only read; today: the date of the header.
bool top24aSheet(platform::Sheet& sheet, const store::Table& bracket, const store::Table* players,
                 const QString& sex, const QDate& today);

// "Top24a__männlich.xlsx" or "Top24a__weiblich.xlsx" in the export folder, numbered on when one
// is there already.
QString top24aExcelPath(const store::WorkFolder& work, const QString& sex);

// Writes the workbook and opens it with the desktop's spreadsheet program; failures are told
// there. Nothing happens for an empty bracket table. Returns the path written, empty when
// nothing was.
QString excel_top24a(const store::WorkFolder& work, const store::Table& bracket,
                     const store::Table* players, const QString& sex);

}  // namespace knockout::top24a
