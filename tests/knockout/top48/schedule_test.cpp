// The Top48 schedule without its panels: the rounds of a part, the box texts and their checks,
// the automatic plan, and what the panel's state writes into the bracket table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "engine_fixture.h"
#include "knockout/engine/match_of.h"
#include "knockout/top48/schedule_bracket.h"
#include "knockout/top48/schedule_plan.h"
#include "knockout/top48/schedule_rounds.h"
#include "knockout/top48/schedule_state.h"
#include "knockout/top48/schedule_text.h"
#include "store/session.h"
#include "support/full_medium.h"
#include "support/temp_folder.h"

using namespace knockout::top48;
using knockout::engine::SlotName;
using knockout::engine::testing::slot;
using knockout::engine::testing::Top48Bench;

namespace {

// Letter plus unpadded number, so slot 10 of R reads "R10". The lists below compare against
// exactly this form, and the feeder test uses it to label its failures.
QString name(SlotName s) {
    return QString(QLatin1Char(s.letter)) + QString::number(s.number);
}

// ---- Rounds -------------------------------------------------------------------------------

// The winner slots of each round's box pairs, in pair order, as the operator sees the rounds.
TEST(ScheduleRounds, EachRoundPlaysTheMatchesOfItsWinnerSlots) {
    // Order counts as much as content: the first entry is pair 1, the second pair 2, and the state
    // tests address boxes by these numbers. Pair 2 of round 1 is R6, for example, which later
    // tests look up in row 3. The sizes 12, 12, 12, 8 and 4 add up to 48 matches in a part.
    const std::map<int, QStringList> expected{
        {1, {"R2", "R6", "R10", "R14", "S2", "S14", "S18", "S30", "F2", "F30", "F34", "F62"}},
        {2, {"R4", "R12", "S4", "S12", "S20", "S28", "F4", "F28", "F36", "F60", "P42", "P46"}},
        {3, {"R8", "P2", "S8", "S24", "F8", "F24", "F40", "F56", "P34", "P38", "P44", "P22"}},
        {4, {"S16", "P6", "F16", "F48", "P26", "P30", "P36", "P18"}},
        {5, {"F32", "P10", "P28", "P14"}},
    };
    for (const auto& [round, winners] : expected) {
        QStringList got;
        // roundRows yields the rows of one part, without the part's offset, and winnerSlotOfRow
        // turns each back into the slot that the match in that row decides.
        for (int row : roundRows(round)) got << name(winnerSlotOfRow(row));
        EXPECT_EQ(got, winners) << "round " << round;
        EXPECT_EQ(pairCount(round), winners.size());
        EXPECT_EQ(roundCaption(round), QStringLiteral("Runde %1").arg(round));
    }
}

// The rounds hold every match the engine knows of a part exactly once, and a round is fed
// only by seeding or by the winners and losers of earlier rounds, so it can be played as one
// block of time.
TEST(ScheduleRounds, RoundsCoverThePartAndFollowTheirFeeders) {
    Top48Bench bench;
    // Filled from the schedule's own tables and then used as the yardstick for the engine's
    // matches, so both tests below it, coverage and feeding order, work on the same map.
    std::map<int, int> roundOf;  // match row -> round
    // emplace reports false for a key already present, so a row listed twice, within a round or
    // across two rounds, fails here instead of silently keeping its first round.
    for (int r = 1; r <= kRounds; ++r)
        for (int row : roundRows(r)) EXPECT_TRUE(roundOf.emplace(row, r).second) << row;
    std::set<int> engineRows;
    // matchRow has to count as roundRows does, from 1 within the part; comparing the two sets then
    // finds a match missing from the schedule as well as a scheduled row without a match.
    for (const auto& m : bench.engine->matches(bench.part())) engineRows.insert(m.match.matchRow());
    std::set<int> scheduled;
    for (const auto& [row, round] : roundOf) scheduled.insert(row);
    EXPECT_EQ(scheduled, engineRows);

    const auto& layout = bench.layout;
    // A match is recorded in the row of the slot its winner goes to, so the row located for a slot
    // serves directly as the key into roundOf.
    auto matchRowDecidingInto = [&](SlotName winner) {
        const auto ref = layout.locate(winner);
        return ref->row();
    };
    for (const auto& m : bench.engine->matches(bench.part())) {
        const int round = roundOf.at(m.match.matchRow());
        // Both players must be known before the match starts, so each side is traced back to its
        // source separately.
        for (SlotName s : {m.match.upper, m.match.lower}) {
            const std::string where =
                name(s).toStdString() + " in the match for " + name(m.match.winner).toStdString();
            // Remembers that a route fills this slot. Without it the check further down would take
            // a winner slot filled by a route for the result of the match in its own row.
            bool byRoute = false;
            // A loser arrives along a route from a match of an earlier round.
            for (const auto& route : layout.routes) {
                // The loop goes on after a hit, so if several routes lead into one slot, each of
                // them must come from an earlier round.
                if (!(route.to == s)) continue;
                byRoute = true;
                EXPECT_LT(roundOf.at(matchRowDecidingInto(route.from)), round) << where;
            }
            // Any other winner slot holds the winner of the match recorded in its own row.
            if (s.side() == knockout::engine::Side::Winner && !byRoute) {
                // A slot that is neither a winner slot nor the end of a route gets no check, as it
                // is filled by seeding. The assertion comes first because at() in the next line
                // would throw for a row without a round.
                ASSERT_TRUE(roundOf.count(matchRowDecidingInto(s))) << where;
                EXPECT_LT(roundOf.at(matchRowDecidingInto(s)), round) << where;
            }
        }
    }
}

// Each part takes 80 rows of the one table, so the four make 320. Part row 2 of the women's lower
// half is table row 240 + 2 = 242, which is record 241 when counted from 0.
TEST(ScheduleRounds, PartOffsets) {
    const std::map<std::pair<Sex, Half>, int> expected{{{Sex::Men, Half::Upper}, 0},
                                                       {{Sex::Men, Half::Lower}, 80},
                                                       {{Sex::Women, Half::Upper}, 160},
                                                       {{Sex::Women, Half::Lower}, 240}};
    int i = 0;
    // Two separate demands: the offset belongs to the right sex and half, and allParts lists the
    // parts by rising offset. The counter moves on only in the second check, once per part.
    for (const Part& p : allParts()) {
        EXPECT_EQ(p.offset(), expected.at({p.sex, p.half}));
        EXPECT_EQ(p.offset(), 80 * i++) << "the parts in the order of the table";
    }
}

// ---- Box texts ----------------------------------------------------------------------------

// A stored plan shows in the boxes and goes back unchanged, blanks where they stood.
TEST(ScheduleText, StoredValuesRoundTripThroughTheBoxes) {
    struct Case {
        const char *stored, *box;
    };
    // The blank's position is part of the value: " 5", "05" and "5 " are three different stored
    // texts, and each must come back as itself rather than as the number 5.
    const Case tables[] = {{" 5", "T  5"}, {"05", "T 05"}, {"5 ", "T 5 "},
                           {"24", "T 24"}, {"  ", "T   "}, {"", "T   "}};
    for (const Case& c : tables) {
        EXPECT_EQ(tableBoxText(QString::fromLatin1(c.stored)), QLatin1String(c.box)) << c.stored;
        // An empty field cannot come back empty, since the box has a fixed width. The expectation
        // is therefore padded to two characters: "" shows as "T   " and returns as two blanks.
        EXPECT_EQ(storedTable(QLatin1String(c.box)),
                  QString::fromLatin1(c.stored).leftJustified(2, u' '))
            << c.box;
    }
    // 24:10 passes in both directions because these functions only move characters. Judging the
    // hour is left to timeProblem.
    const Case times[] = {{"0930", "09:30"}, {"2410", "24:10"}, {"    ", "  :  "}, {"", "  :  "}};
    for (const Case& c : times) {
        EXPECT_EQ(timeBoxText(QString::fromLatin1(c.stored)), QLatin1String(c.box)) << c.stored;
        EXPECT_EQ(storedTime(QLatin1String(c.box)),
                  QString::fromLatin1(c.stored).leftJustified(4, u' '))
            << c.box;
    }
    // The blank boxes must equal what an empty stored field shows; otherwise an untouched box and
    // one loaded from an empty field would differ.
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
        // The check answers with the message itself, and an empty text means that the box can be
        // stored.
        const QString p = tableProblem(QLatin1String(c.box));
        if (!c.problem)
            EXPECT_TRUE(p.isEmpty()) << c.box << ": " << p.toStdString();
        else
            EXPECT_TRUE(p.contains(QString::fromUtf8(c.problem)))
                << c.box << ": " << p.toStdString();
    }
    // Three outcomes: wholly blank is fine because a match needs no time, partly filled is
    // incomplete, and fully filled must lie between 00:00 and 23:59. Even 24:00 is refused,
    // although the automatic plan writes such hours.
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
        const QString p = timeProblem(QLatin1String(c.box));
        // The expected fragments hold German quotes and umlauts, so they are read as UTF-8; taken
        // as Latin-1 they would not match the message. The box texts are plain ASCII and need no
        // such care.
        if (!c.problem)
            EXPECT_TRUE(p.isEmpty()) << c.box << ": " << p.toStdString();
        else
            EXPECT_TRUE(p.contains(QString::fromUtf8(c.problem)))
                << c.box << ": " << p.toStdString();
    }
}

TEST(ScheduleText, MinutesPerMatch) {
    // Blanks are skipped wherever they stand, so "00: 5" and "00:5 " both give 5, and no digits at
    // all give 0. The value is a duration, not a clock time, which is why 99 is kept and not cut
    // at 59.
    const std::pair<const char*, int> cases[] = {{"00:20", 20}, {"00:  ", 0},  {"00: 5", 5},
                                                 {"00:5 ", 5},  {"00:99", 99}, {"", 0}};
    for (const auto& [box, minutes] : cases)
        EXPECT_EQ(minutesOf(QLatin1String(box)), minutes) << box;
}

// ---- Automatic plan -----------------------------------------------------------------------

TEST(SchedulePlan, SlotTimes) {
    struct Case {
        const char* start;
        int minutes;
        QStringList times;
    };
    // Slot s begins (s - 1) times the match length after the start. For 10:00 and 99 minutes, slot
    // 10 is 600 + 9 * 99 = 1491 minutes, that is 24 hours and 51 minutes, written "2451" without
    // wrapping to the next day.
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
    };
    for (const Case& c : cases) {
        // Slots count from 1 and the list from 0. Each case holds ten times, so kSlots must not
        // grow past ten without longer lists, or at() runs off the end.
        for (int s = 1; s <= kSlots; ++s)
            EXPECT_EQ(slotTime(QLatin1String(c.start), c.minutes, s), c.times.at(s - 1))
                << c.start << " + " << c.minutes << " slot " << s;
    }
}

TEST(SchedulePlan, WhichPartsPlaySideBySide) {
    using P = Part;
    // The four parts under short names, so that the case table reads as a grid.
    const P mo{Sex::Men, Half::Upper}, mu{Sex::Men, Half::Lower}, wo{Sex::Women, Half::Upper},
        wu{Sex::Women, Half::Lower};
    struct Case {
        Sex first;
        Sharing sharing;
        bool second;
        P a, b;
    };
    // Separate puts the two halves of one sex side by side and the other sex in the second slot.
    // Simultaneous puts the same half of both sexes side by side and the lower halves in the
    // second slot. The sex named first takes group A in the simultaneous mode, and the whole first
    // slot in the separate one.
    const Case cases[] = {
        {Sex::Men, Sharing::Separate, false, mo, mu},
        {Sex::Men, Sharing::Separate, true, wo, wu},
        {Sex::Women, Sharing::Separate, false, wo, wu},
        {Sex::Women, Sharing::Separate, true, mo, mu},
        {Sex::Men, Sharing::Simultaneous, false, mo, wo},
        {Sex::Men, Sharing::Simultaneous, true, mu, wu},
        {Sex::Women, Sharing::Simultaneous, false, wo, mo},
        {Sex::Women, Sharing::Simultaneous, true, wu, mu},
    };
    for (const Case& c : cases) {
        const SlotParts got = partsOfSlot(c.first, c.sharing, c.second);
        // The order inside the pair matters, not just which two parts meet: group A gets the
        // tables from 1 and group B those from 13, so swapped groups would send players to the
        // wrong side.
        EXPECT_EQ(got.groupA, c.a) << int(c.first) << int(c.sharing) << c.second;
        EXPECT_EQ(got.groupB, c.b) << int(c.first) << int(c.sharing) << c.second;
    }
}

// Every match of the four parts once; group A on tables from 1, group B from 13, a single
// digit with a blank before it.
TEST(SchedulePlan, EveryMatchOfTheFourPartsGetsItsTableAndSlot) {
    // All four settings must cover the same rows; sex and sharing may change when and where a
    // match is played, but not whether it is planned.
    for (Sharing sharing : {Sharing::Separate, Sharing::Simultaneous}) {
        for (Sex first : {Sex::Men, Sex::Women}) {
            const auto plan = automaticPlan({QStringLiteral("09:00"), 20, first, sharing});
            std::set<int> rows;
            // A second entry for a row would overwrite the first when the plan is written, so the
            // plan itself must be free of duplicates.
            for (const PlannedMatch& m : plan) EXPECT_TRUE(rows.insert(m.row).second) << m.row;
            std::set<int> expected;
            // The plan speaks of rows of the whole table, counted from 1: the part's offset plus
            // the row within the part.
            for (const Part& p : allParts())
                for (int r = 1; r <= kRounds; ++r)
                    for (int row : roundRows(r)) expected.insert(p.offset() + row);
            EXPECT_EQ(rows, expected);
            for (const PlannedMatch& m : plan) {
                // Checked before the number is read, because the bracket field is two characters
                // wide and trimming would hide a wrong width.
                ASSERT_EQ(m.table.size(), 2);
                const int t = m.table.trimmed().toInt();
                // Rebuilding the text from its number pins the format: "05" would read as 5 and be
                // rebuilt as " 5", so a leading zero fails here.
                EXPECT_EQ(m.table, QString::number(t).rightJustified(2, u' '));
                EXPECT_TRUE(t >= 1 && t <= 24) << m.table.toStdString();
            }
        }
    }
}

// The worked cases: men first, 09:00 and 20 minutes.
TEST(SchedulePlan, WorkedExamples) {
    // Indexed by table row so that single matches can be looked up. A repeated row would be
    // overwritten here without notice; the test above is the one that catches it.
    auto planOf = [](Sex first, Sharing sharing) {
        std::map<int, PlannedMatch> byRow;
        for (const PlannedMatch& m : automaticPlan({QStringLiteral("09:00"), 20, first, sharing}))
            byRow[m.row] = m;
        return byRow;
    };
    struct Expect {
        int row;
        const char *table, *time;
    };
    // Pair 12 of round 1 (part row 55) in the separate mode; round 5 on tables 1-4 and 13-16.
    const Expect separate[] = {{55, "12", "0900"},  {135, "24", "0900"}, {215, "12", "0920"},
                               {295, "24", "0920"}, {1, " 1", "0900"},   {81, "13", "0900"},
                               {40, " 1", "1140"},  {75, " 4", "1140"},  {235, " 4", "1200"},
                               {315, "16", "1200"}, {2, " 1", "0940"},   {162, " 1", "1000"}};
    const auto s = planOf(Sex::Men, Sharing::Separate);
    for (const Expect& e : separate) {
        EXPECT_EQ(s.at(e.row).table, QLatin1String(e.table)) << e.row;
        EXPECT_EQ(s.at(e.row).time, QLatin1String(e.time)) << e.row;
    }
    // Against the separate mode, rows 135 and 215 change places: the women's upper half now plays
    // beside the men's at 09:00 on table 24, and the men's lower half waits until 09:20 on table
    // 12.
    const Expect simultaneous[] = {{55, "12", "0900"},  {215, "24", "0900"}, {135, "12", "0920"},
                                   {295, "24", "0920"}, {2, " 1", "0940"},   {162, "13", "0940"},
                                   {82, " 1", "1000"},  {242, "13", "1000"}};
    const auto g = planOf(Sex::Men, Sharing::Simultaneous);
    for (const Expect& e : simultaneous) {
        EXPECT_EQ(g.at(e.row).table, QLatin1String(e.table)) << e.row;
        EXPECT_EQ(g.at(e.row).time, QLatin1String(e.time)) << e.row;
    }
    // Women first swaps the sexes in every row.
    const auto w = planOf(Sex::Women, Sharing::Simultaneous);
    for (const Expect& e : simultaneous) {
        // The sexes lie 160 rows apart, so row 55 becomes 215 and row 215 becomes 55, while the
        // expected table and time stay the same.
        const int swapped = e.row > 160 ? e.row - 160 : e.row + 160;
        EXPECT_EQ(w.at(swapped).table, QLatin1String(e.table)) << swapped;
        EXPECT_EQ(w.at(swapped).time, QLatin1String(e.time)) << swapped;
    }
}

TEST(SchedulePlan, TablesOfEachRound) {
    const auto plan = automaticPlan({QStringLiteral("09:00"), 20, Sex::Men, Sharing::Separate});
    std::map<int, std::set<int>> tablesAt;  // slot time -> tables
    // Times serve as plain decimal numbers, so "0900" is found under 900. Using sets means the
    // check is about which tables are in use, not which match stands where.
    for (const PlannedMatch& m : plan) tablesAt[m.time.toInt()].insert(m.table.trimmed().toInt());
    // Both ends of a span belong to it, so {13, 16} is the four tables 13, 14, 15 and 16.
    auto range = [](std::initializer_list<std::pair<int, int>> spans) {
        std::set<int> out;
        for (auto [a, b] : spans)
            for (int t = a; t <= b; ++t) out.insert(t);
        return out;
    };
    // Twelve pairs in each of two groups fill all 24 tables. Rounds 4 and 5 have 8 and 4 pairs, so
    // each group leaves its upper tables free instead of spreading out. Round 4 starts in slot 7,
    // 09:00 + 6 * 20 minutes = 11:00.
    EXPECT_EQ(tablesAt[900], range({{1, 24}}));
    EXPECT_EQ(tablesAt[1100], range({{1, 8}, {13, 20}})) << "round 4";
    EXPECT_EQ(tablesAt[1140], range({{1, 4}, {13, 16}})) << "round 5";
}

// A draw held in memory, as the bench of the engine has it.
struct HeldBracket : ScheduleBracket {
    // Borrowed, not owned: the table must outlive this object.
    store::Table* t;
    explicit HeldBracket(store::Table* table) : t(table) {}
    store::Table* open() override { return t; }
    // The draw is taken as already there, so nothing is built and no question is asked.
    DrawForPlan ensure() override { return {t, {}}; }
};

// ---- The panel's state on a real table ----------------------------------------------------

// A working folder with the window's set of open tables; questions answered from a script.
struct Folder {
    // The order of the members matters. The session needs the folder, the bracket needs the
    // session and the state needs the bracket; they are created from top to bottom and destroyed
    // in reverse, so the folder goes last.
    TempFolder tmp;
    store::Session session{tmp.folder()};
    std::vector<knockout::engine::Question> asked;
    // The reply to every question. It starts as no, so a test that expects a replacement has to
    // say yes explicitly.
    bool answer = false;
    int built = 0;
    // Both callbacks hold a pointer to this Folder and write into its members, so a Folder must
    // stay where it was created; a copy would still report to the first one.
    SessionBracket bracket{session,
                           [this](const knockout::engine::Question& q) {
                               asked.push_back(q);
                               return answer;
                           },
                           [this](const knockout::engine::NewDraw&) { ++built; }};
    ScheduleState state{bracket};

    // Reads the file afresh instead of asking the session for its open table, so a value found
    // here has really been written to disk.
    store::Table load() const {
        return store::Table::load(tmp.folder().tablePath(QStringLiteral("Top48")));
    }
    QByteArray bytes() const { return readFile(tmp.folder().tablePath(QStringLiteral("Top48"))); }
    // ensure builds the draw if there is none. The assertion leaves only this helper, so the
    // calling test runs on after a failure here.
    void build() { ASSERT_NE(bracket.ensure().table, nullptr); }
    // Stands in for another window changing the draw: it edits the table the session holds open,
    // so the state meets the change at once, and then saves it. The draw must exist, as open gives
    // nothing to edit otherwise.
    void change(const std::function<void(store::Table&)>& f) {
        store::Table* t = bracket.open();
        ASSERT_NE(t, nullptr);
        f(*t);
        t->save();
    }
};

TEST(ScheduleState, SaveWithoutADrawBuildsItAndWritesIntoThePartShown) {
    Folder f;
    f.state.setPart({Sex::Women, Half::Lower});
    f.state.showRound(2);
    // Without a draw no match is called or decided, so no pair has a reason to be hidden and the
    // operator can plan ahead.
    for (int k = 1; k <= pairCount(2); ++k) EXPECT_TRUE(f.state.pair(2, k).visible) << k;
    EXPECT_EQ(f.state.pair(2, 1).table, QStringLiteral("T   "));
    f.state.typeTable(2, 1, QStringLiteral("T 05"));
    f.state.typeTime(2, 1, QStringLiteral("10:15"));
    const platform::Outcome o = f.state.save();
    EXPECT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, QStringLiteral("Erledigt !"));
    EXPECT_EQ(o.messages[0].timeoutMs, 1500);
    EXPECT_EQ(f.built, 1);
    const store::Table t = f.load();
    // Four parts of 80 rows: the build makes the whole table, not just the part being edited.
    ASSERT_EQ(t.recordCount(), 320);
    // Offset 240 for the women's lower half, row 2 for pair 1 of round 2, less 1 because records
    // count from 0. The zero in "05" stays as typed.
    EXPECT_EQ(t.text(240 + 2 - 1, "T_1"), QStringLiteral("05"));
    EXPECT_EQ(t.text(240 + 2 - 1, "Z_1"), QStringLiteral("1015"));
    EXPECT_EQ(t.text(2 - 1, "T_1"), QStringLiteral("  ")) << "the men's row of the same pair";
    EXPECT_FALSE(f.state.marked(2));
    // The other pairs were shown blank and are written blank.
    EXPECT_TRUE(t.isBlank(240 + 6 - 1, "T_1"));
}

TEST(ScheduleState, SaveWithNothingTypedOnlyBuildsTheMissingDraw) {
    // 0 means that no round has been shown at all, 3 that one was shown but left untouched.
    // Neither has anything to report, so the outcome is done but without the usual confirmation.
    for (int round : {0, 3}) {
        Folder f;
        if (round) f.state.showRound(round);
        const platform::Outcome o = f.state.save();
        EXPECT_TRUE(o.done);
        EXPECT_TRUE(o.messages.empty()) << round;
        EXPECT_EQ(f.built, 1);
        EXPECT_EQ(f.load().recordCount(), 320);
    }
}

// A draw on disk that the window does not hold open is opened, not built again: the players
// seeded into it stay.
TEST(ScheduleState, SaveOpensADrawThatIsThereButNotOpen) {
    Folder f;
    f.build();
    f.change([](store::Table& t) { t.setText(0, "Spi", QStringLiteral("Adler")); });
    // Makes the session forget its open tables while the file stays, the situation this test is
    // about.
    f.session.closeAll();
    // The build above was counted too, so the counter starts again before the step under test.
    f.built = 0;
    f.state.showRound(1);
    f.state.typeTable(1, 1, QStringLiteral("T  3"));
    EXPECT_TRUE(f.state.save().done);
    EXPECT_EQ(f.built, 0);
    EXPECT_TRUE(f.asked.empty());
    // Both values are read from disk: the seeded name shows that the old file was kept, the table
    // number that the entry reached it.
    const store::Table t = f.load();
    EXPECT_EQ(t.trimmed(0, "Spi"), QStringLiteral("Adler"));
    EXPECT_EQ(t.text(0, "T_1"), QStringLiteral(" 3"));
}

// A damaged draw (a short table) is replaced only after a yes to the question naming it.
TEST(ScheduleState, ADamagedDrawIsReplacedOnlyOnYes) {
    for (bool yes : {false, true}) {
        Folder f;
        f.build();
        f.session.closeAll();
        {
            // Damaged through a table of its own, outside the session, which was closed first so
            // that it holds no intact copy. Records 100 to 319 are marked as deleted and pack
            // removes them, leaving 100 of 320.
            store::Table t = f.load();
            t.setText(0, "Spi", QStringLiteral("Adler"));
            for (int r = 100; r < 320; ++r) t.setDeleted(r, true);
            t.pack();
            t.save();
        }
        // Taken after the damage, since a no must leave even the damaged file exactly as it is.
        const QByteArray before = f.bytes();
        f.answer = yes;
        f.built = 0;
        f.state.showRound(1);
        EXPECT_FALSE(f.state.pair(1, 1).caption.contains(QStringLiteral("Adler")))
            << "rows of a damaged table are not read";
        f.state.typeTime(1, 1, QStringLiteral("09:30"));
        const platform::Outcome o = f.state.save();
        // One question for the whole save; showing the round beforehand must not have asked
        // anything.
        ASSERT_EQ(f.asked.size(), 1u);
        EXPECT_TRUE(f.asked[0].text.contains(QStringLiteral("„Top48“ hat 100 statt 320 Zeilen")))
            << f.asked[0].text.toStdString();
        EXPECT_EQ(o.done, yes);
        // Messages appear only with a yes. After a no the operator has already decided, so the
        // save ends without a further message.
        EXPECT_TRUE(o.messages.empty() == !yes);
        if (!yes) {
            EXPECT_EQ(f.bytes(), before) << "nothing written";
            // The mark stays after a refusal, so the typed time still counts as unsaved.
            EXPECT_TRUE(f.state.marked(1));
        } else {
            EXPECT_EQ(f.built, 1);
            EXPECT_EQ(f.load().text(0, "Z_1"), QStringLiteral("0930"));
        }
    }
}

// A called or a decided match keeps its table and time, by hand and in the automatic plan; in
// the automatic plan its table stays free in that slot.
TEST(ScheduleState, CalledAndDecidedMatchesKeepTheirPlan) {
    struct Case {
        const char* way;
        // Both ways of writing a plan run against the same prepared draw, so the checks after the
        // loop's write step hold for either.
        std::function<void(Folder&)> write;
        const char* openTime;  // what the open match of row 1 gets
    };
    const Case cases[] = {
        {"by hand",
         [](Folder& f) {
             f.state.showRound(1);
             EXPECT_TRUE(f.state.pair(1, 1).visible);
             EXPECT_FALSE(f.state.pair(1, 2).visible) << "row 3 is called";
             EXPECT_FALSE(f.state.pair(1, 3).visible) << "row 5 is decided";
             // Types into all twelve pairs, the two hidden ones included, so the untouched rows
             // below show that saving skips such matches itself and does not depend on the boxes
             // being out of reach.
             for (int k = 1; k <= pairCount(1); ++k)
                 f.state.typeTime(1, k, QStringLiteral("11:11"));
             EXPECT_TRUE(f.state.save().done);
         },
         "1111"},
        {"automatic",
         [](Folder& f) {
             EXPECT_TRUE(
                 f.state
                     .planAutomatically({QStringLiteral("09:00"), 20, Sex::Men, Sharing::Separate})
                     .done);
             // Row 7 is pair 4 of round 1. It keeps table 4 although the tables of pairs 2 and 3
             // go unused, because the table follows from the pair's number, not from counting the
             // open matches.
             EXPECT_EQ(f.bracket.open()->text(7 - 1, "T_1"), QStringLiteral(" 4"))
                 << "no match moves up";
         },
         "0900"},
    };
    for (const Case& c : cases) {
        Folder f;
        f.build();
        f.change([](store::Table& t) {
            // Gew tells the state of a match: a text beginning with "<Tisch:" means called to a
            // table, a name means decided. Row 5 gets a time but no table, so a plan wrongly
            // filling in the missing half would be noticed.
            t.setText(3 - 1, "Gew", QStringLiteral("<Tisch:  7"));
            t.setText(3 - 1, "T_1", QStringLiteral(" 7"));
            t.setText(3 - 1, "Z_1", QStringLiteral("0812"));
            t.setText(5 - 1, "Gew", QStringLiteral("Adler"));
            t.setText(5 - 1, "Z_1", QStringLiteral("0800"));
        });
        c.write(f);
        const store::Table t = f.load();
        EXPECT_EQ(t.text(0, "Z_1"), QLatin1String(c.openTime)) << c.way;
        EXPECT_EQ(t.text(3 - 1, "T_1"), QStringLiteral(" 7")) << c.way;
        EXPECT_EQ(t.text(3 - 1, "Z_1"), QStringLiteral("0812")) << c.way;
        EXPECT_TRUE(t.isBlank(5 - 1, "T_1")) << c.way;
        EXPECT_EQ(t.text(5 - 1, "Z_1"), QStringLiteral("0800")) << c.way;
    }
}

// A match called after its round was shown is not written over either.
TEST(ScheduleState, SaveSkipsAMatchCalledMeanwhile) {
    Folder f;
    f.build();
    f.state.showRound(1);
    f.state.typeTime(1, 1, QStringLiteral("12:00"));
    // The pair was visible when the time was typed and is called only now. Saving must therefore
    // look at the bracket again and not rely on what was shown; the skipped pair does not make the
    // save fail.
    f.change([](store::Table& t) { t.setText(0, "Gew", QStringLiteral("<Tisch:  2")); });
    EXPECT_TRUE(f.state.save().done);
    EXPECT_TRUE(f.load().isBlank(0, "Z_1"));
}

TEST(ScheduleState, AnImpossibleTimeIsRefusedAndNothingStored) {
    struct Case {
        const char *table, *time, *problem;
    };
    const Case cases[] = {{"T  4", "25:99", "„25:99“"}, {"T  4", "9 :30", "unvollständig"}};
    for (const Case& c : cases) {
        Folder f;
        f.build();
        const QByteArray before = f.bytes();
        f.state.showRound(1);
        // A faultless entry in an earlier pair. If pairs were checked and written one at a time,
        // this one would already be in the table when pair 4 is refused.
        f.state.typeTable(1, 2, QStringLiteral("T  9"));
        f.state.typeTable(1, 4, QLatin1String(c.table));
        f.state.typeTime(1, 4, QLatin1String(c.time));
        const platform::Outcome o = f.state.save();
        EXPECT_FALSE(o.done) << c.time;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_TRUE(o.messages[0].text.contains(QString::fromUtf8(c.problem)))
            << o.messages[0].text.toStdString();
        EXPECT_TRUE(o.messages[0].text.contains(QStringLiteral("Nichts wurde gespeichert.")));
        EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);
        // File, open table and mark are checked one by one: all boxes must be judged before the
        // first value is set, and the round stays marked so that the operator can correct the
        // time.
        EXPECT_EQ(f.bytes(), before) << "not even the good pair";
        EXPECT_TRUE(f.bracket.open()->isBlank(3 - 1, "T_1")) << "the open table neither";
        EXPECT_TRUE(f.state.marked(1));
    }
}

// What the bracket held goes back as it was, blanks and times past midnight included, while
// the operator types elsewhere in the round.
TEST(ScheduleState, StoredValuesRoundTripUnchanged) {
    Folder f;
    f.build();
    f.change([](store::Table& t) {
        t.setText(0, "T_1", QStringLiteral(" 5"));
        t.setText(0, "Z_1", QStringLiteral("0930"));
        // Neither value is one the automatic plan would give at a table or the check would accept
        // from a keyboard: 30 lies beyond the 24 tables, and hour 24 beyond the limit of 23.
        t.setText(3 - 1, "T_1", QStringLiteral("30"));  // from an older plan: kept as it is
        t.setText(3 - 1, "Z_1", QStringLiteral("2410"));
    });
    f.state.showRound(1);
    EXPECT_EQ(f.state.pair(1, 1).table, QStringLiteral("T  5"));
    EXPECT_EQ(f.state.pair(1, 1).time, QStringLiteral("09:30"));
    EXPECT_EQ(f.state.pair(1, 2).time, QStringLiteral("24:10"));
    EXPECT_EQ(f.state.pair(1, 3).table, QStringLiteral("T   "));
    EXPECT_EQ(f.state.pair(1, 3).time, QStringLiteral("  :  "));
    // Pair 5 is S2, recorded in row 9. Typing here makes the save write the round while pair 2
    // still shows 24:10.
    f.state.typeTime(1, 5, QStringLiteral("10:00"));
    // Must succeed although 24:10 is on show: the limit on hours may not be applied to a time that
    // came from the bracket and was left alone, or a plan running past midnight could no longer be
    // edited.
    const platform::Outcome o = f.state.save();
    EXPECT_TRUE(o.done) << (o.messages.empty() ? "" : o.messages[0].text.toStdString());
    const store::Table t = f.load();
    EXPECT_EQ(t.text(0, "T_1"), QStringLiteral(" 5"));
    EXPECT_EQ(t.text(0, "Z_1"), QStringLiteral("0930"));
    EXPECT_EQ(t.text(3 - 1, "T_1"), QStringLiteral("30"));
    EXPECT_EQ(t.text(3 - 1, "Z_1"), QStringLiteral("2410"));
    EXPECT_TRUE(t.isBlank(5 - 1, "T_1"));
    EXPECT_EQ(t.text(9 - 1, "Z_1"), QStringLiteral("1000"));
}

TEST(ScheduleState, TheQuestionsBeforeTypingIsLeft) {
    Folder f;
    EXPECT_FALSE(f.state.saveQuestion());
    f.state.showRound(3);
    EXPECT_FALSE(f.state.saveQuestion()) << "nothing typed";
    f.state.typeTable(3, 1, QStringLiteral("T  1"));
    struct Case {
        Half half;
        const char* text;
    };
    const Case cases[] = {{Half::Upper, "Zeitplan von Runde 3  (Platz 1-24)   SPEICHERN ?"},
                          {Half::Lower, "Zeitplan von Runde 3  (Platz 25-48)   SPEICHERN ?"}};
    for (const Case& c : cases) {
        // Changing the part keeps the typing pending, and the question is worded for the part now
        // set: the upper half plays for places 1 to 24, the lower for 25 to 48.
        f.state.setPart({Sex::Women, c.half});
        const auto q = f.state.saveQuestion();
        // The question is optional, and the lines below read through it, so the test has to stop
        // here if there is none.
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text, QLatin1String(c.text));
        EXPECT_EQ(q->title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
        EXPECT_EQ(q->buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q->icon, platform::Icon::Stop);
        EXPECT_EQ(q->defaultButton, platform::Answer::Yes);
    }
    const auto s = f.state.partSwitchQuestion();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text, QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 3    SPEICHERN ?"));
    EXPECT_EQ(s->title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
    // Showing another round drops the typing but keeps the mark of the round left.
    f.state.showRound(4);
    EXPECT_TRUE(f.state.marked(3));
    EXPECT_FALSE(f.state.saveQuestion()) << "round 4 is not edited";
    // Coming back shows the stored values, here blank, yet the question returns, because it
    // depends on the mark of the shown round and not on what its boxes hold.
    f.state.showRound(3);
    EXPECT_EQ(f.state.pair(3, 1).table, QStringLiteral("T   "));
    EXPECT_TRUE(f.state.saveQuestion());
}

// A write that fails leaves the file and the open table as they were, and says so.
TEST(ScheduleState, AFailedWriteChangesNothing) {
    Folder f;
    f.build();
    const QByteArray before = f.bytes();
    f.state.showRound(1);
    f.state.typeTime(1, 1, QStringLiteral("09:00"));
    // Declared outside the block so that the result outlives the limit, which must be gone before
    // the checks run.
    platform::Outcome o;
    {
        // Too small for the full table, so the write really fails on the way to disk instead of
        // being simulated.
        FileSizeLimit limit(4096);
        o = f.state.save();
    }
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.contains(QStringLiteral("Nichts wurde gespeichert.")));
    // An unchanged file means the old contents were not given up before the new ones were
    // complete. The next check asks the same of memory: the time set for the save has to be taken
    // back, or a later save would carry it along.
    EXPECT_EQ(f.bytes(), before);
    EXPECT_TRUE(f.bracket.open()->isBlank(0, "Z_1"));
    EXPECT_TRUE(f.state.marked(1));
}

// ---- The automatic plan in the bracket ----------------------------------------------------

TEST(ScheduleAutomatic, WithoutADrawAllMatchesOfTheFourPartsArePlanned) {
    Folder f;
    f.state.showRound(1);
    f.state.typeTable(1, 1, QStringLiteral("T  9"));
    const platform::Outcome o =
        f.state.planAutomatically({QStringLiteral("23:30"), 20, Sex::Men, Sharing::Separate});
    EXPECT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, QStringLiteral("Zeitplan eingetragen !"));
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Question);
    EXPECT_EQ(o.messages[0].timeoutMs, 2000);
    EXPECT_EQ(f.built, 1);
    // The plan replaces every round, so no hand entry is left waiting, not even the one typed
    // above, and no round may ask to be saved.
    for (int r = 1; r <= kRounds; ++r) EXPECT_FALSE(f.state.marked(r));
    EXPECT_FALSE(f.state.pair(1, 1).visible) << "the panel was reset";
    EXPECT_EQ(f.state.shownRound(), 1) << "the shown round stays recorded";
    const store::Table t = f.load();
    int planned = 0;
    for (int r = 0; r < t.recordCount(); ++r) planned += !t.isBlank(r, "Z_1");
    // 48 matches in each of four parts; the remaining 128 of the 320 rows hold no match and stay
    // without a time.
    EXPECT_EQ(planned, 192);
    EXPECT_EQ(t.text(0, "Z_1"), QStringLiteral("2330"));
    // Record 160 is row 1 of the women's upper half, which has the second slot in this mode: 23:30
    // + 20 minutes.
    EXPECT_EQ(t.text(160, "Z_1"), QStringLiteral("2350"));
    EXPECT_EQ(t.text(2 - 1, "Z_1"), QStringLiteral("2410")) << "round 2 past midnight";
    EXPECT_EQ(t.text(0, "T_1"), QStringLiteral(" 1")) << "the hand entry is overwritten";
}

TEST(ScheduleAutomatic, AnImpossibleStartIsRefusedBeforeAnythingChanges) {
    Folder f;
    f.state.showRound(1);
    f.state.typeTable(1, 1, QStringLiteral("T  9"));
    const platform::Outcome o =
        f.state.planAutomatically({QStringLiteral("25:99"), 20, Sex::Men, Sharing::Separate});
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.contains(QStringLiteral("Turnierstart: Die Uhrzeit „25:99“")));
    // The start is checked before the draw is ensured; the other way round a mistyped time would
    // leave a new, empty draw behind.
    EXPECT_FALSE(f.tmp.folder().tableExists(QStringLiteral("Top48"))) << "no draw built";
    EXPECT_TRUE(f.state.marked(1));
    EXPECT_EQ(f.state.pair(1, 1).table, QStringLiteral("T  9"));
}

// The engine's bench with the panel's state over its draw, written into a folder of its own.
struct PlayedDraw {
    TempFolder tmp;
    Top48Bench bench;
    // Points into the bench, and the state in turn refers to this bracket, so these three members
    // have to stay in this order.
    HeldBracket held{&bench.bracket};
    ScheduleState state{held};
    // Saving needs a path, and giving the bench's table one in the temporary folder keeps each
    // test's file apart.
    PlayedDraw() { bench.bracket.setPath(tmp.folder().tablePath(QStringLiteral("Top48"))); }
};

// Every match of the four parts decided: nothing to write, and the message says so.
TEST(ScheduleAutomatic, AFinishedTournamentGetsNoPlan) {
    PlayedDraw d;
    // All four parts have to be played out, since a single open match anywhere would still get an
    // entry and with it the usual message.
    for (const char* key : {"H/ob", "H/un", "D/ob", "D/un"}) {
        d.bench.seedAll(key);
        d.bench.playAll(knockout::engine::Winner::A, key);
    }
    const platform::Outcome o =
        d.state.planAutomatically({QStringLiteral("09:00"), 20, Sex::Men, Sharing::Separate});
    // Nothing was written, yet this counts as done: a finished tournament is a normal answer and
    // not an error.
    EXPECT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"));
}

// The plan is what a call by schedule reads: the planned table is taken without a popup, and a
// table typed as 05 is table 5.
TEST(ScheduleAutomatic, ACallBySchedulePlaysAtThePlannedTable) {
    PlayedDraw d;
    Top48Bench& bench = d.bench;
    ScheduleState& state = d.state;
    bench.seedAll("D/un");
    ASSERT_TRUE(
        state.planAutomatically({QStringLiteral("09:00"), 20, Sex::Men, Sharing::Simultaneous})
            .done);
    // Women places 25-48 play the second slot of each round on tables 13-24.
    auto r = bench.engine->call(bench.match("R1", "D/un"), knockout::engine::CallMode::Schedule);
    EXPECT_TRUE(r.changed());
    // An offered table would mean that the engine found no usable number in the plan and had to
    // ask the operator.
    EXPECT_TRUE(bench.prompts.offeredTables.empty()) << "no popup";
    EXPECT_EQ(bench.text("R2", "Gew", "D/un"), QStringLiteral("<Tisch: 13"));

    state.setPart({Sex::Women, Half::Lower});
    state.showRound(1);
    EXPECT_FALSE(state.pair(1, 1).visible) << "the called match is hidden";
    state.typeTable(1, 2, QStringLiteral("T 05"));
    // The first pair is hidden but the round is still saved as a whole, so this also passes over a
    // match called by the engine itself, not one set up by hand.
    ASSERT_TRUE(state.save().done);
    EXPECT_EQ(bench.text("R6", "T_1", "D/un"), QStringLiteral("05"));
    bench.engine->call(bench.match("R5", "D/un"), knockout::engine::CallMode::Schedule);
    // The stored text keeps its zero, but the call reads it as a number and announces 5. Stored
    // format and announced table are therefore not to be compared as text.
    EXPECT_EQ(bench.text("R6", "Gew", "D/un"), QStringLiteral("<Tisch: 5"));
    EXPECT_TRUE(bench.prompts.offeredTables.empty());
}

TEST(ScheduleState, PairsNameTheirMatch) {
    Folder f;
    f.build();
    f.change([](store::Table& t) {
        // Rows 81 and 82 are the first two of the men's lower half. Their names are the two
        // players of pair 1, so a caption draws on more than the row its match is recorded in.
        t.setText(80 + 1 - 1, "Spi", QStringLiteral("Adler"));
        t.setText(80 + 2 - 1, "Spi", QStringLiteral("Berg"));
    });
    f.state.setPart({Sex::Men, Half::Lower});
    f.state.showRound(1);
    EXPECT_EQ(f.state.pair(1, 1).caption, QStringLiteral("Adler – Berg"));
    // A side without a name falls back to the name of its slot, so every pair can be told apart
    // before the draw is seeded.
    EXPECT_EQ(f.state.pair(1, 2).caption, QStringLiteral("R5 – R7"));
    f.state.showRound(3);
    // A match that settles final places names them, counted for the half shown: the lower half
    // begins at place 25. The last caption below has no places because its winner plays on.
    EXPECT_EQ(f.state.pair(3, 1).caption, QStringLiteral("R4 – R12  (Platz 25/26)"));
    EXPECT_EQ(f.state.pair(3, 2).caption, QStringLiteral("P1 – P3  (Platz 27/28)"));
    EXPECT_EQ(f.state.pair(3, 5).caption, QStringLiteral("F4 – F12"));
}

}  // namespace
