#include "knockout/engine/ko16_layout.h"

#include <array>

namespace knockout::engine {

namespace {

// Players never cross from one half to the other; each half numbers its players from its own
// base (1-16 and 49-64 within the discipline).
constexpr std::array<PartitionSpec, 2> kHalves{{
    {"H", 'H', "", 1, 0, 0, 0},
    {"D", 'D', "", 49, 48, 0, 0},
}};

// The losers' draw has no players of its own: the first-round losers of the main draw enter it
// on the winner side of its first level.
constexpr std::array kSBlockedPlayers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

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

// `Verl` stays 0 in this table: the routes live in the layout only.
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

// Seed position k is R(2k-1); which qualifier takes it the seeding table decides by the
// number of groups.
constexpr auto kStarts = seedPositions<16>();

constexpr Rules kRules{
    .winningGames = 0,
    .callRequired = false,
    .scheduleMax = 24,
    .takeBackKeepsPlan = false,
    .clearR1OnResult = true,
    .autoByesFirstRound = true,
    .autoByesAfterResult = true,
    .startLetters = "R",
    .moves = MoveScope::WithinPartition,
    .verlHoldsRoutes = false,
    .lastRowSkpOverride = 0,
};

const SystemLayout kKo16{
    System::Ko16, "KO_Hpt_Tro", FieldSet::MainConsolation,
    48,           kHalves,      kDraws,
    kRoutes,      kStarts,      kRules,
    {},           true,
};

}  // namespace

const SystemLayout& ko16System() {
    return kKo16;
}

}  // namespace knockout::engine
