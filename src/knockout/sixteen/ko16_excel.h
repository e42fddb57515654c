#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The spreadsheet of one draw of a sixteen-player discipline: the bracket for places 1+2 from
// row 3, the losers' bracket for places 9+10 from row 37, the placement draws beside them.
namespace knockout::sixteen {

// The heading and " (Hauptrunde)" or " (Trostrunde)".
QString ko16ExcelTitle(const QString& heading, QChar d1);

// False (nothing written) when the discipline has no rows of that draw. players: the draw's
// players of the discipline as a player list; may be null. The tables are only read.
bool ko16Sheet(platform::Sheet& sheet, const store::Table& bracket, const store::Table* players,
               QChar d1, int d0, const QString& heading, const QDate& today);

// Writes the workbook into the export folder and opens it with the desktop's spreadsheet
// program; failures are told there. Returns the path written, empty when nothing was.
QString Excel_Hpt_Tro(const store::WorkFolder& work, const store::Table& bracket,
                      const store::Table* players, QChar d1, int d0, const QString& heading);

}  // namespace knockout::sixteen
