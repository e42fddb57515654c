#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/field.h"

// The work tables around the Top48 bracket: table occupancy, umpire-sheet buffer, places list.
namespace knockout::engine {

inline constexpr const char* kTop48 = "Top48";
inline constexpr const char* kTop48Spieler = "Top48Spieler";
inline constexpr const char* kTop48Tisch = "Top48Tisch";
inline constexpr const char* kTop48Zettel = "Top48Zettel";
inline constexpr const char* kTop48Plaetze = "Top48Plaetze";

// At most twelve matches run at once in each half, so the occupancy has tables 1 to 24.
inline constexpr int kTop48Tables = 24;
// The places list holds places 1-48 of the men, then 1-48 of the women.
inline constexpr int kTop48Places = 48;

const store::Layout& top48TischRecord();
const store::Layout& top48ZettelRecord();
const store::Layout& top48PlaetzeRecord();
// The occupancy `Top24Tisch` of both Top24 variants: the Top48 fields without `D_2`.
const store::Layout& top24TischRecord();

// Top48Tisch with every table free, row n holding the table number n right-aligned in two
// characters; in memory at path, the caller saves it.
store::Table blankTop48Tisch(const QString& path);

// A places table of the Top48Plaetze fields with the places 1 to perHalf of both halves (the men's
// first) and no names; in memory at path, the caller saves it. The main and consolation windows'
// places list has the same shape.
store::Table blankPlacesTable(const QString& path, int perHalf);
// Top48Plaetze with its 96 places and no names; in memory at path, the caller saves it.
store::Table blankTop48Plaetze(const QString& path);

}  // namespace knockout::engine
