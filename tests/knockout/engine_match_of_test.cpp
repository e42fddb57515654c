/*
 * Checks on the Top48 layout how matchOf gets from a slot to its match. A table of known matches
 * gives the expected pair, rows, winner slot and loser route, asked from an upper or a lower slot;
 * a second test lists slots for which no match may be found.
 */
#include <gtest/gtest.h>

#include "knockout/engine/match_of.h"
#include "knockout/engine/top48_layout.h"

using namespace knockout::engine;

namespace {

struct Case {
    const char* slot;
    const char* upper;
    const char* lower;
    // The match row is the row of the winner slot, midway between the participants in later
    // rounds: rows 2 and 6 meet in row 4. In a first round it equals the upper row, as with rows 5
    // and 6.
    int upperRow, lowerRow, matchRow;
    const char* winner;
    const char* loserTo;  // "" for a final
};

// Rows counted within a Top48 part, from the slot and match tables of the layout.
constexpr Case kCases[] = {
    {"S13", "S13", "S15", 15, 16, 15, "S14", "F58"},
    {"S15", "S13", "S15", 15, 16, 15, "S14", "F58"},
    {"S6", "S2", "S6", 9, 11, 10, "S4", "F52"},
    {"R9", "R9", "R11", 5, 6, 5, "R10", "S6"},
    {"R11", "R9", "R11", 5, 6, 5, "R10", "S6"},
    {"R2", "R2", "R6", 1, 3, 2, "R4", "P1"},
    {"R12", "R4", "R12", 2, 6, 4, "R8", ""},
    {"F6", "F2", "F6", 25, 27, 26, "F4", "P33"},
    {"F12", "F4", "F12", 26, 30, 28, "F8", "P25"},
    {"F48", "F16", "F48", 32, 48, 40, "F32", ""},
    {"P25", "P25", "P27", 57, 58, 57, "P26", "P13"},
    {"P30", "P26", "P30", 57, 59, 58, "P28", ""},
    {"P13", "P13", "P15", 75, 76, 75, "P14", ""},
    {"P3", "P1", "P3", 69, 70, 69, "P2", ""},
};

TEST(EngineMatchOf, Top48SlotsFindTheirMatch) {
    const SystemLayout& L = top48System();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.slot);
        const auto m = matchOf(L, *SlotName::parse(c.slot));
        // Has to hold before m is dereferenced below.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->upper, *SlotName::parse(c.upper));
        EXPECT_EQ(m->lower, *SlotName::parse(c.lower));
        EXPECT_EQ(m->upperRow(), c.upperRow);
        EXPECT_EQ(m->lowerRow(), c.lowerRow);
        EXPECT_EQ(m->matchRow(), c.matchRow);
        EXPECT_EQ(m->winner, *SlotName::parse(c.winner));
        if (*c.loserTo) {
            ASSERT_TRUE(m->route);
            EXPECT_EQ(m->route->to, *SlotName::parse(c.loserTo));
        } else {
            EXPECT_FALSE(m->route);
        }
    }
}

TEST(EngineMatchOf, FinalsBlockedAndUnknownSlotsHaveNoMatch) {
    const SystemLayout& L = top48System();
    // R8, F32, P2 and P28 are winner slots of finals in the table above, so no match follows them.
    for (const char* s :
         {"R8", "S16", "F32", "P2", "P18", "P22", "P28", "S5", "F10", "F27", "R16", "P24", "X1"})
        EXPECT_FALSE(matchOf(L, *SlotName::parse(s))) << s;
}

}  // namespace
