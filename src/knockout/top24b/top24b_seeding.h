#pragma once

#include <array>

#include "knockout/engine/engine.h"
#include "knockout/engine/prompts.h"
#include "store/dbf_table.h"

// What the seeding of the Top24 variant B main draw decides on the tables: the start slots of a
// letter, whether a slot already holds the player, and the questions before a seeded player goes.
namespace knockout::top24b {

// The start slots of letter k (1 = A .. 4 = D) for places 1-4.
std::array<engine::SlotName, 4> letterSlots(int k);

// Whether bracket row `row` holds the player of standings row `source`: the same player number
// as its start, the same first 20 characters of the name, the same club and district.
bool sameSeed(const store::Table& bracket, int row, const store::Table& standings, int source,
              const engine::PlayerData& player);

// The question before the player on bracket row `row` is replaced by `player` (letter k), and
// the one before it is removed because its group has no player for that place.
engine::Question replaceSeedQuestion(const store::Table& bracket, int row,
                                     const engine::PlayerData& player, int k);
engine::Question blankSeedQuestion(const store::Table& bracket, int row);

}  // namespace knockout::top24b
