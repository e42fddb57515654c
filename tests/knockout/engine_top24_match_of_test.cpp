#include <gtest/gtest.h>

#include <set>
#include <string>

#include "knockout/engine/match_of.h"
#include "top24_systems.h"

using namespace knockout::engine;
using bracket_golden::slot;
using top24_systems::kBoth;

namespace {

// Every transcribed match is found from both of its participants, with its row, winner slot
// and loser route; the layout has no route the transcription lacks.
TEST(EngineTop24MatchOf, EveryMatchAsTranscribed) {
    for (const auto& s : kBoth) {
        const SystemLayout& L = s.layout();
        std::set<std::string> routed;
        for (const auto& g : s.matches) {
            for (const char* from : {g.upper, g.lower}) {
                SCOPED_TRACE(testing::Message() << s.name << " " << from);
                const auto m = matchOf(L, slot(from));
                ASSERT_TRUE(m);
                EXPECT_EQ(m->upper, slot(g.upper));
                EXPECT_EQ(m->lower, slot(g.lower));
                EXPECT_EQ(m->matchRow(), g.matchRow);
                EXPECT_EQ(m->winner, slot(g.winner));
                if (*g.loserTo) {
                    ASSERT_TRUE(m->route);
                    EXPECT_EQ(m->route->from, m->winner);
                    EXPECT_EQ(m->route->to, slot(g.loserTo));
                } else {
                    EXPECT_FALSE(m->route);
                }
            }
            if (*g.loserTo) routed.insert(slot(g.winner).padded());
        }
        EXPECT_EQ(L.routes.size(), routed.size()) << s.name;
        for (const RouteDef& r : L.routes)
            EXPECT_TRUE(routed.count(r.from.padded())) << s.name << " " << r.from.padded();
    }
}

// Slots whose match is easy to get wrong (a lower winner slot, a last row, an entry slot, the
// finalists of a draw), with the rows of both participants.
TEST(EngineTop24MatchOf, WorkedExamples) {
    struct Case {
        const SystemLayout& (*layout)();
        const char* slot;
        int upperRow, lowerRow, matchRow;
        const char* upper;
        const char* winner;
    };
    const Case cases[] = {
        // variant B: from winner slot R12 the match row is R8's, the partner R4 the upper side
        {top24bSystem, "R12", 2, 6, 4, "R4", "R8"},
        // variant B: player slot P31 pairs rows 35/36, recorded in row 35 (P30)
        {top24bSystem, "P31", 35, 36, 35, "P29", "P30"},
        {top24bSystem, "R1", 1, 2, 1, "R1", "R2"},
        {top24bSystem, "P25", 33, 34, 33, "P25", "P26"},
        // variant A: S6 meets S2 for S4; the finalists of S16 and of P28
        {top24aSystem, "S6", 9, 11, 10, "S2", "S4"},
        {top24aSystem, "S2", 9, 11, 10, "S2", "S4"},
        {top24aSystem, "S24", 12, 20, 16, "S8", "S16"},
        {top24aSystem, "P30", 41, 43, 42, "P26", "P28"},
        {top24aSystem, "P1", 53, 54, 53, "P1", "P2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto m = matchOf(c.layout(), slot(c.slot));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->upperRow(), c.upperRow);
        EXPECT_EQ(m->lowerRow(), c.lowerRow);
        EXPECT_EQ(m->matchRow(), c.matchRow);
        EXPECT_EQ(m->upper, slot(c.upper));
        EXPECT_EQ(m->winner, slot(c.winner));
    }
}

// Finals, blocked slots and names the layout lacks lead to no match.
TEST(EngineTop24MatchOf, FinalsBlockedAndUnknownSlotsHaveNoMatch) {
    for (const char* s : {"R8", "S16", "F16", "P2", "P10", "P14", "P28", "P36", "P44", "S5", "S27",
                          "F9", "F25", "R16", "F32", "P24", "P48", "X1"})
        EXPECT_FALSE(matchOf(top24aSystem(), slot(s))) << "A " << s;
    for (const char* s : {"R16", "S16", "P2", "P6", "P10", "P14", "P28", "P36", "S1", "S3", "S31",
                          "R32", "F1", "P17", "P41"})
        EXPECT_FALSE(matchOf(top24bSystem(), slot(s))) << "B " << s;
}

}  // namespace
