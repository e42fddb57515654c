#pragma once

#include <QString>

#include "store/dbf_table.h"

// The match score typed into the score cell of the entry grid, as SÄTZE = 10 a + b.
namespace groupstage {

// Whether a typed score fits the group's winning games n: 0:0, or a finished match of n games.
bool acceptedTypedScore(int saetze, int winningGames);

// The notice for a refused typed score ("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !").
QString typedScoreRefusal(int saetze, int winningGames);

enum class TypedOutcome {
    Unchanged,  // the same score as stored: nothing written
    Written,    // a new match score; its game scores were blanked, since they belong to the old one
    Cleared,    // 0:0: the game has no result any more
    Refused,    // not a score of this group: the row is left as it was
    Carried,    // a game carried over from a preliminary group: the row is left as it was
};

// Writes a typed score into a row of the game table (not saved).
TypedOutcome applyTypedScore(store::Table& games, int row, int saetze, int winningGames);

// The nine game scores of a row as one text, to tell whether an exact entry changed them.
QString gameScoresSnapshot(const store::Table& games, int row);

// True when no unlocked game of the table lacks a result (also for a table without games).
bool allResultsIn(const store::Table& games);

}  // namespace groupstage
