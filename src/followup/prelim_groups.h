#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The preliminary groups the follow-up window offers: one row per built group of tt_ausw, with
// what its game table tells about it when the window opens.
namespace followup {

struct PrelimGroup {
    QString code;           // as listed, four characters
    bool complete = false;  // no unlocked game without a result ("^")
    int players = 0;        // from the unlocked games; 0 when they fit no round robin
    int seats = 0;          // gr_sys
    int winningGames = 0;   // t2_5satz
    // What keeps the game table from being read (missing or damaged), as told at opening.
    std::optional<platform::Message> tableFault;
    bool tableMissing() const { return tableFault.has_value(); }

    QString mark() const { return complete ? QStringLiteral("^") : QStringLiteral(" "); }
    // Two characters right-aligned, or two blanks when the count cannot be told.
    QString countText() const;
};

// Players of a round robin with this many games (2 to 20 players): k + 1 for the k whose
// 1 + 2 + ... + k equals the games; 0 when no k fits. The bye seat of an odd group plays
// nothing and is not counted.
int playerCount(int unlockedGames);

// What the game table of a group says: completeness and player count (deleted rows left out).
void readGameTable(const store::Table& games, PrelimGroup& group);

// The rows of tt_ausw with a group code, ordered by code, each read from its game table. A
// group whose game table is missing or cannot be read stays in the list without marks; the
// message naming it is appended to `missing`, one per group.
std::vector<PrelimGroup> buildPrelimGroups(const store::WorkFolder& work,
                                           std::vector<platform::Message>& missing);

}  // namespace followup
