#pragma once

#include <QStringList>
#include <vector>

#include "platform/excel_workbook.h"
#include "platform/messages.h"

namespace store {
class WorkFolder;
}

// The spreadsheet exports of the Excel page: the game lists and the cross tables of the chosen
// groups, one sheet each, saved into the export folder and opened for the operator (saving and
// opening problems are told there). A missing game table throws store::StoreError to the caller.
namespace groups {

inline constexpr const char* kGameListFile = "Gruppen_Spieleliste.xlsx";
inline constexpr const char* kCrossTableFile = "Gruppen_Tabellen.xlsx";

// groups: the chosen group codes in the operator's order; the seat counts come from tt_ausw.
void excel_spieleliste(const store::WorkFolder& work, const QStringList& groups,
                       const QString& turnierName);
void excel_tabellen(const store::WorkFolder& work, const QStringList& groups,
                    const QString& turnierName);

// The sheets themselves, before saving.
void writeGameLists(platform::Sheet& sheet, const store::WorkFolder& work,
                    const QStringList& groups, const QString& turnierName);
// A collective group is left out; the returned messages say so, in group order.
std::vector<platform::Message> writeCrossTables(platform::Sheet& sheet,
                                                const store::WorkFolder& work,
                                                const QStringList& groups,
                                                const QString& turnierName);

}  // namespace groups
