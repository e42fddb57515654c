#pragma once

#include <QString>

#include "knockout/common/part_captions.h"
#include "knockout/engine/engine.h"
#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

// The places list of the Top48 window: places 1-48 of one sex from the decided finals of both
// halves, named from the player list.
namespace knockout {

inline constexpr int kPlaces = 48;

// The layout of `Top48Plaetze` as the listing makes it.
const store::Layout& placesListRecord();

// The places table of the sex with its 48 places (or as many as given) and no names, in memory
// at path.
store::Table blankPlacesList(const QString& path, Sex sex, int places = kPlaces);

// Row `row` of a places table names the player of number n: the long names where the player
// list holds them, else its short name and club, else the name the draw shows.
void namePlace(store::Table& places, int row, const store::Table* players, int n,
               const QString& shown);

// A new places table at path, in memory: 48 rows in place order for the sex, filled from the
// finals that are decided. players may be missing.
store::Table placesList(const QString& path, const engine::Engine& engine,
                        const store::Table& bracket, const store::Table* players, Sex sex);

// The workbook of the export: headings, one row per place, the page set-up.
platform::Workbook placesWorkbook(const store::Table& places, Sex sex);
// The same under another title.
platform::Workbook placesWorkbook(const store::Table& places, const QString& title);

// "TOP 48  Platzierungen (männlich)".
QString placesTitle(Sex sex);

}  // namespace knockout
