#pragma once

#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The spreadsheet of the draws of one sex of Top24 variant B: the main draw, the consolation
// draw under it and the placement draws and matches beside them.
namespace knockout::top24b {

// sex: "H" or "D". False (nothing written) when the bracket table holds no rows. The tables
// are only read; today: the date of the header.
bool top24bSheet(platform::Sheet& sheet, const store::Table& bracket, const store::Table* players,
                 const QString& sex, const QDate& today);

// "Top24__männlich.xlsx" or "Top24__weiblich.xlsx" in the working folder, numbered on when one
// is there already.
QString top24bExcelPath(const store::WorkFolder& work, const QString& sex);

// Writes the workbook and opens it with the desktop's spreadsheet program; failures are told
// there. Nothing happens for an empty bracket table. Returns the path written, empty when
// nothing was.
QString Excel_Top24_KO(const store::WorkFolder& work, const store::Table& bracket,
                       const store::Table* players, const QString& sex);

}  // namespace knockout::top24b
