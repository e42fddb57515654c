#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// Games of a follow-up group whose result the follow-up window carried over from a preliminary
// group (vorrunde). That result was reached and uploaded with the preliminary group: the
// standings of the follow-up group count it and its upload leaves it out. A result entered over
// it here would be counted but never uploaded, so result entry leaves such games as they are.
namespace groupstage {

// Whether the game of a row was carried over; never for a table of a layout without the mark.
bool carriedGame(const store::Table& games, int row);

// The preliminary group where the carried game of a row was played: among the groups of
// tt_ausw other than group and the collective ones, a group whose game table holds a played game
// of the same two players (trimmed names and clubs, in either order) that is no carried game
// itself; one whose result is the one carried comes first, since the last carry of a pair wins.
// Empty when no such group is found.
QString preliminaryGroupOf(const store::WorkFolder& work, const QString& group,
                           const store::Table& games, int row);

// Why a carried game is not changed here, and where its result is changed instead; an empty
// preliminary group when none was found.
QString carriedGameRefusal(const store::Table& games, int row, const QString& preliminary);

}  // namespace groupstage
