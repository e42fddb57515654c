#pragma once

#include <QString>

#include "store/work_folder.h"

namespace groupstage {

// Evaluates one group for a screen that needs its standings table: writes ENDE_<group> and,
// when totally equal players lack the game scores their comparison needs, tells the operator.
// An empty group code does nothing. winningGames is taken for the callers' sake and not used.
// Always true: a group whose table could not be read is reported and has no new standings.
bool start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                      int winningGames);

}  // namespace groupstage
