#pragma once

#include <QString>

#include "store/work_folder.h"
#include "upload/knockout_collector.h"

// The rows of the separate knock-out program's draws: per chosen discipline every decided
// match round by round, named by the draw size, and the match for third place; the service's
// ids of singles from its participant file, of pairs from spieler_ttr.
namespace upload {

// The copies the combined writer makes in the working folder before it runs the collector.
inline const QString kKoTeilnCopy = QStringLiteral("ko_Teiln_Copy");
inline const QString kKoDiszCopy = QStringLiteral("ko_diszECpy");

// The name of round r of a draw with the given number of rounds (4 for 16 players, one more for
// each doubling); empty beyond the table.
QString koRoundName(int rounds, int round);
// 4 for a draw of 16 and one more for each halving down to 16 (48 gives 6).
int koRoundCount(int drawSize);

// zeitPath: the draw file (local path). pairs: a chosen discipline is a doubles one.
CollectorRun collectKoProgram(const store::WorkFolder& work, const QString& zeitPath, bool pairs);

}  // namespace upload
