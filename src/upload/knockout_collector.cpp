#include "upload/knockout_collector.h"

#include "knockout/engine/score.h"

namespace upload {

void markReadiness(UploadRow& row, int differingAgeGroups, int& number) {
    if (row.playerA.isEmpty() || row.playerB.isEmpty()) {
        row.ok = 0;
        row.spiel = 0;
    } else if (row.akGroupA == row.akGroupB) {
        row.ok = 3;
        row.spiel = number++;
    } else {
        row.ok = differingAgeGroups;
        row.spiel = 0;
    }
}

void applyResult(UploadRow& row, const QString& stored, bool bWon) {
    const QString s = stored.trimmed();
    row.ergebnis = stored;
    if (s.isEmpty()) return;
    if (s.count(u',') < 2) {
        row.saetze = 0;
        row.ok = 0;
        return;
    }
    row.ergebnis = bWon ? knockout::engine::score::flipSigns(s) : s;
    const knockout::engine::score::Split split = knockout::engine::score::split(s, !bWon);
    for (std::size_t k = 0; k < row.satz.size(); ++k)
        row.satz[k] = k < split.games.size() ? split.games[k].field : QString();
    if (!split.totals) return;
    row.satzA = split.totals->first;
    row.satzB = split.totals->second;
    row.saetze = row.satzA * 10 + row.satzB;
    row.punktA = row.satzB > row.satzA ? 0 : 1;
    row.punktB = 1 - row.punktA;
}

}  // namespace upload
