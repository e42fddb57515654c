#pragma once

#include "knockout/common/main_consolation_tables.h"
#include "knockout/engine/ko16_layout.h"
#include "store/work_folder.h"

// The tables of the sixteen-player main and consolation window and what its opening does to
// them; the occupancy is the one both main and consolation windows share.
namespace knockout::sixteen {

using engine::kKoHptTro;
inline constexpr const char* kTlnHaupt = "TLN_Haupt";
inline constexpr const char* kTlnTrost = "TLN_Trost";
inline constexpr const char* kRuvDef = "Ruv_Def";

// An older `KO_Hpt_Tro` (a smaller header) gets the current fields, its rows kept by field
// name; when it then holds exactly one block of 96 rows without number and name in its first
// row, those rows go. The old file stays as "__tmp__tmp__tmp" until the new one is complete.
void upgradeBracket(const store::WorkFolder& work);

// `TLN_Haupt` and `TLN_Trost`, where present: the year of birth added to an older file and the
// rows marked deleted removed.
void tidyPlayerTables(const store::WorkFolder& work);

}  // namespace knockout::sixteen
