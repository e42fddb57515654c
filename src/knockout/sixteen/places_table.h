#pragma once

#include "knockout/engine/engine.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

// The places of one sixteen-player discipline: places 1-16 of the main draw and 1-16 of the
// consolation draw, each named from the bracket and given club and district from its draw's
// participant list. The places table `Top24Plaetze` holds them in 32 rows, the main draw first.
namespace knockout::sixteen {

inline constexpr const char* kTop24Plaetze = "Top24Plaetze";

// One decided place; number 0 and an empty name while it is not decided.
struct Placed {
    int place = 0;
    int number = 0;
    QString name, verein, bezirk, internalNr;
    QString listName;  // `Name` of the participant list; empty when it does not hold him
};

const store::Layout& placesRecord();

// The 32 rows with their places and no names, in memory at path.
store::Table blankPlaces(const QString& path);

// The sixteen places of a half; club, district and internal number from the participant list
// where it holds the player (players may be missing).
std::vector<Placed> halfPlaces(const engine::Engine& engine, const engine::PartitionRef& half,
                               const store::Table* players, int discipline);

// Rows 1-16 (main) or 17-32 (consolation) of the places table filled.
void fillPlaces(store::Table& places, const std::vector<Placed>& half, bool consolation);

// The sheet of the export: the main draw's places under "HAUPTRUNDE", the consolation draw's
// under "TROSTRUNDE".
platform::Workbook placesWorkbook(const store::Table& places);

}  // namespace knockout::sixteen
