#pragma once

#include <QString>
#include <QStringView>
#include <array>

// Knock-out result strings are stored from the match winner's view: per game the points of the
// game's loser, a minus sign where the winner lost that game, the games separated by commas
// ("5,-8,9,7"). The upload needs them from player A's view, split into game scores.
namespace upload {

// The string seen from the other player: every entry that begins with a digit gets a minus
// sign, every minus sign goes. Each entry is trimmed first, so " 7" counts as a game of the
// match winner and turns into "-7".
QString swapResultView(QStringView result);

struct SplitResult {
    // Game k: A's points in the first two characters, B's in the last two, right-aligned;
    // empty for games the string does not hold.
    std::array<QString, 7> games;
    bool totals = false;  // false: too few games, more than seven, or a trailing comma
    int gamesA = 0;
    int gamesB = 0;
    int matchScore() const { return totals ? gamesA * 10 + gamesB : 0; }
    bool aWon() const { return gamesA >= gamesB; }
};

// Splits a result string given from A's view. Fewer than three entries give no totals: such a
// result cannot be told from an unfinished one.
SplitResult splitResult(QStringView result);

// A decided knock-out match from A's view: the stored string (winner's view), swapped when B is
// the winner, then split.
struct KoScore {
    QString result;  // from A's view
    SplitResult split;
};
KoScore koScore(QStringView stored, bool bWon);

}  // namespace upload
