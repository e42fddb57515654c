// The schedules of the four knock-out systems without their panels: the rounds of a view and
// where the views lie, the box texts and their checks, the slot times and the automatic plan.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "knockout/common/schedule_boxes.h"
#include "knockout/common/schedule_plan.h"
#include "knockout/engine/match_of.h"
#include "schedule_systems.h"

using namespace schedule_testing;
using knockout::AutoScheduleInputs;
using knockout::PlannedMatch;
using knockout::engine::SlotName;

namespace {

QString name(SlotName s) {
    return QString(QLatin1Char(s.letter)) + QString::number(s.number);
}

// The winner slot of the match recorded in a row of a view.
SlotName winnerSlotOfRow(const knockout::engine::SystemLayout& layout, int viewRow) {
    for (const knockout::engine::DrawDef& d : layout.draws)
        if (viewRow >= d.firstRow && viewRow <= d.lastRow())
            return layout.slotOf(d, viewRow - d.firstRow + 1, knockout::engine::Side::Winner);
    ADD_FAILURE() << "no draw holds row " << viewRow;
    return {};
}

class ScheduleRounds : public ::testing::TestWithParam<ScheduleSystem> {};

// The winner slots of each round's box pairs, in pair order, as the operator sees the rounds.
TEST(ScheduleRoundsOfEachSystem, EachRoundPlaysTheMatchesOfItsWinnerSlots) {
    const QStringList sixteenRounds[] = {{"R2", "R6", "R10", "R14", "R18", "R22", "R26", "R30"},
                                         {"R4", "R12", "R20", "R28", "S4", "S12", "S20", "S28"},
                                         {"R8", "R24", "P26", "P30", "S8", "S24", "P34", "P38"},
                                         {"R16", "P2", "P28", "P10", "S16", "P6", "P36", "P14"}};
    const std::map<System, std::vector<QStringList>> expected{
        {System::Top48,
         {{"R2", "R6", "R10", "R14", "S2", "S14", "S18", "S30", "F2", "F30", "F34", "F62"},
          {"R4", "R12", "S4", "S12", "S20", "S28", "F4", "F28", "F36", "F60", "P42", "P46"},
          {"R8", "P2", "S8", "S24", "F8", "F24", "F40", "F56", "P34", "P38", "P44", "P22"},
          {"S16", "P6", "F16", "F48", "P26", "P30", "P36", "P18"},
          {"F32", "P10", "P28", "P14"}}},
        {System::Top24a,
         {{"R2", "R6", "R10", "R14", "S2", "S14", "S18", "S30", "F2", "F14", "F18", "F30"},
          {"R4", "R12", "S4", "S12", "S20", "S28", "F4", "F12", "F20", "F28", "P42", "P46"},
          {"R8", "P2", "S8", "S24", "F8", "F24", "P26", "P30", "P34", "P38", "P44", "P22"},
          {"S16", "P6", "F16", "P10", "P28", "P14", "P36", "P18"}}},
        {System::Top24b, {std::begin(sixteenRounds), std::end(sixteenRounds)}},
        {System::Sixteen, {std::begin(sixteenRounds), std::end(sixteenRounds)}},
    };
    for (const ScheduleSystem& s : systems()) {
        const auto& rounds = s.schedule().rounds;
        const auto& winners = expected.at(s.id);
        ASSERT_EQ(rounds.size(), winners.size()) << s.name;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            QStringList got;
            for (int row : rounds[r]) got << name(winnerSlotOfRow(s.layout(), row));
            EXPECT_EQ(got, winners[r]) << s.name << " round " << r + 1;
            EXPECT_EQ(int(rounds[r].size()), s.pairs.at(r)) << s.name << " round " << r + 1;
        }
    }
}

// The rounds hold every match the engine knows of a view exactly once.
TEST_P(ScheduleRounds, RoundsHoldEveryMatchOfAViewOnce) {
    const ScheduleSystem& s = GetParam();
    const auto bench = benchOf(s);
    std::set<int> scheduled;
    for (const auto& round : s.schedule().rounds)
        for (int row : round) EXPECT_TRUE(scheduled.insert(row).second) << row;
    for (const std::string& key : s.keys) {
        std::set<int> matchRows;
        for (const auto& m : bench->engine->matches(bench->part(key)))
            matchRows.insert(m.match.matchRow());
        EXPECT_EQ(scheduled, matchRows) << key;
    }
}

// A round is fed only by seeding or by the winners and losers of earlier rounds, so it can be
// played as one block of time.
TEST_P(ScheduleRounds, ARoundIsFedOnlyByEarlierRounds) {
    const ScheduleSystem& s = GetParam();
    const auto bench = benchOf(s);
    std::map<int, int> roundOf;  // match row -> round
    for (std::size_t r = 0; r < s.schedule().rounds.size(); ++r)
        for (int row : s.schedule().rounds[r]) roundOf[row] = int(r) + 1;
    const auto& layout = s.layout();
    auto matchRowDecidingInto = [&](SlotName winner) { return layout.locate(winner)->row(); };
    for (const auto& m : bench->engine->matches(bench->part(s.keys[0]))) {
        const int round = roundOf.at(m.match.matchRow());
        for (SlotName slot : {m.match.upper, m.match.lower}) {
            const std::string where = name(slot).toStdString() + " in the match for " +
                                      name(m.match.winner).toStdString();
            bool byRoute = false;
            // A loser arrives along a route from a match of an earlier round.
            for (const auto& route : layout.routes) {
                if (!(route.to == slot)) continue;
                byRoute = true;
                EXPECT_LT(roundOf.at(matchRowDecidingInto(route.from)), round) << where;
            }
            // Any other winner slot holds the winner of the match recorded in its own row.
            if (slot.side() == knockout::engine::Side::Winner && !byRoute) {
                ASSERT_TRUE(roundOf.count(matchRowDecidingInto(slot))) << where;
                EXPECT_LT(roundOf.at(matchRowDecidingInto(slot)), round) << where;
            }
        }
    }
}

// Where each view's rows begin in a whole table, in the order of the views.
TEST_P(ScheduleRounds, WhereTheViewsLie) {
    const ScheduleSystem& s = GetParam();
    ScheduleFolder f(s);
    f.makeDraw();
    const auto& views = s.schedule().views;
    ASSERT_EQ(views.size(), s.keys.size());
    for (std::size_t v = 0; v < views.size(); ++v) {
        EXPECT_EQ(f.bracket->viewStart(*f.open(), views[v]), s.viewStarts[v]) << v;
        EXPECT_EQ(views[v].women, s.women[v]) << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, ScheduleRounds, ::testing::ValuesIn(systems()), systemName);

// The parts of the Top48 window and the views of its schedule.
TEST(ScheduleRoundsOfEachSystem, Top48PartsAreItsViews) {
    using namespace knockout;
    using namespace knockout::top48;
    const Part parts[] = {{Sex::Men, Half::Upper},
                          {Sex::Men, Half::Lower},
                          {Sex::Women, Half::Upper},
                          {Sex::Women, Half::Lower}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(scheduleView(parts[v]), v);
        EXPECT_EQ(partOfScheduleView(v), parts[v]);
        EXPECT_EQ(parts[v].offset(), 80 * v) << "the parts in the order of the table";
    }
}

// ---- Box texts ----------------------------------------------------------------------------

// A stored plan shows in the boxes and goes back unchanged, blanks where they stood.
TEST(ScheduleText, StoredValuesRoundTripThroughTheBoxes) {
    using namespace knockout;
    struct Case {
        const char *stored, *box;
    };
    const Case tables[] = {{" 5", "T  5"}, {"05", "T 05"}, {"5 ", "T 5 "},
                           {"24", "T 24"}, {"  ", "T   "}, {"", "T   "}};
    for (const Case& c : tables) {
        EXPECT_EQ(tableBoxText(QString::fromLatin1(c.stored)), QLatin1String(c.box)) << c.stored;
        EXPECT_EQ(storedTable(QLatin1String(c.box)),
                  QString::fromLatin1(c.stored).leftJustified(2, u' '))
            << c.box;
    }
    const Case times[] = {{"0930", "09:30"}, {"2410", "24:10"}, {"    ", "  :  "}, {"", "  :  "}};
    for (const Case& c : times) {
        EXPECT_EQ(timeBoxText(QString::fromLatin1(c.stored)), QLatin1String(c.box)) << c.stored;
        EXPECT_EQ(storedTime(QLatin1String(c.box)),
                  QString::fromLatin1(c.stored).leftJustified(4, u' '))
            << c.box;
    }
    EXPECT_EQ(blankTableBox(), QStringLiteral("T   "));
    EXPECT_EQ(blankTimeBox(), QStringLiteral("  :  "));
}

TEST(ScheduleText, BoxesThatCannotBeStored) {
    struct Case {
        const char* box;
        const char* problem;  // a part of the message; nullptr: fine
    };
    // Numbers outside the tables are stored: their matches are called by hand.
    const Case tables[] = {{"T   ", nullptr}, {"T  1", nullptr}, {"T 5 ", nullptr},
                           {"T 24", nullptr}, {"T 05", nullptr}, {"T 25", nullptr},
                           {"T 00", nullptr}, {"T  0", nullptr}, {"T 99", nullptr},
                           {"T 4x", "„4x“"}};
    for (const Case& c : tables) {
        const QString p = knockout::tableProblem(QLatin1String(c.box), 24);
        if (!c.problem)
            EXPECT_TRUE(p.isEmpty()) << c.box << ": " << p.toStdString();
        else
            EXPECT_TRUE(p.contains(QString::fromUtf8(c.problem)) &&
                        p.contains(QStringLiteral("Tische 1 bis 24")))
                << c.box << ": " << p.toStdString();
    }
    const Case times[] = {{"  :  ", nullptr},
                          {"00:00", nullptr},
                          {"09:30", nullptr},
                          {"23:59", nullptr},
                          {"25:99", "„25:99“ gibt es nicht"},
                          {"24:00", "Stunden 00 bis 23"},
                          {"12:60", "Minuten 00 bis 59"},
                          {"9 :30", "unvollständig"},
                          {"  :30", "unvollständig"},
                          {"09:  ", "unvollständig"}};
    for (const Case& c : times) {
        const QString p = knockout::timeProblem(QLatin1String(c.box));
        if (!c.problem)
            EXPECT_TRUE(p.isEmpty()) << c.box << ": " << p.toStdString();
        else
            EXPECT_TRUE(p.contains(QString::fromUtf8(c.problem)))
                << c.box << ": " << p.toStdString();
    }
}

TEST(ScheduleText, MinutesPerMatch) {
    const std::pair<const char*, int> cases[] = {{"00:20", 20}, {"00:  ", 0},  {"00: 5", 5},
                                                 {"00:5 ", 5},  {"00:99", 99}, {"", 0}};
    for (const auto& [box, minutes] : cases)
        EXPECT_EQ(knockout::minutesOf(QLatin1String(box)), minutes) << box;
}

// ---- Automatic plan -----------------------------------------------------------------------

TEST(SchedulePlan, SlotTimes) {
    struct Case {
        const char* start;
        int minutes;
        QStringList times;  // slot 0, 1 ...
    };
    const Case cases[] = {
        {"09:00",
         20,
         {"0900", "0920", "0940", "1000", "1020", "1040", "1100", "1120", "1140", "1200"}},
        // On past midnight: hours 24, 25 ...
        {"23:30",
         20,
         {"2330", "2350", "2410", "2430", "2450", "2510", "2530", "2550", "2610", "2630"}},
        {"08:45",
         0,
         {"0845", "0845", "0845", "0845", "0845", "0845", "0845", "0845", "0845", "0845"}},
        // Without a start the first slot stays empty and the others count from 00:00.
        {"  :  ",
         15,
         {"    ", "0015", "0030", "0045", "0100", "0115", "0130", "0145", "0200", "0215"}},
        {"10:00",
         99,
         {"1000", "1139", "1318", "1457", "1636", "1815", "1954", "2133", "2312", "2451"}},
        // The first slot as typed, the later ones counted from its value.
        {"09:75", 20, {"0975", "1035", "1055"}},
        {"07:75", 10, {"0775", "0825", "0835"}},
        // Hours of three digits do not fit the four characters: no time rather than a wrong one.
        {"99:00", 90, {"9900", "    ", "    "}},
        {"98:30", 60, {"9830", "9930", "    "}},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < c.times.size(); ++s)
            EXPECT_EQ(knockout::slotTime(QLatin1String(c.start), c.minutes, s), c.times.at(s))
                << c.start << " + " << c.minutes << " slot " << s;
    }
}

// The plan of a row (table and time as "table@hhmm") by its place in the view's table rows:
// the view's offset plus the row.
std::map<int, QString> planByRecord(const ScheduleSystem& s, const AutoScheduleInputs& in) {
    std::map<int, QString> out;
    const auto& views = s.schedule().views;
    for (const PlannedMatch& m : knockout::automaticPlan(s.schedule(), in)) {
        const int record = views.at(std::size_t(m.view)).offset + m.row;
        EXPECT_TRUE(out.emplace(record, m.table + u'@' + m.time).second) << record;
    }
    return out;
}

class SchedulePlanOf : public ::testing::TestWithParam<ScheduleSystem> {};

// Every match of every view once; the tables a single digit with a blank before it, and every
// table one the system plays on.
TEST_P(SchedulePlanOf, EveryMatchOfEveryViewGetsItsTableAndSlot) {
    const ScheduleSystem& s = GetParam();
    for (const bool simultaneous : {false, true}) {
        for (const bool womenFirst : {false, true}) {
            const auto plan = knockout::automaticPlan(
                s.schedule(), {QStringLiteral("09:00"), 20, womenFirst, simultaneous});
            std::set<std::pair<int, int>> got, expected;
            for (const PlannedMatch& m : plan) {
                EXPECT_TRUE(got.insert({m.view, m.row}).second) << m.view << "/" << m.row;
                ASSERT_EQ(m.table.size(), 2);
                const int t = m.table.trimmed().toInt();
                EXPECT_EQ(m.table, QString::number(t).rightJustified(2, u' '));
                EXPECT_TRUE(t >= 1 && t <= s.tables) << m.table.toStdString();
            }
            for (int v = 0; v < int(s.keys.size()); ++v)
                for (const auto& round : s.schedule().rounds)
                    for (int row : round) expected.insert({v, row});
            EXPECT_EQ(got, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, SchedulePlanOf, ::testing::ValuesIn(systems()), systemName);

// The worked cases of each system: records (view offset plus row) with their table and time.
TEST(SchedulePlan, WorkedExamples) {
    struct Case {
        System system;
        const char* what;
        AutoScheduleInputs in;
        std::map<int, const char*> expected;
    };
    const Case cases[] = {
        // Pair 12 of round 1 (part row 55) in the separate mode; round 5 on tables 1-4 and
        // 13-16.
        {System::Top48,
         "men first, separately",
         {QStringLiteral("09:00"), 20, false, false},
         {{55, "12@0900"},
          {135, "24@0900"},
          {215, "12@0920"},
          {295, "24@0920"},
          {1, " 1@0900"},
          {81, "13@0900"},
          {40, " 1@1140"},
          {75, " 4@1140"},
          {235, " 4@1200"},
          {315, "16@1200"},
          {2, " 1@0940"},
          {162, " 1@1000"}}},
        {System::Top48,
         "men first, simultaneously",
         {QStringLiteral("09:00"), 20, false, true},
         {{55, "12@0900"},
          {215, "24@0900"},
          {135, "12@0920"},
          {295, "24@0920"},
          {2, " 1@0940"},
          {162, "13@0940"},
          {82, " 1@1000"},
          {242, "13@1000"}}},
        // Women first swaps the sexes in every row.
        {System::Top48,
         "women first, simultaneously",
         {QStringLiteral("09:00"), 20, true, true},
         {{215, "12@0900"},
          {55, "24@0900"},
          {295, "12@0920"},
          {135, "24@0920"},
          {162, " 1@0940"},
          {2, "13@0940"},
          {242, " 1@1000"},
          {82, "13@1000"}}},
        {System::Top24a,
         "women first, separately",
         {QStringLiteral("10:00"), 15, true, false},
         {{65, " 1@1000"},
          {103, "12@1000"},
          {1, " 1@1015"},
          {39, "12@1015"},
          {66, " 1@1030"},
          {2, " 1@1045"},
          {68, " 1@1100"},
          {80, " 1@1130"},
          {125, " 8@1130"},
          {61, " 8@1145"}}},
        {System::Top24a,
         "men first, simultaneously",
         {QStringLiteral("09:50"), 20, false, true},
         {{1, " 1@0950"},
          {65, "13@0950"},
          {103, "24@0950"},
          {2, " 1@1010"},
          {115, "24@1010"},
          {16, " 1@1050"},
          {61, " 8@1050"},
          {80, " 9@1050"},
          {125, "16@1050"}}},
        {System::Top24a,
         "past midnight",
         {QStringLiteral("23:30"), 25, false, false},
         {{61, " 8@2600"}}},
        // The first and the last pair of the first and the last round of both sexes.
        {System::Top24b,
         "men first, simultaneously",
         {QStringLiteral("09:00"), 20, false, true},
         {{1, " 1@0900"},
          {15, " 8@0900"},
          {8, " 1@1000"},
          {47, " 8@1000"},
          {49, " 9@0900"},
          {63, "16@0900"},
          {56, " 9@1000"},
          {95, "16@1000"}}},
        {System::Top24b,
         "men first, separately",
         {QStringLiteral("09:00"), 20, false, false},
         {{1, " 1@0900"},
          {15, " 8@0900"},
          {8, " 1@1100"},
          {47, " 8@1100"},
          {49, " 1@0920"},
          {63, " 8@0920"},
          {56, " 1@1120"},
          {95, " 8@1120"}}},
        {System::Top24b,
         "women first, simultaneously",
         {QStringLiteral("09:00"), 20, true, true},
         {{1, " 9@0900"},
          {15, "16@0900"},
          {8, " 9@1000"},
          {47, "16@1000"},
          {49, " 1@0900"},
          {63, " 8@0900"},
          {56, " 1@1000"},
          {95, " 8@1000"}}},
        {System::Top24b,
         "past midnight",
         {QStringLiteral("23:50"), 20, false, false},
         {{1, " 1@2350"},
          {15, " 8@2350"},
          {8, " 1@2550"},
          {47, " 8@2550"},
          {49, " 1@2410"},
          {63, " 8@2410"},
          {56, " 1@2610"},
          {95, " 8@2610"}}},
        {System::Top24b,
         "no minutes",
         {QStringLiteral("09:00"), 0, false, false},
         {{1, " 1@0900"},
          {15, " 8@0900"},
          {8, " 1@0900"},
          {47, " 8@0900"},
          {49, " 1@0900"},
          {63, " 8@0900"},
          {56, " 1@0900"},
          {95, " 8@0900"}}},
        {System::Top24b,
         "the start as typed",
         {QStringLiteral("09:75"), 20, false, false},
         {{1, " 1@0975"},
          {15, " 8@0975"},
          {8, " 1@1215"},
          {47, " 8@1215"},
          {49, " 1@1035"},
          {63, " 8@1035"},
          {56, " 1@1235"},
          {95, " 8@1235"}}},
    };
    for (const Case& c : cases) {
        const ScheduleSystem& s = systems().at(std::size_t(c.system));
        const auto plan = planByRecord(s, c.in);
        for (const auto& [record, text] : c.expected)
            EXPECT_EQ(plan.at(record), QLatin1String(text))
                << s.name << ", " << c.what << ": record " << record;
    }
}

// The sixteen-player draws: the time of the first match of each round of both draws (records 1,
// 2, 4 and 8 of the main draw, 48 further of the consolation draw) and the tables they start
// on.
TEST(SchedulePlan, SixteenRoundStartsOfBothDraws) {
    struct Case {
        const char* what;
        AutoScheduleInputs in;
        std::array<const char*, 4> mainTimes, consolationTimes;
        const char* mainTable;
        const char* consolationTable;
    };
    const Case cases[] = {
        {"separately, main first",
         {QStringLiteral("09:00"), 25, false, false},
         {"0900", "0950", "1040", "1130"},
         {"0925", "1015", "1105", "1155"},
         " 1",
         " 1"},
        {"simultaneously past midnight",
         {QStringLiteral("23:30"), 20, false, true},
         {"2330", "2350", "2410", "2430"},
         {"2330", "2350", "2410", "2430"},
         " 1",
         " 9"},
        {"simultaneously, consolation first",
         {QStringLiteral("10:00"), 30, true, true},
         {"1000", "1030", "1100", "1130"},
         {"1000", "1030", "1100", "1130"},
         " 9",
         " 1"},
        {"no duration",
         {QStringLiteral("14:15"), 0, false, false},
         {"1415", "1415", "1415", "1415"},
         {"1415", "1415", "1415", "1415"},
         " 1",
         " 1"},
        {"no start",
         {QStringLiteral("  :  "), 10, false, true},
         {"    ", "0010", "0020", "0030"},
         {"    ", "0010", "0020", "0030"},
         " 1",
         " 9"},
        {"start as typed",
         {QStringLiteral("07:75"), 10, false, false},
         {"0775", "0835", "0855", "0915"},
         {"0825", "0845", "0905", "0925"},
         " 1",
         " 1"},
        // Hours of three digits do not fit the four characters: no time rather than a wrong one.
        {"beyond 99 hours",
         {QStringLiteral("99:00"), 90, false, true},
         {"9900", "    ", "    ", "    "},
         {"9900", "    ", "    ", "    "},
         " 1",
         " 9"},
    };
    const ScheduleSystem& s = systems().at(std::size_t(System::Sixteen));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = planByRecord(s, c.in);
        EXPECT_EQ(plan.size(), 64u);
        const int firstRows[] = {1, 2, 4, 8};
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(r + 1);
            EXPECT_EQ(plan.at(firstRows[r]),
                      QLatin1String(c.mainTable) + u'@' + QLatin1String(c.mainTimes[r]));
            EXPECT_EQ(plan.at(48 + firstRows[r]), QLatin1String(c.consolationTable) + u'@' +
                                                      QLatin1String(c.consolationTimes[r]));
        }
    }
}

// The tables in use at each slot of the separate Top48 plan.
TEST(SchedulePlan, Top48TablesOfEachRound) {
    const ScheduleSystem& s = systems().at(std::size_t(System::Top48));
    std::map<int, std::set<int>> tablesAt;  // slot time -> tables
    for (const PlannedMatch& m :
         knockout::automaticPlan(s.schedule(), {QStringLiteral("09:00"), 20, false, false}))
        tablesAt[m.time.toInt()].insert(m.table.trimmed().toInt());
    auto range = [](std::initializer_list<std::pair<int, int>> spans) {
        std::set<int> out;
        for (auto [a, b] : spans)
            for (int t = a; t <= b; ++t) out.insert(t);
        return out;
    };
    EXPECT_EQ(tablesAt[900], range({{1, 24}}));
    EXPECT_EQ(tablesAt[1100], range({{1, 8}, {13, 20}})) << "round 4";
    EXPECT_EQ(tablesAt[1140], range({{1, 4}, {13, 16}})) << "round 5";
}

// Which Top48 parts play side by side in the two slots of a round: group A on the tables from
// 1, group B from 13 (views: men places 1-24, 25-48, women places 1-24, 25-48).
TEST(SchedulePlan, Top48PartsSideBySide) {
    const auto& slotsOf = systems().at(std::size_t(System::Top48)).schedule().planSlots;
    struct Case {
        bool womenFirst, simultaneous;
        int a1, b1, a2, b2;  // the views of groups A and B in the first and in the second slot
    };
    const Case cases[] = {{false, false, 0, 1, 2, 3},
                          {true, false, 2, 3, 0, 1},
                          {false, true, 0, 2, 1, 3},
                          {true, true, 2, 0, 3, 1}};
    for (const Case& c : cases) {
        const auto planned = slotsOf(3, 12, c.womenFirst, c.simultaneous);
        ASSERT_EQ(planned.size(), 2u);
        EXPECT_EQ(planned[0].slot, 4);
        EXPECT_EQ(planned[1].slot, 5);
        const int got[] = {planned[0].groups[0].view, planned[0].groups[1].view,
                           planned[1].groups[0].view, planned[1].groups[1].view};
        const int want[] = {c.a1, c.b1, c.a2, c.b2};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << c.womenFirst << c.simultaneous;
        for (const auto& s : planned) {
            EXPECT_EQ(s.groups[0].firstTable, 1);
            EXPECT_EQ(s.groups[1].firstTable, 13);
        }
    }
}

}  // namespace
