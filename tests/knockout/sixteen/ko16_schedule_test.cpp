// The schedule of the sixteen-player draws: the automatic plan of both draws from a start and a
// time per match, and what it and the round panel write into the open matches.
#include <gtest/gtest.h>

#include "knockout/sixteen/ko16_schedule.h"
#include "ko16_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using sixteen::Ko16AutoRequest;

namespace {

// The time of the first match of round r of a draw, and the table of its first match.
struct RoundStart {
    QString time, table;
};
RoundStart roundStart(const std::vector<sixteen::Ko16PlannedMatch>& plan, bool consolation,
                      int round) {
    const int firstRow = sixteen::ko16RoundRows(round)[0];
    for (const auto& m : plan)
        if (m.consolation == consolation && m.position == firstRow) return {m.time, m.table};
    return {};
}

TEST(Ko16Schedule, AutomaticTimesAndTablesOfBothDraws) {
    struct Case {
        const char* what;
        Ko16AutoRequest request;
        std::array<const char*, 4> mainTimes, consolationTimes;
        const char* mainTable;
        const char* consolationTable;
    };
    const Case cases[] = {
        {"separate, main first",
         {QStringLiteral("09:00"), QStringLiteral("25"), false, false},
         {"0900", "0950", "1040", "1130"},
         {"0925", "1015", "1105", "1155"},
         " 1",
         " 1"},
        {"simultaneous past midnight",
         {QStringLiteral("23:30"), QStringLiteral("20"), false, true},
         {"2330", "2350", "2410", "2430"},
         {"2330", "2350", "2410", "2430"},
         " 1",
         " 9"},
        {"simultaneous, consolation first",
         {QStringLiteral("10:00"), QStringLiteral("30"), true, true},
         {"1000", "1030", "1100", "1130"},
         {"1000", "1030", "1100", "1130"},
         " 9",
         " 1"},
        {"no duration",
         {QStringLiteral("14:15"), QStringLiteral("  "), false, false},
         {"1415", "1415", "1415", "1415"},
         {"1415", "1415", "1415", "1415"},
         " 1",
         " 1"},
        {"no start",
         {QStringLiteral("  :  "), QStringLiteral("10"), false, true},
         {"    ", "0010", "0020", "0030"},
         {"    ", "0010", "0020", "0030"},
         " 1",
         " 9"},
        {"start as typed",
         {QStringLiteral("07:75"), QStringLiteral("10"), false, false},
         {"0775", "0835", "0855", "0915"},
         {"0825", "0845", "0905", "0925"},
         " 1",
         " 1"},
        // Hours of three digits do not fit the four characters: no time rather than a wrong one.
        {"beyond 99 hours",
         {QStringLiteral("99:00"), QStringLiteral("90"), false, true},
         {"9900", "    ", "    ", "    "},
         {"9900", "    ", "    ", "    "},
         " 1",
         " 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = sixteen::ko16AutomaticPlan(c.request);
        EXPECT_EQ(plan.size(), 64u);
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(roundStart(plan, false, r).time, QString::fromLatin1(c.mainTimes[r - 1]));
            EXPECT_EQ(roundStart(plan, true, r).time,
                      QString::fromLatin1(c.consolationTimes[r - 1]));
            EXPECT_EQ(roundStart(plan, false, r).table, QString::fromLatin1(c.mainTable));
            EXPECT_EQ(roundStart(plan, true, r).table, QString::fromLatin1(c.consolationTable));
        }
    }
}

// Matches called or decided keep their rows, and the others keep their table numbers.
TEST(Ko16Schedule, CalledAndDecidedMatchesAreSkippedWithoutMovingTheTables) {
    Ko16Bench b(7);
    b.seedAll("H");
    b.callHand("R9", 20, "H");          // match 3 of round 1
    b.play("R17", 21, Winner::A, "H");  // match 5
    const Ko16AutoRequest req{QStringLiteral("09:00"), QStringLiteral("20"), false, true};
    const int written = sixteen::applyKo16Plan(b.bracket, 7, sixteen::ko16AutomaticPlan(req));
    EXPECT_EQ(written, 62);
    struct Case {
        const char* slot;  // the winner slot of the match
        const char* table;
    };
    for (const Case& c : {Case{"R2", " 1"},
                          {"R6", " 2"},
                          {"R14", " 4"},
                          {"R22", " 6"},
                          {"R26", " 7"},
                          {"R30", " 8"}}) {
        SCOPED_TRACE(c.slot);
        const int row = b.part("H").tableRow(b.layout.locate(slot(c.slot))->row());
        EXPECT_EQ(b.bracket.text(row, "T_1"), QString::fromLatin1(c.table));
        EXPECT_EQ(b.bracket.text(row, "Z_1"), QStringLiteral("0900"));
    }
    EXPECT_EQ(b.text("R9", "T_1", "H"), QStringLiteral("20"));  // the table of the call
    EXPECT_EQ(b.text("R17", "T_1", "H"), QStringLiteral("21"));

    // The round panel shows the six open matches and saves only into matches still open.
    sixteen::Ko16Round round = sixteen::loadKo16Round(b.bracket, b.part("H"), 1);
    EXPECT_FALSE(round[2].shown);
    EXPECT_FALSE(round[4].shown);
    EXPECT_TRUE(round[0].shown);
    EXPECT_EQ(round[0].table, QStringLiteral(" 1"));
    for (auto& e : round) e = {QStringLiteral("12"), QStringLiteral("1130"), e.shown};
    b.callHand("R1", 5, "H");  // called while the round was shown
    EXPECT_EQ(sixteen::saveKo16Round(b.bracket, b.part("H"), 1, round), 5);
    EXPECT_EQ(b.text("R5", "T_1", "H"), QStringLiteral("12"));
    EXPECT_EQ(b.text("R5", "Z_1", "H"), QStringLiteral("1130"));
    EXPECT_EQ(b.text("R1", "T_1", "H").trimmed(), QStringLiteral("5"));

    // Everything called or decided: nothing left to plan.
    Ko16Bench done(7);
    for (const char* key : {"H", "D"}) {
        done.seedAll(key);
        done.playAll(Winner::A, key);
    }
    EXPECT_EQ(sixteen::applyKo16Plan(done.bracket, 7, sixteen::ko16AutomaticPlan(req)), 0);
}

}  // namespace
