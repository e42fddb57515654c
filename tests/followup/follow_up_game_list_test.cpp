// The game table of a new follow-up group and its row in the group list.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "followup/follow_up_game_list.h"
#include "followup_fixture.h"
#include "groups/schedule_block.h"

namespace {

// n members of the group "HA" with start numbers 1..n, identities and one age group.
void members(const FollowUpFolder& f, int n, const QString& code = QStringLiteral("HA")) {
    // Start number, name and club number all come from k, so a test can tell from nr_a or nr_b
    // alone which texts belong in the row. With n = 0 the list stays empty and addRows gets no
    // rows.
    std::vector<ParticipantRow> rows;
    for (int k = 1; k <= n; ++k)
        rows.push_back(FollowUpFolder::player(code, k, QStringLiteral("Spieler %1").arg(k),
                                              QStringLiteral("Verein %1").arg(k), k));
    f.addRows(rows);
}

// The defaults stand for three winning games, the file's own round order and the normal schedule.
// The name is fixed, so members must be seated under "HA", as its default code does, for a build
// to find them.
followup::GameListRequest request(int winning = 3, bool changed = false,
                                  const char* schedule = followup::kNormalSchedule) {
    followup::GameListRequest r;
    r.name = QStringLiteral("HA");
    r.winningGames = winning;
    r.changedOrder = changed;
    r.scheduleFile = QLatin1String(schedule);
    return r;
}

// The stored code is compared with its padding, so "HA" is looked up as "HA" plus two blanks.
// Deleted rows are passed over, and -1 means no live row has the code.
int auswRow(const store::Table& ausw, const QString& code) {
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (!ausw.isDeleted(r) && ausw.text(r, "gruppe") == code.leftJustified(4)) return r;
    }
    return -1;
}

}  // namespace

TEST(FollowUpGameList, EveryPairOnceWithoutTheByeSeat) {
    // An odd group is seated on the next even number. Five players take six seats: six seats give
    // 15 pairings in 5 rounds, and the 5 pairings with the empty seat drop out, which leaves 10
    // games.
    const struct {
        int players;
        int seats;
        int games;
        int rounds;
        const char* schedule;
    } cases[] = {{2, 2, 1, 1, followup::kNormalSchedule},
                 {5, 6, 10, 5, followup::kNormalSchedule},
                 {5, 6, 10, 5, followup::kTwoGroupSchedule},
                 {20, 20, 190, 19, followup::kNormalSchedule},
                 {20, 20, 190, 19, followup::kTwoGroupSchedule}};
    for (const auto& c : cases) {
        FollowUpFolder f;
        members(f, c.players);
        const platform::Outcome done =
            followup::buildFollowUpGameList(f.folder(), request(5, false, c.schedule), f.display());
        // A failed ASSERT leaves the whole test, so the later cases do not run. The player count
        // printed here tells which case broke.
        ASSERT_TRUE(done.done) << c.players;
        ASSERT_EQ(done.messages.size(), 1u);
        EXPECT_EQ(done.messages[0].text,
                  QStringLiteral("Spielfolgeablauf Gruppe: 'HA  '   erstellt.\n\n"
                                 "Spiele von Vorrunde können übernommen werden."));
        EXPECT_EQ(done.messages[0].title, QStringLiteral("ERLEDIGT !"));
        EXPECT_EQ(done.messages[0].icon, platform::Icon::Exclamation);

        const store::Table games = f.load(QStringLiteral("HA.dbf"));
        ASSERT_EQ(games.recordCount(), c.games) << c.players;
        std::set<std::pair<int, int>> pairs;
        std::set<int> rounds;
        for (int r = 0; r < games.recordCount(); ++r) {
            const int a = static_cast<int>(games.intOr0(r, "nr_a"));
            const int b = static_cast<int>(games.intOr0(r, "nr_b"));
            // Game numbers run from 1 without gaps, so a pairing dropped for the empty seat must
            // not use up a number.
            EXPECT_EQ(games.intOr0(r, "spiel"), r + 1);
            // The bound is the number of players, not of seats: with five players a game against
            // seat 6 fails here.
            EXPECT_TRUE(a >= 1 && a <= c.players && b >= 1 && b <= c.players) << a << "-" << b;
            EXPECT_EQ(games.trimmed(r, "name_a"), QStringLiteral("Spieler %1").arg(a));
            EXPECT_EQ(games.trimmed(r, "verein_b"), QStringLiteral("Verein %1").arg(b));
            EXPECT_EQ(games.trimmed(r, "internr_b"), QStringLiteral("NU%1").arg(b));
            EXPECT_EQ(games.trimmed(r, "gruppe"), QStringLiteral("HA"));
            // All members have an identity and share one age group, which gives the highest
            // readiness, 3.
            EXPECT_EQ(games.intOr0(r, "ok"), 3);
            EXPECT_EQ(games.intOr0(r, u"SÄTZE"), 0);
            EXPECT_FALSE(games.isTrue(r, "vorrunde"));
            EXPECT_FALSE(games.isTrue(r, "sperr"));
            // The smaller number goes first, so 2-5 and 5-2 count as the same pairing. A repeated
            // game would leave the set smaller than the number of records.
            pairs.insert({std::min(a, b), std::max(a, b)});
            rounds.insert(static_cast<int>(games.intOr0(r, "runde")));
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), c.games);
        EXPECT_EQ(static_cast<int>(rounds.size()), c.rounds);
        // Together with the count of distinct rounds this catches a gap in the numbering: five
        // rounds counted from 1 must end at 5 for six seats.
        EXPECT_EQ(*rounds.rbegin(), c.seats - 1);

        const store::Table ausw = f.load(QStringLiteral("tt_ausw.dbf"));
        const int row = auswRow(ausw, QStringLiteral("HA"));
        ASSERT_GE(row, 0);
        // The group list stores the seats, not the players, so a group of five is entered with 6.
        EXPECT_EQ(ausw.intOr0(row, "gr_sys"), c.seats);
        EXPECT_EQ(ausw.intOr0(row, "t2_5satz"), 5) << "five winning games for every size";
        // An empty path from find means that no t_emp.dbf remains in the working folder after the
        // build.
        EXPECT_FALSE(f.tmp.folder().find(QStringLiteral("t_emp.dbf")).size());
        const store::WorkFolder display(f.display());
        EXPECT_TRUE(display.exists(QStringLiteral("Ext_HA.dbf")));
        EXPECT_TRUE(display.exists(QStringLiteral("Ext_tt_Ausw.dbf")));
    }
}

// The expected values add up from two conditions: 2 when both age groups are equal and not empty,
// and 1 when both players have an identity. A missing identity with equal ages gives 2, two
// identities with different or empty ages give 1, and neither condition gives 0.
TEST(FollowUpGameList, ReadinessOfEachGameFromThePlayersIdentities) {
    const struct {
        const char* playerA;
        const char* playerB;
        const char* ageA;
        const char* ageB;
        int ok;
    } cases[] = {{"P1", "P2", "Jungen 15", "Jungen 15", 3},
                 {"", "P2", "Jungen 15", "Jungen 15", 2},
                 {"P1", "P2", "Jungen 15", "Jungen 13", 1},
                 {"P1", "P2", "", "", 1},
                 {"P1", "", "", "", 0},
                 {"", "", "Herren", "Herren", 2}};
    for (const auto& c : cases) {
        FollowUpFolder f;
        ParticipantRow a = FollowUpFolder::player(QStringLiteral("HA"), 1, QStringLiteral("A"),
                                                  QStringLiteral("V"), 1);
        ParticipantRow b = FollowUpFolder::player(QStringLiteral("HA"), 2, QStringLiteral("B"),
                                                  QStringLiteral("V"), 2);
        a.player = QLatin1String(c.playerA);
        b.player = QLatin1String(c.playerB);
        a.ageGroup = QLatin1String(c.ageA);
        b.ageGroup = QLatin1String(c.ageB);
        f.addRows({a, b});
        ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(), f.display()));
        const store::Table games = f.load(QStringLiteral("HA.dbf"));
        ASSERT_EQ(games.recordCount(), 1);
        EXPECT_EQ(games.intOr0(0, "ok"), c.ok) << c.playerA << "/" << c.playerB << " " << c.ageB;
    }
}

TEST(FollowUpGameList, TheChangedRoundOrderDecidesOnlyWhenTicked) {
    FollowUpFolder f;
    members(f, 4);
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(3, false), f.display()));
    // The raw bytes are kept as the reference, so the later comparisons cover the whole file and
    // not just chosen fields.
    const QByteArray plain = readFile(f.file(QStringLiteral("HA.dbf")));
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(3, true), f.display()));
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), plain)
        << "ticked without a change: the same table";

    // The operator's order: the third round first, then the second, then the first.
    store::Table schedule = f.load(QStringLiteral("G_2_20ER.SYS"));
    // Four seats give three rounds of two games. The block is read before the new order is
    // written, so it still lists the rounds in the file's order when the games are checked below.
    const std::vector<groups::ScheduleRound> block = groups::scheduleBlock(schedule, 4);
    ASSERT_EQ(block.size(), 3u);
    // The first round of the file gets 3, the second 2 and the third 1. The build is given only
    // the folder, so the table has to be saved before it can see this order.
    for (int k = 0; k < 3; ++k) schedule.setInteger(block[k].row, "runde_neu", 3 - k);
    schedule.save();
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(3, true), f.display()));
    const store::Table games = f.load(QStringLiteral("HA.dbf"));
    ASSERT_EQ(games.recordCount(), 6);
    for (int r = 0; r < 6; ++r) {
        const int round = static_cast<int>(games.intOr0(r, "runde"));
        // Round 1 of the game table must hold the file's third round, block[2]. For r = 3 the
        // round is 2, so the second pair of block[1] is expected.
        const auto& played = block[static_cast<std::size_t>(3 - round)].pairs;
        const int pair = r % 2;
        EXPECT_EQ(games.intOr0(r, "nr_a"), played[pair].first) << r;
        EXPECT_EQ(games.intOr0(r, "nr_b"), played[pair].second) << r;
        EXPECT_EQ(round, r / 2 + 1) << "rounds numbered in playing order";
    }
    // The new order is still saved in the schedule file here, so this shows that the request's
    // flag decides and not the presence of the numbers.
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(3, false), f.display()));
    EXPECT_EQ(readFile(f.file(QStringLiteral("HA.dbf"))), plain) << "not ticked: the file's order";
}

TEST(FollowUpGameList, ARebuiltGroupKeepsItsLockEvaluationAndRallyFields) {
    FollowUpFolder f;
    members(f, 4);
    {
        // The row is saved and the table object goes out of scope before the build starts. The
        // size 8 and the 2 winning games differ from what the build must write, so values left
        // standing would show.
        store::Table ausw = f.load(QStringLiteral("tt_ausw.dbf"));
        const int r = ausw.appendBlank();
        ausw.setText(r, "gruppe", QStringLiteral("HA"));
        ausw.setLogical(r, "gr_sp", true);
        ausw.setLogical(r, "add", true);
        ausw.setLogical(r, "click_ball", true);
        ausw.setText(r, "sort", QStringLiteral("X"));
        ausw.setInteger(r, "gr_sys", 8);
        ausw.setInteger(r, "t2_5satz", 2);
        ausw.save();
    }
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(4), f.display()));
    const store::Table ausw = f.load(QStringLiteral("tt_ausw.dbf"));
    // The existing row is reused. A second row for the same group would make the count 2.
    ASSERT_EQ(ausw.recordCount(), 1);
    // Size and winning games come from the new build: four members and request(4) replace the 8
    // and the 2.
    EXPECT_EQ(ausw.intOr0(0, "gr_sys"), 4);
    EXPECT_EQ(ausw.intOr0(0, "t2_5satz"), 4);
    EXPECT_TRUE(ausw.isTrue(0, "gr_sp"));
    EXPECT_TRUE(ausw.isTrue(0, "add"));
    EXPECT_TRUE(ausw.isTrue(0, "click_ball")) << "this panel never sets the rally-to-15 mode";
    EXPECT_EQ(ausw.trimmed(0, "sort"), QStringLiteral("X"));
}

TEST(FollowUpGameList, FewerThanTwoMembersBuildNothing) {
    // One member alone has no opponent, so it is refused just like an empty group.
    for (int n : {0, 1}) {
        FollowUpFolder f;
        members(f, n);
        const platform::Outcome done =
            followup::buildFollowUpGameList(f.folder(), request(), f.display());
        EXPECT_FALSE(done.done);
        ASSERT_EQ(done.messages.size(), 1u);
        EXPECT_EQ(done.messages[0].text,
                  QStringLiteral("Spieleliste konnte nicht erstellt werden !!"));
        EXPECT_EQ(done.messages[0].title, QStringLiteral("FEHLER:"));
        EXPECT_EQ(done.messages[0].icon, platform::Icon::Stop);
        // A refused build leaves neither a game table nor a row in the group list, so no group is
        // listed without its games.
        EXPECT_FALSE(f.folder().tableExists(QStringLiteral("HA")));
        EXPECT_EQ(f.load(QStringLiteral("tt_ausw.dbf")).recordCount(), 0);
    }
}

TEST(FollowUpGameList, AnExistingTableIsAskedAboutFirst) {
    FollowUpFolder f;
    members(f, 3);
    // Without a game table there is nothing to overwrite, and the result is empty.
    EXPECT_FALSE(followup::followUpOverwriteQuestion(f.folder(), QStringLiteral("HA")));
    ASSERT_TRUE(followup::buildFollowUpGameList(f.folder(), request(), f.display()));
    // The leading blank must not hide the table: " HA" finds the same group, and the text shows
    // the code padded to four characters. The build itself replaces an existing table without
    // asking, so a caller has to put this question first.
    const auto q = followup::followUpOverwriteQuestion(f.folder(), QStringLiteral(" HA"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, QStringLiteral("\"HA  \"   schon vorhanden. Überschreiben ?"));
    EXPECT_EQ(q->title, QStringLiteral("ACHTUNG"));
    EXPECT_EQ(q->buttons, platform::Buttons::YesNo);
}
