#include <gtest/gtest.h>

#include <set>

#include "knockout/top24b/top24b_schedule.h"
#include "knockout/top48/schedule_bracket.h"
#include "top24b_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::top24b::AutoRequest24;

namespace {

// The plan of one record as "table@hhmm".
QString planOf(const std::vector<top48::PlannedMatch>& plan, int row) {
    for (const top48::PlannedMatch& m : plan)
        if (m.row == row) return m.table + u'@' + m.time;
    return {};
}

}  // namespace

// The four rounds hold every match of a sex once, and each round only matches whose players
// come from earlier rounds: a round's match rows are the match rows of the sex's matches.
TEST(Top24bSchedule, RoundsCoverEveryMatchOnce) {
    Top24bBench b;
    std::set<int> matchRows;
    for (const engine::MatchRef& m : b.engine->matches(b.part("H")))
        matchRows.insert(m.match.matchRow());
    std::set<int> scheduled;
    for (int r = 1; r <= 4; ++r)
        for (int k = 1; k <= 8; ++k)
            EXPECT_TRUE(scheduled.insert(top24b::scheduleRecord(r, k)).second);
    EXPECT_EQ(scheduled, matchRows);
    EXPECT_EQ(top24b::scheduleRecord(3, 3), 33);
    EXPECT_EQ(top24b::scheduleRecord(4, 8), 47);
}

// Start, minutes per match and how the sexes share the tables, for the first and the last
// pair of the first and the last round of both sexes (men rows 1/15 and 8/47, women + 48).
TEST(Top24bSchedule, AutomaticPlan) {
    const struct {
        const char* start;
        int minutes;
        bool menFirst, simultaneous;
        QStringList expected;  // rows 1, 15, 8, 47, 49, 63, 56, 95
    } cases[] = {
        {"09:00",
         20,
         true,
         true,
         {" 1@0900", " 8@0900", " 1@1000", " 8@1000", " 9@0900", "16@0900", " 9@1000", "16@1000"}},
        {"09:00",
         20,
         true,
         false,
         {" 1@0900", " 8@0900", " 1@1100", " 8@1100", " 1@0920", " 8@0920", " 1@1120", " 8@1120"}},
        {"09:00",
         20,
         false,
         true,
         {" 9@0900", "16@0900", " 9@1000", "16@1000", " 1@0900", " 8@0900", " 1@1000", " 8@1000"}},
        // Hours go on past midnight.
        {"23:50",
         20,
         true,
         false,
         {" 1@2350", " 8@2350", " 1@2550", " 8@2550", " 1@2410", " 8@2410", " 1@2610", " 8@2610"}},
        // No minutes: every slot at the start.
        {"09:00",
         0,
         true,
         false,
         {" 1@0900", " 8@0900", " 1@0900", " 8@0900", " 1@0900", " 8@0900", " 1@0900", " 8@0900"}},
        // The first slot as typed, the later ones counted from its value.
        {"09:75",
         20,
         true,
         false,
         {" 1@0975", " 8@0975", " 1@1215", " 8@1215", " 1@1035", " 8@1035", " 1@1235", " 8@1235"}},
    };
    for (const auto& c : cases) {
        AutoRequest24 r;
        r.startBox = QString::fromLatin1(c.start);
        r.minutesPerMatch = c.minutes;
        r.menFirst = c.menFirst;
        r.simultaneous = c.simultaneous;
        const auto plan = top24b::top24bAutomaticPlan(r);
        EXPECT_EQ(plan.size(), 64u);
        QStringList got;
        for (int row : {1, 15, 8, 47, 49, 63, 56, 95}) got << planOf(plan, row);
        EXPECT_EQ(got, c.expected) << c.start << " " << c.simultaneous;
    }
}

// The plan goes only into matches that are neither called nor decided; the others keep their
// tables from the plan, and a second fill after the end writes nothing.
TEST(Top24bSchedule, PlanSkipsCalledAndDecidedMatches) {
    Top24bBench b;
    b.seedAll("H");
    b.play("R1", 3, Winner::A);
    b.callHand("R5", 4);
    AutoRequest24 r;
    r.startBox = QStringLiteral("09:00");
    r.minutesPerMatch = 20;
    EXPECT_EQ(top48::applyPlan(b.bracket, top24b::top24bAutomaticPlan(r)), 62);
    EXPECT_EQ(b.text("R2", "T_1"), QStringLiteral(" 3")) << "decided at table 3";
    EXPECT_EQ(b.text("R6", "T_1"), QStringLiteral(" 4")) << "called to table 4";
    EXPECT_EQ(b.bracket.text(b.row("R10"), "T_1"), QStringLiteral(" 3"));
    EXPECT_EQ(b.text("R10", "Z_1"), QStringLiteral("0900"));

    for (int row = 0; row < b.bracket.recordCount(); ++row)
        b.bracket.setText(row, "Gew", QStringLiteral("x"));
    EXPECT_EQ(top48::applyPlan(b.bracket, top24b::top24bAutomaticPlan(r)), 0);
}

// A saved round stores every open pair of the sex as typed, also untouched ones; a called
// match keeps the table and time of its call.
TEST(Top24bSchedule, SaveRoundAtTheSexOffset) {
    Top24bBench b;
    b.seedAll("D");
    b.callHand("R9", 6, "D");
    std::array<top24b::TypedPair, 8> typed;
    typed.fill({QStringLiteral("T   "), QStringLiteral("  :  ")});
    typed[0] = {QStringLiteral("T  5"), QStringLiteral("09:30")};
    typed[2] = {QStringLiteral("T12"), QStringLiteral("10:00")};
    EXPECT_EQ(top24b::saveRound(b.bracket, 1, 48, typed), 7);
    EXPECT_EQ(b.bracket.text(b.row("R2", "D"), "T_1"), QStringLiteral(" 5"));
    EXPECT_EQ(b.text("R2", "Z_1", "D"), QStringLiteral("0930"));
    EXPECT_EQ(b.text("R10", "T_1", "D"), QStringLiteral(" 6")) << "called";
    EXPECT_EQ(b.text("R6", "T_1", "D"), QString());
    EXPECT_EQ(b.text("R2", "T_1", "H"), QString()) << "the men";

    // A pair the panel did not show (its match was at a table then) writes nothing, even when
    // its match has come back by now.
    typed.fill({QStringLiteral("T   "), QStringLiteral("  :  "), false});
    typed[0] = {QStringLiteral("T 11"), QStringLiteral("11:00")};
    EXPECT_EQ(top24b::saveRound(b.bracket, 1, 48, typed), 1);
    EXPECT_EQ(b.text("R6", "T_1", "D"), QString());
    EXPECT_EQ(b.text("R2", "T_1", "D"), QStringLiteral("11"));
}

TEST(Top24bSchedule, UnsavedQuestions) {
    using top24b::LeaveBy;
    const QString r = QStringLiteral("Runde 2");
    EXPECT_EQ(top24b::unsavedQuestion(LeaveBy::RoundButton, r).text,
              QStringLiteral("Zeitplan von Runde 2  (Platz 1-16)   SPEICHERN ?"));
    EXPECT_EQ(top24b::unsavedQuestion(LeaveBy::Close, r).text,
              QStringLiteral("Zeitplan von Runde 2  (Platz 1-24)   SPEICHERN ?"));
    const platform::Message m = top24b::unsavedQuestion(LeaveBy::SexChange, r);
    EXPECT_EQ(m.text, QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 2    SPEICHERN ?"));
    EXPECT_EQ(m.title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    EXPECT_EQ(m.icon, platform::Icon::Stop);
    EXPECT_EQ(m.buttons, platform::Buttons::YesNo);
}
