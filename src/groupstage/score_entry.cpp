/*
 * Checks a typed match score against the group's winning games and stores it in the game row.
 * applyTypedScore asks acceptedTypedScore first, so a refused score changes nothing, and it blanks
 * the game scores together with a new match score.
 */
#include "groupstage/score_entry.h"

#include "groupstage/game_row.h"

namespace groupstage {

bool acceptedTypedScore(int saetze, int n) {
    // Only 2 to 5 winning games are played; any other setting accepts nothing, not even 0:0.
    if (n < 2 || n > 5) return false;
    if (saetze == 0) return true;
    const int a = saetze / 10;
    const int b = saetze % 10;
    if (saetze < 0 || a > 9) return false;
    // n:n and any score without n games on one side are no finished match.
    return (a == n) != (b == n) && a <= n && b <= n;
}

QString typedScoreRefusal(int saetze, int n) {
    return QStringLiteral("%1:%2 = falsche Eingabe:  %3-Gewinnsätze eingestellt !")
        .arg(saetze / 10)
        .arg(saetze % 10)
        .arg(n);
}

TypedOutcome applyTypedScore(store::Table& games, int row, int saetze, int n) {
    if (!acceptedTypedScore(saetze, n)) return TypedOutcome::Refused;
    const MatchScore stored = storedScore(games, row);
    const MatchScore typed = MatchScore::fromSaetze(saetze);
    if (saetze == 0) {
        // 0:0 counts as unchanged only when the game scores are blank too; leftover ones must
        // still be cleared.
        if (stored == typed && gameScoresSnapshot(games, row).trimmed().isEmpty()) {
            return TypedOutcome::Unchanged;
        }
        writeMatchScore(games, row, typed);
        writeGames(games, row, {});
        return TypedOutcome::Cleared;
    }
    if (stored == typed) return TypedOutcome::Unchanged;
    writeMatchScore(games, row, typed);
    writeGames(games, row, {});
    return TypedOutcome::Written;
}

QString gameScoresSnapshot(const store::Table& games, int row) {
    QString joined;
    for (int k = 1; k <= kGameFields; ++k) {
        // The fixed width of four keeps the field borders: unpadded, 11 then 7 would join to the
        // same text as 1 then 17.
        joined += games.text(row, gameFieldName(k)).leftJustified(4, u' ', true);
    }
    return joined;
}

bool allResultsIn(const store::Table& games) {
    for (int row = 0; row < games.recordCount(); ++row) {
        if (games.isDeleted(row) || games.isTrue(row, "sperr")) continue;
        if (games.intOr0(row, u"SÄTZE") == 0) return false;
    }
    return true;
}

}  // namespace groupstage
