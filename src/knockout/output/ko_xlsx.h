#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "knockout/output/player_text.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

// The knock-out draws on a spreadsheet: names in cells, the bracket lines as cell borders,
// results one row under their winners. Rows and columns count from 1, as the sheets are
// described.
namespace knockout::output {

struct XlsxRecord {
    int setz = 0;  // `Setz_Nr`
    int mal = 0;   // `Mal`
    bool playerBlank = true;
    QString player;  // the player slot's text
    QString winner;  // the winner slot's text: a single blank while nobody is there
    QString result;
};

// The record of a bracket row. A main draw looks its player up in the given form; a placement
// draw (stored) shows the row's own text. The winner is looked up by name.
XlsxRecord xlsxRecord(const store::Table& bracket, int row, const store::Table* players,
                      PlayerForm form, bool stored = false);

// A main draw from its header row h: the round captions in B and from C on (the last usually
// empty), the slot numbers in A, the players in B, the winners in the column of their round.
// slotColumn false: a draw without the slot numbers in A. playerLines: the lines under the
// players; by default where the slot numbers are (the losers' draw under a main draw has
// neither, the consolation draw of eight the lines only).
void xlsxMainDraw(platform::Sheet& sheet, int h, const std::vector<XlsxRecord>& records,
                  const QStringList& roundHeads, bool slotColumn = true,
                  std::optional<bool> playerLines = std::nullopt);
// The 2-slot placement draw from row z in columns F-G, the 4-slot one in columns C-E.
void xlsxTwoSlotDraw(platform::Sheet& sheet, const std::vector<XlsxRecord>& records, int z);
void xlsxFourSlotDraw(platform::Sheet& sheet, const std::vector<XlsxRecord>& records, int z);
// The page of a draw sheet: landscape, the title in the centre header and the date on the right,
// "page of pages" in the footer, no gridlines, centred, row 1 on every page; the cells of A1 to
// Z of the last row in size 9.
void xlsxDrawPage(platform::Sheet& sheet, const QString& title, const QDate& today,
                  int lastRow = 210);

// A place caption in Arial 10 bold.
void xlsxPlaceLabel(platform::Sheet& sheet, int row, int col, const QString& text, bool centred);

}  // namespace knockout::output
