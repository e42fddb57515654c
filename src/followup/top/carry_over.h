#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Results that players of a new group already reached against each other in a preliminary group
// are carried into the new group's game table, so that those games are not played again.
namespace followup {

// A game score seen from the other player: the last two characters as a two-digit number with a
// leading zero, then the first two as they are ("11 8" -> "0811", " 911" -> "11 9"). A blank
// score stays blank. Applying it twice does not give the score back (" 911" -> "11 9" ->
// "0911"); the readers of game scores read both spellings.
QString wandle(QStringView gameScore);

// A match score SÄTZE seen from the other player: its two digits exchanged, read with a leading
// zero (31 -> 13, 3 -> 30, 0 -> 0).
int mirroredSaetze(long long saetze);

// What carrying found. A game of the target that already has a result of its own keeps it.
struct CarryCount {
    int carried = 0;        // games whose result came over
    QList<int> ownResults;  // game numbers (spiel) of target games that kept their own result

    CarryCount& operator+=(const CarryCount& other) {
        carried += other.carried;
        ownResults += other.ownResults;
        return *this;
    }
};

// Carries the played games of source into target, both game tables in memory (the new group's
// table, or a working copy of it). A game is the same when both players have the same trimmed
// name and club, in the same order or the other way round; the reversed game receives the
// mirrored result. Only played games (SÄTZE not 0) are carried, and a target game with a result
// of its own (SÄTZE not 0 and not carried over) is never overwritten. Each carried game is marked
// carried over (vorrunde). Nothing is saved.
CarryCount carryResults(store::Table& target, const store::Table& source);

// The carry from the game table of the preliminary group alt into that of the new group neu,
// both codes trimmed. Not done, with the message naming the file, when either table is missing or
// cannot be read or written; then nothing has changed. Done otherwise, also when no game was
// carried; the new group's table is saved when something was carried, and what was found is
// added to hf_anz. The display copy is left to the caller.
platform::Outcome t16_uebernahme(const store::WorkFolder& work, const QString& neu,
                                 const QString& alt, CarryCount& hf_anz);

// The carry of one new group from its preliminary groups, in order, with the display copy
// refreshed and the count reported when at least one carry was done.
platform::Outcome carryIntoGroup(const store::WorkFolder& work, const QString& neu,
                                 const QStringList& preliminaries,
                                 const QString& displayDir = platform::displayFolder(),
                                 const shell::DisplayIo& io = {});

// The line that names the target games which kept their own result; empty when there are none.
QString ownResultsLine(const CarryCount& count);

// The report after the carry into a named new group: no pair found, or how many results came
// over; games that kept their own result are named on a line of their own.
platform::Message carryOverMessage(const QString& name, const CarryCount& count);

// The same report for the carry into a working copy, which does not name the group.
platform::Message workCopyCarryMessage(const CarryCount& count);

}  // namespace followup
