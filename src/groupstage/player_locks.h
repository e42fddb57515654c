#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"

// The players of one group as its game table holds them, for locking missing players and
// correcting names, clubs and districts in every game of the group.
namespace groupstage {

struct PlayerRow {
    int nr = 0;
    QString name, club, district;
    bool locked = false;   // no game of his is unlocked
    bool changed = false;  // a name change waits to be saved
};

// One row per player number in number order: the data of his first game as A, else as B.
std::vector<PlayerRow> playersOf(const store::Table& games);

// Locks exactly the games in which at least one locked player plays.
void writePlayerLocks(store::Table& games, const std::vector<PlayerRow>& players);

// Writes name, club and district of every changed row into each game of that player.
void writePlayerNames(store::Table& games, const std::vector<PlayerRow>& players);

// The typed name as stored: trimmed; a leading running number other than 0 stands
// right-aligned in three places; padded or cut to 20 characters.
QString storedName(const QString& typed);

}  // namespace groupstage
