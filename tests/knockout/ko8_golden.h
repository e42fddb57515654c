#pragma once

#include "main_consolation_golden.h"

// One half of an eight-player discipline, transcribed from the layout tables (rows of the
// blocks, final slots, the slot table's partners, winners and loser routes, result labels), not
// computed: a slip on either side shows. Row 8 keeps the table's `Skp` -4.
namespace ko8_golden {

using namespace main_consolation_golden;

// clang-format off
inline constexpr Row kHalf[16] = {
    // block 1: the draw of eight
    { 1, 1, 1, "R1",  "R2",   1, 1, 0, 0, "g+"},
    { 2, 1, 2, "R3",  "R4",   2, 2, 0, 0, "g+"},
    { 3, 1, 3, "R5",  "R6",  -1, 1, 0, 0, "g+"},
    { 4, 1, 4, "R7",  "R8",   4, 3, 0, 1, "ge"},
    { 5, 1, 5, "R9",  "R10",  1, 1, 0, 0, "g+"},
    { 6, 1, 6, "R11", "R12", -2, 2, 0, 0, "g+"},
    { 7, 1, 7, "R13", "R14", -1, 1, 0, 0, "g+"},
    { 8, 1, 8, "R15", "",    -4, 4, 0, 0, "g+"},
    // block 4: placement draw for 5-8
    { 9, 4, 1, "P9",  "P10",  1, 1, 0, 0, "g+"},
    {10, 4, 2, "P11", "P12",  2, 2, 0, 5, "ge"},
    {11, 4, 3, "P13", "P14", -1, 1, 0, 0, "g+"},
    {12, 4, 4, "P15", "",     4, 3, 0, 0, "g+"},
    // blocks 7 and 8: placement finals 3/4 and 7/8
    {13, 7, 1, "P1",  "P2",   1, 1, 0, 3, "ge"},
    {14, 7, 2, "P3",  "",     2, 2, 0, 0, "g+"},
    {15, 8, 1, "P5",  "P6",   1, 1, 0, 7, "ge"},
    {16, 8, 2, "P7",  "",     2, 2, 0, 0, "g+"},
};

inline constexpr Route kRoutes[8] = {
    {"R2", "P9"}, {"R6", "P11"}, {"R10", "P13"}, {"R14", "P15"},
    {"R4", "P1"}, {"R12", "P3"}, {"P10", "P5"},  {"P14", "P7"},
};

inline constexpr Match kMatches[12] = {
    {"R1",  "R3",  "R2",   1, "P9"},  {"R5",  "R7",  "R6",   3, "P11"},
    {"R9",  "R11", "R10",  5, "P13"}, {"R13", "R15", "R14",  7, "P15"},
    {"R2",  "R6",  "R4",   2, "P1"},  {"R10", "R14", "R12",  6, "P3"},
    {"R4",  "R12", "R8",   4, ""},
    {"P9",  "P11", "P10",  9, "P5"},  {"P13", "P15", "P14", 11, "P7"},
    {"P10", "P14", "P12", 10, ""},
    {"P1",  "P3",  "P2",  13, ""},    {"P5",  "P7",  "P6",  15, ""},
};
// clang-format on

}  // namespace ko8_golden
