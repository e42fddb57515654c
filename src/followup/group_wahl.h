#pragma once

#include <QString>
#include <vector>

#include "store/work_folder.h"

// The program-wide group list aWahl from which the special-system pages and the knock-out
// windows opened beside them take their choice of preliminary groups. The follow-up window
// builds it when it opens; it outlives the window.
namespace followup {

struct WahlRow {
    QString code;   // four characters, as listed in tt_ausw
    QString grSys;  // the seat count as two characters
    QString erl = QStringLiteral(" ");
};

// One row per record of tt_ausw in record order (deleted records left out). Empty when the
// group list has no records: the one element "false" the combos show as ".F.".
std::vector<WahlRow> buildAWahl(const store::WorkFolder& work);

// The program's one list; empty until a follow-up window opened.
std::vector<WahlRow>& aWahl();

}  // namespace followup
