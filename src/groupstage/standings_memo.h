#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The standings memo of the printed game list: one line per place, each ended by a CR, in the
// one record of the table dplatz, which stays in the working folder after the print.
namespace groupstage {

inline constexpr const char* kStandingsMemo = "dplatz";

// The memo text of the standings rows, in place order.
QString standingsMemoText(const store::Table& standings);
// Writes dplatz anew with its one record and returns it.
store::Table dru_init_platz(const store::WorkFolder& work, const store::Table& standings);

}  // namespace groupstage
