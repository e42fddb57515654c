#include "knockout/engine/ko8_layout.h"

#include <array>

namespace knockout::engine {

namespace {

// Each half numbers its players from its own base (1-8 and 17-24 within the discipline). The
// consolation half plays places 1-8 too; only its certificates count them on as 9-16.
constexpr std::array<PartitionDef, 2> kHalves{{
    {"H", 'H', "", 1, 0, 0, 0},
    {"D", 'D', "", 17, 16, 0, 0},
}};

// No slot is blocked.
constexpr std::array<DrawDef, 4> kDraws{{
    {1, 'R', 8, 1, 0, 1, {}, {}},
    {4, 'P', 4, 9, 8, 5, {}, {}},
    {7, 'P', 2, 13, 0, 3, {}, {}},
    {8, 'P', 2, 15, 4, 7, {}, {}},
}};

// `Verl` stays 0 in this table: the routes live in the layout only.
constexpr std::array<RouteDef, 8> kRoutes{{
    {{'R', 2}, {'P', 9}, 0},
    {{'R', 6}, {'P', 11}, 0},
    {{'R', 10}, {'P', 13}, 0},
    {{'R', 14}, {'P', 15}, 0},
    {{'R', 4}, {'P', 1}, 0},
    {{'R', 12}, {'P', 3}, 0},
    {{'P', 10}, {'P', 5}, 0},
    {{'P', 14}, {'P', 7}, 0},
}};

// Seed position k is R(2k-1); which qualifier takes it the seeding table decides by the
// number of groups.
constexpr auto kStarts = seedPositions<8>();

// Hand calls only; moves may cross from one half to the other. The table has always held -4
// as `Skp` of the draw's last row (a value nothing reads), so the builder writes it.
constexpr Rules kRules{
    .winningGames = 0,
    .callRequired = false,
    .scheduleMax = 0,
    .takeBackKeepsPlan = false,
    .clearR1OnResult = true,
    .autoByesFirstRound = true,
    .autoByesAfterResult = false,
    .startLetters = "R",
    .moves = MoveScope::MainAndConsolation,
    .verlHoldsRoutes = false,
    .lastRowSkpOverride = -4,
};

const SystemLayout kKo8{
    System::Ko8, kKoHpt8Tro8, FieldSet::MainConsolation,
    16,          kHalves,     kDraws,
    kRoutes,     kStarts,     kRules,
    {},          true,
};

}  // namespace

const SystemLayout& ko8System() {
    return kKo8;
}

}  // namespace knockout::engine
