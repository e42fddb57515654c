#pragma once

#include <functional>
#include <vector>

#include "knockout/engine/partition.h"
#include "knockout/engine/player_list.h"
#include "store/dbf_table.h"

// Player numbers that the bracket carries and its player table does not know: what a save cut
// short between the bracket and its player table leaves behind.
namespace knockout::engine {

// The player table of a partition and the registry that reads and writes it; a null table is
// not looked at.
struct PersonTable {
    store::Table* table = nullptr;
    const PlayerRegistry* registry = nullptr;
};
using PersonTableOf = std::function<PersonTable(const PartitionRef&)>;

struct MissingPerson {
    PartitionRef part;
    int number = 0;
    int row = 0;  // the bracket row (0-based) whose player slot names him
};

// Every number above 0 on a player slot that holds a name and that the partition's player table
// does not know, once each; the row is a start slot's where one names him (the seeding wrote
// club and identity there), else the first in table order. A main/consolation table is looked
// at discipline by discipline.
std::vector<MissingPerson> missingPersons(const SystemLayout& layout, const store::Table& bracket,
                                          const PersonTableOf& tableOf);

// What the bracket row keeps of the person on its player slot.
PlayerData bracketPerson(const store::Table& bracket, int row);

}  // namespace knockout::engine
