#pragma once

#include <QDate>
#include <QStringList>

#include "knockout/output/output_profile.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

// The spreadsheet of a system's draws, item by item as its profile places them.
namespace knockout::output {

// The round captions above a main draw of 8, 16 or 32 slots, the champion's last and empty.
QStringList xlsxRoundHeads(int size);

// False (nothing written) when the table lacks a partition the sheet needs. The tables are only
// read; players: the player list the names are looked up in, may be null; today: the date of the
// header.
bool fillDrawSheet(platform::Sheet& sheet, const OutputProfile& profile,
                   const store::Table& bracket, const store::Table* players, const Shown& shown,
                   const QDate& today);

}  // namespace knockout::output
