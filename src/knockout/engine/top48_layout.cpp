#include "knockout/engine/top48_layout.h"

#include <array>

namespace knockout::engine {

namespace {

constexpr std::array<PartitionDef, 4> kParts{{
    {"H/ob", 'H', "ob", 1, 0, 0, 0},
    {"H/un", 'H', "un", 81, 80, 24, 3},
    {"D/ob", 'D', "ob", 161, 160, 0, 0},
    {"D/un", 'D', "un", 241, 240, 24, 3},
}};

// The S and F draws have subtrees without players of their own; entry slots above them take
// losers of the earlier draw.
constexpr std::array kSBlockedPlayers{3, 4, 5, 6, 11, 12, 13, 14};
constexpr std::array kFBlockedPlayers{3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                      19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::array kFBlockedWinners{5, 7, 9, 11, 21, 23, 25, 27};

constexpr std::array<DrawDef, 12> kDraws{{
    {1, 'R', 8, 1, 0, 1, {}, {}},
    {2, 'S', 16, 9, 0, 5, kSBlockedPlayers, {}},
    {3, 'F', 32, 25, 0, 9, kFBlockedPlayers, kFBlockedWinners},
    {4, 'P', 4, 57, 24, 13, {}, {}},
    {5, 'P', 4, 61, 32, 17, {}, {}},
    {6, 'P', 4, 65, 40, 21, {}, {}},
    {7, 'P', 2, 69, 0, 3, {}, {}},
    {8, 'P', 2, 71, 4, 7, {}, {}},
    {9, 'P', 2, 73, 8, 11, {}, {}},
    {10, 'P', 2, 75, 12, 15, {}, {}},
    {11, 'P', 2, 77, 16, 19, {}, {}},
    {12, 'P', 2, 79, 20, 23, {}, {}},
}};

// `Verl`: the target's position in the next larger draw (S or F, winner side) or, from 57 on,
// the target's row in the part (P, player side).
constexpr std::array<RouteDef, 36> kRoutes{{
    {{'R', 2}, {'S', 22}, 11},  {{'R', 6}, {'S', 26}, 13},  {{'R', 10}, {'S', 6}, 3},
    {{'R', 14}, {'S', 10}, 5},  {{'R', 4}, {'P', 1}, 69},   {{'R', 12}, {'P', 3}, 70},
    {{'S', 2}, {'F', 38}, 19},  {{'S', 14}, {'F', 58}, 29}, {{'S', 18}, {'F', 6}, 3},
    {{'S', 30}, {'F', 26}, 13}, {{'S', 4}, {'F', 52}, 26},  {{'S', 12}, {'F', 44}, 22},
    {{'S', 20}, {'F', 20}, 10}, {{'S', 28}, {'F', 12}, 6},  {{'S', 8}, {'P', 5}, 71},
    {{'S', 24}, {'P', 7}, 72},  {{'F', 2}, {'P', 41}, 65},  {{'F', 30}, {'P', 43}, 66},
    {{'F', 34}, {'P', 45}, 67}, {{'F', 62}, {'P', 47}, 68}, {{'F', 4}, {'P', 33}, 61},
    {{'F', 28}, {'P', 35}, 62}, {{'F', 36}, {'P', 37}, 63}, {{'F', 60}, {'P', 39}, 64},
    {{'F', 8}, {'P', 25}, 57},  {{'F', 24}, {'P', 27}, 58}, {{'F', 40}, {'P', 29}, 59},
    {{'F', 56}, {'P', 31}, 60}, {{'F', 16}, {'P', 9}, 73},  {{'F', 48}, {'P', 11}, 74},
    {{'P', 26}, {'P', 13}, 75}, {{'P', 30}, {'P', 15}, 76}, {{'P', 34}, {'P', 17}, 77},
    {{'P', 38}, {'P', 19}, 78}, {{'P', 42}, {'P', 21}, 79}, {{'P', 46}, {'P', 23}, 80},
}};

// Group places 1, 2 and 3 (lower half 4, 5, 6) start in the R, S and F draws; the first rounds
// pair A-H, E-D, C-F and G-B.
constexpr std::array<StartDef, 24> kStarts{{
    {{'R', 1}, 'A', 1},  {{'R', 3}, 'H', 1},  {{'R', 5}, 'E', 1},  {{'R', 7}, 'D', 1},
    {{'R', 9}, 'C', 1},  {{'R', 11}, 'F', 1}, {{'R', 13}, 'G', 1}, {{'R', 15}, 'B', 1},
    {{'S', 1}, 'A', 2},  {{'S', 3}, 'H', 2},  {{'S', 13}, 'E', 2}, {{'S', 15}, 'D', 2},
    {{'S', 17}, 'C', 2}, {{'S', 19}, 'F', 2}, {{'S', 29}, 'G', 2}, {{'S', 31}, 'B', 2},
    {{'F', 1}, 'A', 3},  {{'F', 3}, 'H', 3},  {{'F', 29}, 'E', 3}, {{'F', 31}, 'D', 3},
    {{'F', 33}, 'C', 3}, {{'F', 35}, 'F', 3}, {{'F', 61}, 'G', 3}, {{'F', 63}, 'B', 3},
}};

constexpr Rules kRules{
    .winningGames = 3,
    .callRequired = true,
    .scheduleMax = 24,
    .takeBackKeepsPlan = true,
    .clearR1OnResult = false,
    .autoByesFirstRound = false,
    .autoByesAfterResult = false,
    .startLetters = "RSF",
    .moves = MoveScope::WithinPartition,
    .verlHoldsRoutes = true,
    .lastRowSkpOverride = 0,
};

const SystemLayout kTop48{
    System::Top48, "Top48", FieldSet::Top48, 80, kParts, kDraws, kRoutes, kStarts, kRules,
};

}  // namespace

const SystemLayout& top48System() {
    return kTop48;
}

}  // namespace knockout::engine
