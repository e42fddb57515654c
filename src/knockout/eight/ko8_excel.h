#pragma once

#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The spreadsheet of one eight-player discipline: the main draw at the top, the consolation
// draw 33 rows lower, each a draw of eight drawn with cell borders and its placement matches for
// places 3/4, 5-8 and 7/8 beside and under it.
namespace knockout::eight {

// False (nothing written) when the table does not hold the discipline. players: the
// discipline's players as a player list; may be null. The tables are only read.
bool ko8Sheet(platform::Sheet& sheet, const store::Table& bracket, const store::Table* players,
              int d0, const QString& caption, const QDate& today);

// Writes the workbook into the export folder and opens it with the desktop's spreadsheet
// program; failures are told there. Returns the path written, empty when nothing was.
QString Excel_Hpt8_Tro8(const store::WorkFolder& work, const store::Table& bracket,
                        const store::Table* players, int d0, const QString& caption);

}  // namespace knockout::eight
