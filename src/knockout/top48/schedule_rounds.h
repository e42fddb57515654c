#pragma once

#include <QString>
#include <span>

#include "knockout/engine/tree.h"
#include "knockout/top48/part_captions.h"

// The rounds of the Top48 schedule: the 48 matches of a part in five blocks of time, each fed
// only by seeding or by matches of earlier rounds.
namespace knockout::top48 {

inline constexpr int kRounds = 5;
inline constexpr int kMostPairs = 12;

// The four parts in the order of the table.
std::span<const Part> allParts();

// The match rows (1-80 within the part) of round 1..5, box pair k at index k - 1.
std::span<const int> roundRows(int round);
int pairCount(int round);
// "Runde 1" ... "Runde 5".
QString roundCaption(int round);
// The winner slot of the match recorded in a part row ("R2" for row 1).
engine::SlotName winnerSlotOfRow(int partRow);

}  // namespace knockout::top48
