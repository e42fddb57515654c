#pragma once

#include <array>

#include "knockout/engine/system_layout.h"

// The draws that Top24 variant B and the sixteen-player main and consolation table share, half
// by half: a main draw of sixteen, a losers' draw fed by its first-round losers, and the
// placement draws. The byes of later rounds are written for exactly these slots.
namespace knockout::engine::sixteen {

inline constexpr std::array<PartitionDef, 2> kHalves{{
    {"H", 'H', "", 1, 0, 0, 0},
    {"D", 'D', "", 49, 48, 0, 0},
}};

// The consolation draw has no players of its own: its first matches are played between the
// main draw's first-round losers in the winner slots S2, S6, ..., S30.
inline constexpr std::array kSBlockedPlayers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// `D_3` 3 and 6 are not used; 7-10 decide places 3/4, 11/12, 7/8 and 15/16.
inline constexpr std::array<DrawDef, 8> kDraws{{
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
inline constexpr std::array<RouteDef, 24> kRoutes{{
    {{'R', 2}, {'S', 2}, 0},   {{'R', 6}, {'S', 6}, 0},   {{'R', 10}, {'S', 10}, 0},
    {{'R', 14}, {'S', 14}, 0}, {{'R', 18}, {'S', 18}, 0}, {{'R', 22}, {'S', 22}, 0},
    {{'R', 26}, {'S', 26}, 0}, {{'R', 30}, {'S', 30}, 0}, {{'R', 4}, {'P', 25}, 0},
    {{'R', 12}, {'P', 27}, 0}, {{'R', 20}, {'P', 29}, 0}, {{'R', 28}, {'P', 31}, 0},
    {{'R', 8}, {'P', 1}, 0},   {{'R', 24}, {'P', 3}, 0},  {{'S', 4}, {'P', 33}, 0},
    {{'S', 12}, {'P', 35}, 0}, {{'S', 20}, {'P', 37}, 0}, {{'S', 28}, {'P', 39}, 0},
    {{'S', 8}, {'P', 5}, 0},   {{'S', 24}, {'P', 7}, 0},  {{'P', 26}, {'P', 9}, 0},
    {{'P', 30}, {'P', 11}, 0}, {{'P', 34}, {'P', 13}, 0}, {{'P', 38}, {'P', 15}, 0},
}};

}  // namespace knockout::engine::sixteen
