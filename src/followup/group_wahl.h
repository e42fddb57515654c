#pragma once

#include <QString>
#include <vector>

#include "followup/top/source_choice.h"
#include "store/work_folder.h"

// The program-wide group list aWahl from which the special-system pages and the knock-out
// windows opened beside them take their choice of preliminary groups. The follow-up window
// builds it when it opens; it outlives the window.
namespace followup {

// The rows of the group list's file in the working folder (see buildAWahl of a table); empty
// without the file: the one element "false" the combos show as ".F.".
std::vector<WahlRow> buildAWahl(const store::WorkFolder& work);

// The program's one list; empty until a follow-up window opened.
std::vector<WahlRow>& aWahl();

}  // namespace followup
