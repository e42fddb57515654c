#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "knockout/engine/partition.h"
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
// The records of a draw of the partition, `Setz_Nr` 1 first, players with club and district.
std::vector<XlsxRecord> xlsxDrawRecords(const store::Table& bracket,
                                        const engine::PartitionRef& part,
                                        const engine::DrawDef& draw, const store::Table* players,
                                        bool stored);

// A main draw from its header row h: the round captions in B and from C on (the last usually
// empty), the slot numbers in A, the players in B, the winners in the column of their round.
// numbered false: a draw without players of its own (a consolation fed by the losers), with no
// slot numbers and no lines under the player slots.
void xlsxMainDraw(platform::Sheet& sheet, int h, const std::vector<XlsxRecord>& records,
                  const QStringList& roundHeads, bool numbered = true);
// The 2-slot placement draw from row z in columns F-G, the 4-slot one in columns C-E.
void xlsxTwoSlotDraw(platform::Sheet& sheet, const std::vector<XlsxRecord>& records, int z);
void xlsxFourSlotDraw(platform::Sheet& sheet, const std::vector<XlsxRecord>& records, int z);
// The page of a draws sheet: landscape, the title in the middle of the header and the date on
// its right, the page of pages below, no grid lines, centred, row 1 on every page; size 9 over
// A1:Z210.
void xlsxDrawPage(platform::Sheet& sheet, const QString& title, const QDate& today);
// Fills a new workbook, writes it into the working folder as stem + "männlich.xlsx" or
// "weiblich.xlsx" (sex "H" or "D"), numbered on when one is there, and opens it with the
// desktop's spreadsheet program. Nothing when fill writes nothing; the path written, else empty.
QString saveDrawsWorkbook(const QString& folder, const QString& stem, const QString& sex,
                          const std::function<bool(platform::Sheet&)>& fill);
// The file it writes to.
QString drawsWorkbookPath(const QString& folder, const QString& stem, const QString& sex);
// A place caption in Arial 10 bold.
void xlsxPlaceLabel(platform::Sheet& sheet, int row, int col, const QString& text, bool centred);

}  // namespace knockout::output
