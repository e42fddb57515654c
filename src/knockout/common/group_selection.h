#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The groups a main and consolation discipline can draw its players from: every built group,
// with whether its results are complete and how many players it has.
namespace knockout {

struct SelectionRow {
    QString group;               // without trailing blanks
    bool complete = false;       // no unlocked game of the group waits for its result
    std::optional<int> players;  // none when the game table is missing or its count fits no size
};

struct GroupSelection {
    std::vector<SelectionRow> rows;          // by group code
    std::vector<platform::Message> missing;  // one per group whose game table is missing or damaged
};

// `genaue_teiln_anz`: one row per group of tt_ausw with a code, in the order of the codes.
GroupSelection genaue_teiln_anz(const store::WorkFolder& folder, const store::Table& ttAusw);

// The players a group of n players has when its game table holds `games` unlocked games:
// n with n(n-1)/2 = games for n from 2 to 20.
std::optional<int> playersForGames(int games);

// The row as the list shows it: the code, "^" or a blank, the player count in two characters.
QString column2(const SelectionRow& row);
QString column3(const SelectionRow& row);

}  // namespace knockout
