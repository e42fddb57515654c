#pragma once

#include <QString>
#include <QStringList>

#include "platform/outcome.h"
#include "store/work_folder.h"

// The collective umpire-sheet group of a TOP page: one game table with copies of the games of
// its small placement groups, so that their umpire sheets print in one run.
namespace followup {

// The code a new collective group takes: the first of "___1" .. "___9", "___0" without a table;
// the fallback when all ten are taken.
QString nextCollectiveCode(const store::WorkFolder& work, const QString& fallback);

struct CollectiveGroup {
    platform::Outcome outcome;  // not done when no gathered group had a table
    QString code;               // the collective group built; empty when none
};

// Gathers every game of the groups named in the boxes (in box order; a box without a table gets
// its message and is passed over) into a new collective group, registers it in tt_ausw locked
// with the winning games of the last group found (winningGames when that group has no tt_ausw
// row) and confirms it. When no gathered group has a table, nothing is written, so the code is
// not used up. Not done, with the store's message, when a table cannot be read (before anything
// is written) or written (a new collective table is then removed again).
CollectiveGroup buildCollectiveGroup(const store::WorkFolder& work, const QStringList& boxes,
                                     const QString& fallback, int winningGames);

}  // namespace followup
