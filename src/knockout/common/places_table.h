#pragma once

#include "knockout/engine/engine.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

#include "knockout/engine/main_consolation_players.h"

// The places of one main and consolation discipline: the places of the main draw and those of
// the consolation draw (1-16 each in the sixteen-player system, 1-8 in the eight-player one),
// each named from the bracket and given club and district from its draw's participant list.
// The places table `Top24Plaetze` holds them, the main draw first.
namespace knockout {

inline constexpr const char* kTop24Plaetze = "Top24Plaetze";

// One decided place; number 0 and an empty name while it is not decided.
struct Placed {
    int place = 0;
    int number = 0;
    QString name, club, district, internalNr;
    QString listName;  // `Name` of the participant list; empty when it does not hold him
};

// The places of a half; club, district and internal number from the participant list where it
// holds the player (players may be missing). The player is found by his number in the
// discipline's rows, as the system's draws keep them.
std::vector<Placed> halfPlaces(const engine::Engine& engine, const engine::PartitionRef& half,
                               const store::Table* players, int discipline,
                               engine::MainConsolationDraws draws = engine::kSixteenPlayerDraws);

// The main draw's rows (the first perHalf) or the consolation draw's of the places table
// filled.
void fillPlaces(store::Table& places, const std::vector<Placed>& half, bool consolation,
                int perHalf = 16);

// The centre headers of the two systems' sheets.
QString sixteenPlacesHeader();
QString eightPlacesHeader();

// The sheet of the export: the main draw's places under "HAUPTRUNDE", the consolation draw's
// under "TROSTRUNDE".
platform::Workbook mainConsolationPlacesWorkbook(const store::Table& places,
                                                 const QString& header = sixteenPlacesHeader());

}  // namespace knockout
