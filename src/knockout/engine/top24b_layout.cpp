#include "knockout/engine/top24b_layout.h"

#include <array>

namespace knockout::engine {

namespace {

constexpr std::array<PartitionSpec, 2> kParts{{
    {"H", 'H', "", 1, 0, 0, 0},
    {"D", 'D', "", 49, 48, 0, 0},
}};

// The consolation draw has no players of its own: its first matches are played between the
// main draw's first-round losers in the winner slots S2, S6, ..., S30.
constexpr std::array kSBlockedPlayers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// `D_3` 3 and 6 are not used; 7-10 decide places 3/4, 11/12, 7/8 and 15/16.
constexpr std::array<DrawSpec, 8> kDraws{{
    {1, 'R', 16, 1, 0, 1, {}, {}},
    {2, 'S', 16, 17, 0, 9, kSBlockedPlayers, {}},
    {4, 'P', 4, 33, 24, 5, {}, {}},
    {5, 'P', 4, 37, 32, 13, {}, {}},
    {7, 'P', 2, 41, 0, 3, {}, {}},
    {8, 'P', 2, 43, 4, 11, {}, {}},
    {9, 'P', 2, 45, 8, 7, {}, {}},
    {10, 'P', 2, 47, 12, 15, {}, {}},
}};

// The first-round losers enter the consolation at the same height (R2 to S2 ... R30 to S30).
constexpr std::array<RouteSpec, 24> kRoutes{{
    {{'R', 2}, {'S', 2}, 0},   {{'R', 6}, {'S', 6}, 0},   {{'R', 10}, {'S', 10}, 0},
    {{'R', 14}, {'S', 14}, 0}, {{'R', 18}, {'S', 18}, 0}, {{'R', 22}, {'S', 22}, 0},
    {{'R', 26}, {'S', 26}, 0}, {{'R', 30}, {'S', 30}, 0}, {{'R', 4}, {'P', 25}, 0},
    {{'R', 12}, {'P', 27}, 0}, {{'R', 20}, {'P', 29}, 0}, {{'R', 28}, {'P', 31}, 0},
    {{'R', 8}, {'P', 1}, 0},   {{'R', 24}, {'P', 3}, 0},  {{'S', 4}, {'P', 33}, 0},
    {{'S', 12}, {'P', 35}, 0}, {{'S', 20}, {'P', 37}, 0}, {{'S', 28}, {'P', 39}, 0},
    {{'S', 8}, {'P', 5}, 0},   {{'S', 24}, {'P', 7}, 0},  {{'P', 26}, {'P', 9}, 0},
    {{'P', 30}, {'P', 11}, 0}, {{'P', 34}, {'P', 13}, 0}, {{'P', 38}, {'P', 15}, 0},
}};

// Places 1-4 of groups A-D, one group winner per quarter; A1 and B1 meet only in the final.
constexpr std::array<StartSpec, 16> kStarts{{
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
