#pragma once

#include <QStringList>

#include "platform/excel_workbook.h"
#include "store/work_folder.h"

// The spreadsheet exports of the group stage for the operator's own reports: placement, game
// list with results, game list with the single game scores, and the cross table with
// placement. Every chosen group goes onto one sheet, one below the other, in the chosen order.
// A missing game table throws store::StoreError to the caller.
namespace groupstage {

inline constexpr const char* kPlacementFile = "Gruppen_Platzierung.xlsx";
inline constexpr const char* kResultListFile = "Gruppen_Ergebnisse.xlsx";
inline constexpr const char* kSingleGamesFile = "Gruppen_Einzelsaetze.xlsx";
inline constexpr const char* kResultTableFile = "Gruppen_Ergebnistabelle.xlsx";

// The largest winning-game setting among the chosen groups of tt_ausw, so that the
// single-games list has room for the longest match; 3 when no chosen group is listed.
int excelWinningGames(const store::WorkFolder& work, const QStringList& groups);

// The sheets, before saving. winningGames: 2 to 5.
void excel_platzierung(platform::Sheet& sheet, const store::WorkFolder& work,
                       const QStringList& groups, const QString& turnierName);
void excel_spieleliste1(platform::Sheet& sheet, const store::WorkFolder& work,
                        const QStringList& groups, const QString& turnierName);
void excel_spieleliste2(platform::Sheet& sheet, const store::WorkFolder& work,
                        const QStringList& groups, const QString& turnierName, int winningGames);
void excel_tabelle_neu(platform::Sheet& sheet, const store::WorkFolder& work,
                       const QStringList& groups, const QString& turnierName);

enum class ExcelExport { Platzierung, Spieleliste, Einzelsaetze, Tabelle };
// Writes the export into the export folder and opens it in the desktop's spreadsheet program
// (saving and opening problems are told there). The groups are evaluated by the caller first.
void writeExcelExport(const store::WorkFolder& work, ExcelExport which, const QStringList& groups,
                      const QString& turnierName);

}  // namespace groupstage
