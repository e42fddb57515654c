#include "upload/knockout_collector.h"

#include <QStringList>
#include <algorithm>

#include "knockout/engine/score.h"

namespace upload {

namespace {

// Only a number makes a game: its loser's points, a minus sign in front where the other side
// won it, blanks anywhere. An empty game counts as won 11:0 by the first side. The winner's
// points must fit the two places of a game's half, so the loser has at most 97.
bool isGameScore(QStringView entry) {
    QString bare = entry.toString();
    bare.remove(u' ');
    if (bare.isEmpty()) return true;
    const QStringView digits = QStringView(bare).sliced(bare.startsWith(u'-') ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 2) return false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return false;
    }
    return digits.toInt() <= 97;
}

}  // namespace

void markReadiness(UploadRow& row, int differingAgeGroups, int& number) {
    if (row.playerA.isEmpty() || row.playerB.isEmpty()) {
        row.ok = 0;
        row.spiel = 0;
    } else if (row.ageGroupA == row.ageGroupB) {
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
    // A text that holds anything but game scores is no result: taking the games that are
    // numbers would send a score that was never played.
    const QStringList entries = s.split(u',');
    const bool scores = std::all_of(entries.begin(), entries.end(),
                                    [](const QString& e) { return isGameScore(e); });
    if (s.count(u',') < 2 || !scores) {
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
