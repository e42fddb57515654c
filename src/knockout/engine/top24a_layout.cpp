#include "knockout/engine/top24a_layout.h"

#include <array>

namespace knockout::engine {

namespace {

constexpr std::array<PartitionDef, 2> kParts{{
    {"H", 'H', "", 1, 0, 0, 0},
    {"D", 'D', "", 65, 64, 0, 0},
}};

// S and F use eight of their sixteen first-round slots; the winner slots above the unused ones
// are the entries for the losers of the draw before.
constexpr std::array kSFBlockedPlayers{3, 4, 5, 6, 11, 12, 13, 14};

// The two-player draws of `D_3` 9 and 10 decide places 15/16 and 11/12, in that order.
constexpr std::array<DrawDef, 12> kDraws{{
    {1, 'R', 8, 1, 0, 1, {}, {}},
    {2, 'S', 16, 9, 0, 5, kSFBlockedPlayers, {}},
    {3, 'F', 16, 25, 0, 13, kSFBlockedPlayers, {}},
    {4, 'P', 4, 41, 24, 9, {}, {}},
    {5, 'P', 4, 45, 32, 17, {}, {}},
    {6, 'P', 4, 49, 40, 21, {}, {}},
    {7, 'P', 2, 53, 0, 3, {}, {}},
    {8, 'P', 2, 55, 4, 7, {}, {}},
    {9, 'P', 2, 57, 8, 15, {}, {}},
    {10, 'P', 2, 59, 12, 11, {}, {}},
    {11, 'P', 2, 61, 16, 19, {}, {}},
    {12, 'P', 2, 63, 20, 23, {}, {}},
}};

// `Verl` keeps none of these: the table carries its own construction marks.
constexpr std::array<RouteDef, 32> kRoutes{{
    {{'R', 2}, {'S', 22}, 0},  {{'R', 6}, {'S', 6}, 0},   {{'R', 10}, {'S', 10}, 0},
    {{'R', 14}, {'S', 26}, 0}, {{'R', 4}, {'P', 1}, 0},   {{'R', 12}, {'P', 3}, 0},
    {{'S', 2}, {'F', 26}, 0},  {{'S', 14}, {'F', 22}, 0}, {{'S', 18}, {'F', 10}, 0},
    {{'S', 30}, {'F', 6}, 0},  {{'S', 4}, {'P', 25}, 0},  {{'S', 12}, {'P', 29}, 0},
    {{'S', 20}, {'P', 27}, 0}, {{'S', 28}, {'P', 31}, 0}, {{'S', 8}, {'P', 5}, 0},
    {{'S', 24}, {'P', 7}, 0},  {{'F', 2}, {'P', 41}, 0},  {{'F', 14}, {'P', 45}, 0},
    {{'F', 18}, {'P', 43}, 0}, {{'F', 30}, {'P', 47}, 0}, {{'F', 4}, {'P', 33}, 0},
    {{'F', 12}, {'P', 35}, 0}, {{'F', 20}, {'P', 37}, 0}, {{'F', 28}, {'P', 39}, 0},
    {{'F', 8}, {'P', 9}, 0},   {{'F', 24}, {'P', 11}, 0}, {{'P', 26}, {'P', 13}, 0},
    {{'P', 30}, {'P', 15}, 0}, {{'P', 34}, {'P', 17}, 0}, {{'P', 38}, {'P', 19}, 0},
    {{'P', 42}, {'P', 21}, 0}, {{'P', 46}, {'P', 23}, 0},
}};

// Written as the table has always carried them; they do not follow the routes above.
constexpr std::array<VerlMark, 29> kVerlMarks{{
    {1, 1, 11},  {1, 2, 53},  {1, 3, 13},  {1, 5, 3},   {1, 6, 54},  {1, 7, 5},
    {2, 1, 19},  {2, 2, 26},  {2, 4, 55},  {2, 6, 22},  {2, 7, 29},  {2, 9, 3},
    {2, 10, 10}, {2, 12, 56}, {2, 14, 6},  {2, 15, 13}, {3, 1, 49},  {3, 2, 45},
    {3, 4, 41},  {3, 8, 57},  {3, 12, 42}, {3, 14, 46}, {3, 15, 50}, {4, 1, 59},
    {4, 3, 60},  {5, 1, 61},  {5, 3, 62},  {6, 1, 63},  {6, 3, 64},
}};

// Places 1-2 of groups A-D start in R, 3-4 in S, 5-6 in F; no first round joins two players of
// one group.
constexpr std::array<StartDef, 24> kStarts{{
    {{'R', 1}, 'A', 1},  {{'R', 3}, 'D', 2},  {{'R', 5}, 'B', 2},  {{'R', 7}, 'C', 1},
    {{'R', 9}, 'D', 1},  {{'R', 11}, 'C', 2}, {{'R', 13}, 'A', 2}, {{'R', 15}, 'B', 1},
    {{'S', 1}, 'A', 3},  {{'S', 3}, 'B', 4},  {{'S', 13}, 'D', 4}, {{'S', 15}, 'B', 3},
    {{'S', 17}, 'C', 3}, {{'S', 19}, 'A', 4}, {{'S', 29}, 'C', 4}, {{'S', 31}, 'D', 3},
    {{'F', 1}, 'A', 5},  {{'F', 3}, 'B', 6},  {{'F', 13}, 'C', 6}, {{'F', 15}, 'B', 5},
    {{'F', 17}, 'C', 5}, {{'F', 19}, 'D', 6}, {{'F', 29}, 'A', 6}, {{'F', 31}, 'D', 5},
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
    .verlHoldsRoutes = false,
    .lastRowSkpOverride = 0,
};

const SystemLayout kTop24a{
    .system = System::Top24A,
    .table = "Top24a_KO",
    .fields = FieldSet::Top24,
    .partitionRows = 64,
    .partitions = kParts,
    .draws = kDraws,
    .routes = kRoutes,
    .starts = kStarts,
    .rules = kRules,
    .verlMarks = kVerlMarks,
};

}  // namespace

const SystemLayout& top24aSystem() {
    return kTop24a;
}

}  // namespace knockout::engine
