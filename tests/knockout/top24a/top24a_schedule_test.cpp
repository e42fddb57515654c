/*
 * Checks the schedule rules without any window: which rows each round holds, what the automatic
 * plan enters and which matches it leaves alone. A request goes through top24aAutomaticPlan, and
 * applyAutomaticPlan writes the result into the bench's bracket, from which the tests read it
 * back. Its return value tells whether anything was pending and picks the notice. Records count
 * from 1 and bracket rows from 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "knockout/top24a/top24a_schedule.h"
#include "top24a_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::top24a::AutoScheduleRequest;

namespace {

// The four rounds hold each of the 44 matches of a sex once, and every one is a match row.
TEST(Top24aSchedule, RoundsHoldEveryMatchOnce) {
    Top24aBench b;
    std::set<int> matchRows, scheduled;
    for (const engine::MatchRef& m : b.engine->matches(b.part("H")))
        matchRows.insert(m.match.matchRow());
    for (int r = 1; r <= top24a::kScheduleRounds; ++r)
        for (int row : top24a::scheduleRoundRows(r))
            EXPECT_TRUE(scheduled.insert(row).second) << row;
    EXPECT_EQ(scheduled, matchRows);
}

// The values are given as stored: the table right-aligned in two characters, the time as four
// digits without a colon.
struct Slot {
    int record;
    const char* table;
    const char* time;
};

// The two ways the sexes share the tables, read back from the written table.
TEST(Top24aSchedule, AutomaticPlanWritesTablesAndTimes) {
    struct Case {
        const char* name;
        AutoScheduleRequest request;
        std::vector<Slot> expected;
    };
    // The request holds the start, the minutes per match, women first and simultaneous play.
    // Played together, the women's tables follow the men's: 13 to 24 in round 1, but 9 to 16 in
    // round 4 with its eight pairs. Hours run on past midnight: men's round 4 comes six steps
    // after 23:30, and 6 x 25 = 150 minutes give "2600".
    const Case cases[] = {
        {"women first, separately",
         {QStringLiteral("10:00"), 15, true, false},
         {{65, " 1", "1000"},
          {103, "12", "1000"},
          {1, " 1", "1015"},
          {39, "12", "1015"},
          {66, " 1", "1030"},
          {2, " 1", "1045"},
          {68, " 1", "1100"},
          {80, " 1", "1130"},
          {125, " 8", "1130"},
          {61, " 8", "1145"}}},
        {"men first, simultaneously",
         {QStringLiteral("09:50"), 20, false, true},
         {{1, " 1", "0950"},
          {65, "13", "0950"},
          {103, "24", "0950"},
          {2, " 1", "1010"},
          {115, "24", "1010"},
          {16, " 1", "1050"},
          {61, " 8", "1050"},
          {80, " 9", "1050"},
          {125, "16", "1050"}}},
        {"past midnight", {QStringLiteral("23:30"), 25, false, false}, {{61, " 8", "2600"}}},
    };
    for (const Case& c : cases) {
        // A new bench for each case keeps the plan of one from satisfying the next.
        Top24aBench b;
        EXPECT_TRUE(top24a::applyAutomaticPlan(b.bracket, top24a::top24aAutomaticPlan(c.request)));
        for (const Slot& s : c.expected) {
            EXPECT_EQ(b.bracket.text(s.record - 1, "T_1"), QString::fromLatin1(s.table))
                << c.name << " record " << s.record;
            EXPECT_EQ(b.bracket.text(s.record - 1, "Z_1"), QString::fromLatin1(s.time))
                << c.name << " record " << s.record;
        }
        // The rows that hold no match keep their blank plan.
        for (int r : {8, 24, 40, 72, 88, 104}) {
            EXPECT_EQ(b.bracket.trimmed(r - 1, "T_1"), QString()) << c.name << " record " << r;
            EXPECT_EQ(b.bracket.trimmed(r - 1, "Z_1"), QString()) << c.name << " record " << r;
        }
    }
}

// Called and decided matches keep what their call wrote; with nothing pending nothing is
// written and the notice says the tournament is over.
TEST(Top24aSchedule, CalledAndDecidedMatchesKeepTheirPlan) {
    Top24aBench b;
    b.seedAll("H");
    b.play("R1", 7, engine::Winner::A, "H");
    b.callHand("R5", 9, "H");
    // The times are read before the plan runs, because the call wrote them and the test cannot
    // name them in advance.
    const QString decidedTime = b.bracket.text(0, "Z_1");
    const QString calledTime = b.bracket.text(2, "Z_1");
    const AutoScheduleRequest r{QStringLiteral("10:00"), 15, false, false};
    EXPECT_TRUE(top24a::applyAutomaticPlan(b.bracket, top24a::top24aAutomaticPlan(r)));
    EXPECT_EQ(b.bracket.text(0, "T_1"), QStringLiteral(" 7"));
    EXPECT_EQ(b.bracket.text(0, "Z_1"), decidedTime);
    EXPECT_EQ(b.bracket.text(2, "T_1"), QStringLiteral(" 9"));
    EXPECT_EQ(b.bracket.text(2, "Z_1"), calledTime);
    // The third pair gets table 3 although the first two were skipped: the table follows the
    // pair's place in the round and does not close up.
    EXPECT_EQ(b.bracket.text(4, "T_1"), QStringLiteral(" 3"));

    // Fills the rows of both sexes, since a single pending match would make the result true.
    for (int row = 0; row < b.bracket.recordCount(); ++row)
        b.bracket.setText(row, "Gew", QStringLiteral("X"));
    EXPECT_FALSE(top24a::applyAutomaticPlan(b.bracket, top24a::top24aAutomaticPlan(r)));
    EXPECT_EQ(top24a::automaticScheduleNotice(false),
              QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"));
    EXPECT_EQ(top24a::automaticScheduleNotice(true), QStringLiteral("Zeitplan eingetragen !"));
}

}  // namespace
