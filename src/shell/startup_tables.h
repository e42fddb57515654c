#pragma once

#include "store/work_folder.h"

namespace shell {

// The tables the start-up writes before the structure check: the empty templates (replaced at
// every start) and, only when missing, the settings table with its "PFAD" row and Spezial_tt.
void createStartTables(const store::WorkFolder& folder);

inline constexpr const char* kDefaultKoPath = "C:\\EXTERNE_v_ERGEBNISANZEIGE\\";

}  // namespace shell
