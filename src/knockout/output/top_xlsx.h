#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "knockout/engine/partition.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// What the spreadsheets of the TOP systems share: the page, the round captions and the draws as
// the bracket holds them.
namespace knockout::output {

// Landscape, the title ("TOP 48   (männlich)") in the middle of the header and the date on the
// right, the page numbers below, the first row repeated, every cell up to lastRow in 9 points.
void topSheetPage(platform::Sheet& sheet, const QString& system, bool women, const QDate& today,
                  int lastRow);

// The round captions above a main draw of 8, 16 or 32 slots.
QStringList topRoundHeads(int size);

// A main draw of the partition from its header row.
void topMainDraw(platform::Sheet& sheet, int headerRow, const store::Table& bracket,
                 const engine::PartitionRef& part, const engine::DrawDef& draw,
                 const store::Table* players);
// The caption of the places a draw decides, read from its deciding row, and, when drawRow is
// not 0, the placement draw from that row on.
void topPlacement(platform::Sheet& sheet, const store::Table& bracket,
                  const engine::PartitionRef& part, const engine::DrawDef& draw,
                  const store::Table* players, int labelRow, int labelCol, bool centred,
                  int drawRow);

// "<stem>männlich.xlsx" or "<stem>weiblich.xlsx" in the export folder, numbered on when one is
// there already.
QString topExcelPath(const store::WorkFolder& work, const QString& stem, bool women);

// Fills a new workbook, writes it to path and opens it with the desktop's spreadsheet program;
// failures are told there. Nothing happens when fill writes nothing. The path written, empty
// when nothing was.
QString saveTopWorkbook(const QString& path, const std::function<bool(platform::Sheet&)>& fill);

}  // namespace knockout::output
