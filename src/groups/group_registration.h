#pragma once

#include <QString>
#include <vector>

#include "platform/outcome.h"
#include "platform/path_map.h"
#include "store/work_folder.h"

// The group list tt_ausw: one row per group whose game table has been built.
namespace groups {

// Registers a group whose game table was just built: finds its row (code compared exactly) or
// appends one, and writes the code as listed, the seat count, the winning games (2 to 5) and
// the rally-to-15 flag, which holds only with 2 winning games. The lock, evaluated and sort
// fields of an existing row keep their values. Winning games outside 2 to 5, and a group list
// that cannot be written, are refused and nothing is written. tt_ausw is created when it is
// missing.
platform::Outcome registerBuiltGroup(const store::WorkFolder& work, const QString& groupCode,
                                     int seats, int winningGames, bool rallyTo15Confirmed);

// The same for a group built by a screen that never asks about the rally-to-15 mode: the flag
// keeps its value (off in a new row).
platform::Outcome registerGroupKeepingRallyMode(const store::WorkFolder& work,
                                                const QString& groupCode, int seats,
                                                int winningGames);

// Groups that the follow-up and TOP builders made, registered in one write of the group list:
// only the code, the seat count and the winning games are written; the rally-to-15 flag keeps its
// value like the other fields. Nothing is written when one of them is refused.
struct BuiltGroup {
    QString code;  // as listed, four characters
    int seats = 0;
};
platform::Outcome registerBuiltGroupsKeepingRally(const store::WorkFolder& work,
                                                  const std::vector<BuiltGroup>& groups,
                                                  int winningGames);

// Copies the group list to the display folder, after the last group of a building run.
bool copyGroupListToDisplay(const store::WorkFolder& work,
                            const QString& displayDir = platform::displayFolder());

}  // namespace groups
