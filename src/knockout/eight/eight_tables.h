#pragma once

#include "knockout/engine/ko8_layout.h"
#include "store/work_folder.h"

// The tables of the eight-player main and consolation window and what its opening and closing
// do to them. The occupancy `Hpt_Tro_Tisch` is the one the sixteen-player window keeps too.
namespace knockout::eight {

using engine::kKoHpt8Tro8;
inline constexpr const char* kTlnHpt8Tro8 = "Tln_Hpt8_Tro8";

// An older `KO_Hpt8_Tro8` (a smaller header) gets the current fields, its rows kept by field
// name; an old table held a single discipline, so every row then belongs to discipline 1. The
// old file stays as "__tmp__tmp__tmp" until the new one is complete.
void upgradeBracket(const store::WorkFolder& work);

// `Tln_Hpt8_Tro8`, where present: the year of birth added to an older file and the rows marked
// deleted removed.
void tidyPlayers(const store::WorkFolder& work);

// What the closing clears away: the group definitions "H"/"T" 01-50 and the participant rows
// of disciplines that have no bracket rows any more. Without any bracket row every such
// definition and the participant file go. The sixteen-player codes (51-99) and the bridge's
// rows stay.
void tidyOnClosing(const store::WorkFolder& work);

}  // namespace knockout::eight
