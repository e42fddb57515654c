/*
 * Formats the counts and the estimate into padded strings for the labels and keeps no state.
 * Fields whose value is unset stay empty, so the page also clears what a label showed before.
 */
#include "groupstage/duration_texts.h"

namespace groupstage {

namespace {

QString count(int n, int width) {
    return QString::number(n).rightJustified(width, u' ');
}

QString decimal(double v, int width) {
    return QString::number(v, 'f', 1).rightJustified(width, u' ');
}

}  // namespace

DurationTexts durationTexts(const GameCounts& c, const DurationEstimate& e, const QDate& today) {
    DurationTexts t;
    const int s = c.S();
    for (int k = 2; k <= 9; ++k) {
        const int ck = c.C[static_cast<std::size_t>(k)];
        // Skipping empty lengths also keeps s above zero in the share below.
        if (ck <= 0) continue;
        const auto i = static_cast<std::size_t>(k);
        t.rowEnabled[i] = true;
        t.rowGames[i] = count(ck, 5);
        // The share is of the games in C, not of T: with C[3] = 12 and C[4] = 8, row 3 shows 12
        // games, 60.0 % and 36 sets.
        t.rowShare[i] = decimal(100.0 * ck / s, 6) + QStringLiteral(" %");
        t.rowSets[i] = count(k * ck, 5);
    }
    t.gesSpiele = count(s, 5);
    t.gesSaetze = count(c.G(), 5);
    t.fehlSpiele = count(c.M, 5);
    t.zCount = count(c.T, 5);
    t.sperr = count(c.L, 4);
    if (e.sharePlayed) t.erlProz = decimal(*e.sharePlayed, 5) + QStringLiteral(" %");
    if (e.shareMissing) t.fehlProz = decimal(*e.shareMissing, 5) + QStringLiteral(" %");
    if (e.minutesPerGame) t.proSpiel = decimal(*e.minutesPerGame, 5);
    if (e.minutesPerSet) t.proSatz = decimal(*e.minutesPerSet, 5);
    if (e.projectedEnd) {
        t.ende1 = e.projectedEnd->text();
        t.ende1Date = e.projectedEnd->dateText(today);
    }
    if (e.computedEnd) {
        t.ende2 = e.computedEnd->text();
        t.ende2Date = e.computedEnd->dateText(today);
    }
    return t;
}

}  // namespace groupstage
