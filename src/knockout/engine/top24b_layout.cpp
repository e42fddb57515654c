/*
 * Holds one bracket system as constant data and hands it out by reference. The partitions, draws
 * and routes come from the shared sixteen-player set, so a change there reaches this system too;
 * the group starts and the rules are set here.
 */
#include "knockout/engine/top24b_layout.h"

#include <array>

#include "knockout/engine/sixteen_draws.h"

namespace knockout::engine {

namespace {

using sixteen::kDraws;
using sixteen::kRoutes;
constexpr const auto& kParts = sixteen::kHalves;

// Places 1-4 of groups A-D, one group winner per quarter; A1 and B1 meet only in the final.
constexpr std::array<StartDef, 16> kStarts{{
    {{'R', 1}, 'A', 1},
    {{'R', 3}, 'B', 4},
    {{'R', 5}, 'C', 2},
    {{'R', 7}, 'D', 3},
    {{'R', 9}, 'A', 2},
    {{'R', 11}, 'B', 3},
    {{'R', 13}, 'C', 4},
    {{'R', 15}, 'D', 1},
    {{'R', 17}, 'C', 1},
    {{'R', 19}, 'D', 4},
    {{'R', 21}, 'B', 2},
    {{'R', 23}, 'A', 3},
    {{'R', 25}, 'C', 3},
    {{'R', 27}, 'D', 2},
    {{'R', 29}, 'A', 4},
    {{'R', 31}, 'B', 1},
}};

constexpr Rules kRules{
    .winningGames = 3,
    .callRequired = true,
    .scheduleMax = 16,
    .takeBackKeepsPlan = true,
    .clearR1OnResult = false,
    .autoByesFirstRound = true,
    .autoByesAfterResult = true,
    .startLetters = "R",
    .moves = MoveScope::WithinPartition,
    .verlHoldsRoutes = false,
    .lastRowSkpOverride = 0,
};

// `verlMarks` is not named here and keeps its default, unlike in variant A. The sixteen starts
// fill the odd slots R1 to R31, two to a first-round match.
const SystemLayout kTop24b{
    .system = System::Top24B,
    .table = "Top24_KO",
    .fields = FieldSet::Top24,
    .partitionRows = 48,
    .partitions = kParts,
    .draws = kDraws,
    .routes = kRoutes,
    .starts = kStarts,
    .rules = kRules,
};

}  // namespace

const SystemLayout& top24bSystem() {
    return kTop24b;
}

}  // namespace knockout::engine
