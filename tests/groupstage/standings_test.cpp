/*
 * Builds small groups whose results are tied on purpose and checks how the standings break the
 * tie. FixtureGroup fills a game table, computeStandings turns it into rows in place order, and
 * the tests read the places, the four head-to-head columns and the report on rally points. Ties
 * are settled in steps: mutual wins, mutual game difference, the direct game of two players still
 * equal, and rally points when a larger circle remains. The StandingsTable tests run
 * Auswertung_neuB instead, which needs the group saved to the folder, and read back the ENDE_
 * table it writes.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "game_table_fixture.h"
#include "groupstage/standings.h"
#include "store/dbf_table.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using groupstage::StandingRow;
using groupstage::Standings;

namespace {

// Start numbers in place order: {2, 3, 1} means that player 2 is first.
std::vector<int> places(const Standings& s) {
    std::vector<int> out;
    for (const StandingRow& r : s.rows) out.push_back(r.nr);
    return out;
}

// The reference points into s, so s must outlive it. An absent player throws, which fails the test
// at once instead of comparing against a made-up row.
const StandingRow& player(const Standings& s, int nr) {
    for (const StandingRow& r : s.rows) {
        if (r.nr == nr) return r;
    }
    throw std::runtime_error("player not in the standings");
}

// The head-to-head display columns of one player: zp, zpb, zsd, balldiff.
QStringList columns(const Standings& s, int nr) {
    const StandingRow& r = player(s, nr);
    return {r.zp(), r.zpb(), r.zsd(), r.balldiff()};
}

// Expected values keep their leading blanks, as the comparison is exact: \"  0\" is a computed
// zero, while \"\" is a column that was not filled.
QStringList cols(const char* zp, const char* zpb, const char* zsd, const char* balldiff) {
    return {QString::fromLatin1(zp), QString::fromLatin1(zpb), QString::fromLatin1(zsd),
            QString::fromLatin1(balldiff)};
}

// A, B and C (1, 2, 3) in a circle, each 3:1 over the next, each 3:0 over D (4). Their overall
// rally-point differences are all 30; among themselves A has +5, B -2, C -3.
void circleWithGameScores(FixtureGroup& g) {
    // Each number is the loser's points in one game to 11, negative when the first player lost it.
    // 9,-9,8,8 is 11:9, 9:11, 11:8, 11:8, so +2 -2 +3 +3 = +6. Mutually A then has +6 - 1 = +5,
    // and with the +25 against D the overall 30.
    g.game(1, 2, QStringLiteral("9,-9,8,8"));  // A 3:1, +6
    g.game(2, 3, QStringLiteral("9,-9,9,9"));  // B 3:1, +4
    g.game(3, 1, QStringLiteral("9,-6,9,9"));  // C 3:1, +1
    g.game(1, 4, QStringLiteral("3,2,3"));     // +25
    g.game(2, 4, QStringLiteral("0,0,1"));     // +32
    g.game(3, 4, QStringLiteral("0,0,0"));     // +33
}

// The same results without points per game, so the last step of the tie-break has nothing to work
// with.
void circleWithScoresOnly(FixtureGroup& g) {
    g.score(1, 2, 3, 1);
    g.score(2, 3, 3, 1);
    g.score(3, 1, 3, 1);
    g.score(1, 4, 3, 0);
    g.score(2, 4, 3, 0);
    g.score(3, 4, 3, 0);
}

}  // namespace

TEST(Standings, CircleOfThreeIsDecidedByTheirMutualRallyPoints) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    circleWithGameScores(g);
    const Standings s = groupstage::computeStandings(g.table(), 4);

    // Each of the three has one mutual win, one loss and 4:4 games, so three columns are equal and
    // only the rally points +5, -2, -3 give the order.
    EXPECT_EQ(places(s), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(columns(s, 1), cols("  1", "  1", "  0", "   5"));
    EXPECT_EQ(columns(s, 2), cols("  1", "  1", "  0", "  -2"));
    EXPECT_EQ(columns(s, 3), cols("  1", "  1", "  0", "  -3"));
    EXPECT_EQ(columns(s, 4), cols("", "", "", ""));
    for (int nr : {1, 2, 3}) {
        EXPECT_EQ(player(s, nr).ball_diff, 30);
        // 3 + 1 + 3 games won and 1 + 3 + 0 lost.
        EXPECT_EQ(player(s, nr).saetze, 7);
        EXPECT_EQ(player(s, nr).saetze_m, 4);
        EXPECT_EQ(player(s, nr).dv_k, 9);
    }
    // The report names the players whose tie went as far as rally points; mBallfehlt tells whether
    // those points were missing.
    EXPECT_EQ(s.ball.mBall_Anz, 3);
    EXPECT_EQ(s.ball.ArBall, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(s.ball.mBallfehlt);
}

TEST(Standings, CircleWithoutGameScoresStaysUnresolvedAndReportsThem) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    circleWithScoresOnly(g);
    const Standings s = groupstage::computeStandings(g.table(), 4);

    // Only the last place is checked, because nothing decides the order of the other three.
    EXPECT_EQ(places(s).back(), 4);
    // The rally-point column is a computed 0 here and not blank: the comparison was reached but
    // found no points.
    for (int nr : {1, 2, 3}) EXPECT_EQ(columns(s, nr), cols("  1", "  1", "  0", "   0"));
    EXPECT_EQ(s.ball.mBall_Anz, 3);
    EXPECT_EQ(s.ball.ArBall, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(s.ball.mBallfehlt);
}

TEST(Standings, CircleInAnIncompleteGroupWaitsForTheLastResult) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    circleWithScoresOnly(g);
    for (int nr : {1, 2, 3}) g.score(nr, 5, 3, 0);
    // The only game without a result. It does not involve the circle, yet it keeps the group
    // incomplete and so holds back the rally-point step.
    g.open(4, 5);
    // The second argument is the group size, raised to the next even number when the player count
    // is odd: 5 players give 6.
    const Standings s = groupstage::computeStandings(g.table(), 6);

    EXPECT_FALSE(s.complete);
    for (int nr : {1, 2, 3}) EXPECT_EQ(columns(s, nr), cols("  1", "  1", "  0", ""));
    // An unfinished group must not ask for rally points that later results could make needless.
    EXPECT_EQ(s.ball.mBall_Anz, 0);
    EXPECT_TRUE(s.ball.ArBall.empty());
    EXPECT_FALSE(s.ball.mBallfehlt);
}

TEST(Standings, CircleWithUnequalMutualGamesIsSplitByTheDirectGame) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.score(1, 2, 3, 2);  // A beat B
    g.score(2, 3, 3, 1);  // B beat C
    g.score(3, 1, 3, 0);  // C beat A
    // The games against 4 and 5 bring all three to 3 wins, 1 loss and a game difference of +4, so
    // that only their mutual games can separate them.
    g.score(1, 4, 3, 0);
    g.score(1, 5, 3, 0);
    g.score(2, 4, 3, 1);
    g.score(2, 5, 3, 2);
    g.score(3, 4, 3, 1);
    g.score(3, 5, 3, 2);
    g.score(4, 5, 3, 0);
    const Standings s = groupstage::computeStandings(g.table(), 6);

    // Mutual games are 3:5 for player 1, 5:4 for player 2 and 4:3 for player 3, so -2, +1, +1.
    // Player 1 drops to third, and players 2 and 3 are split by their own game, which 2 won 3:1.
    EXPECT_EQ(places(s), (std::vector<int>{2, 3, 1, 4, 5}));
    EXPECT_EQ(player(s, 1).s_d, -2);
    EXPECT_EQ(player(s, 2).s_d, 1);
    EXPECT_EQ(player(s, 3).s_d, 1);
    // For the pair that was split again, zsd shows the difference of the direct game, +2 and -2,
    // while s_d keeps the +1 of the circle. Player 1 took no part in that second step: zsd stays
    // at the mutual -2 and dv_zus has no value.
    EXPECT_EQ(columns(s, 2), cols("  1", "  1", "  2", ""));
    EXPECT_EQ(columns(s, 3), cols("  1", "  1", " -2", ""));
    EXPECT_EQ(columns(s, 1), cols("  1", "  1", " -2", ""));
    EXPECT_FALSE(player(s, 1).dv_zus.has_value());
    EXPECT_EQ(s.ball.mBall_Anz, 0);
}

TEST(Standings, TwoEqualPlayersWhoseGameIsUnplayed) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.score(1, 3, 3, 0);
    g.score(1, 4, 3, 1);
    g.score(2, 3, 3, 1);
    g.score(2, 4, 3, 0);
    g.score(3, 4, 3, 0);
    // Players 1 and 2 both stand at two wins and 6:1 games, and the game that would separate them
    // is open.
    g.open(1, 2);
    const Standings s = groupstage::computeStandings(g.table(), 4);

    EXPECT_EQ(places(s), (std::vector<int>{1, 2, 3, 4}));
    // The open game appears as 0 and 1 with difference 0 for both, so neither gains by it and the
    // start numbers give the order.
    EXPECT_EQ(columns(s, 1), cols("  0", "  1", "  0", ""));
    EXPECT_EQ(columns(s, 2), cols("  0", "  1", "  0", ""));
    EXPECT_EQ(columns(s, 3), cols("", "", "", ""));
}

TEST(Standings, FourEqualPlayersByMutualPointsThenDifferencesThenTheirDirectGame) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    // Among 1..4: 1 and 2 win two, 3 and 4 one; mutual game differences +2, +2, -1, -3.
    g.score(1, 3, 3, 0);
    g.score(1, 4, 3, 2);
    g.score(2, 1, 3, 1);
    g.score(2, 3, 3, 2);
    g.score(4, 2, 3, 2);
    g.score(3, 4, 3, 0);
    // Against 5 and 6 the four end equal: 3 wins, 2 losses, game difference +2 each.
    g.score(5, 1, 3, 1);
    g.score(5, 2, 3, 2);
    g.score(3, 5, 3, 2);
    g.score(4, 5, 3, 0);
    g.score(1, 6, 3, 1);
    g.score(2, 6, 3, 2);
    g.score(3, 6, 3, 1);
    g.score(4, 6, 3, 1);
    g.score(6, 5, 3, 0);
    const Standings s = groupstage::computeStandings(g.table(), 6);

    // Players 1 and 2 are level on mutual wins and difference, so 2 leads because of its 3:1 over
    // 1, against the order of start numbers. Players 3 and 4 are separated one step earlier, by -1
    // against -3.
    EXPECT_EQ(places(s), (std::vector<int>{2, 1, 3, 4, 5, 6}));
    // As with the circle of three, zsd holds the direct game's +2 and -2 for the pair, and the
    // mutual difference for 3 and 4.
    EXPECT_EQ(columns(s, 2), cols("  2", "  1", "  2", ""));
    EXPECT_EQ(columns(s, 1), cols("  2", "  1", " -2", ""));
    EXPECT_EQ(columns(s, 3), cols("  1", "  2", " -1", ""));
    EXPECT_EQ(columns(s, 4), cols("  1", "  2", " -3", ""));
    for (int nr : {1, 2, 3, 4}) EXPECT_EQ(player(s, nr).dv_k, 9);
}

TEST(Standings, FiveEqualPlayersNeedTheirRallyPoints) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    // Each beats the next two (round the circle) 3:0.
    for (int i = 1; i <= 5; ++i) {
        // The modulo wraps the circle: player 4 meets 5 and 1, player 5 meets 1 and 2. Every pair
        // plays once, so each player has two wins, two losses and 6:6 games.
        g.score(i, i % 5 + 1, 3, 0);
        g.score(i, (i + 1) % 5 + 1, 3, 0);
    }
    const Standings s = groupstage::computeStandings(g.table(), 6);

    ASSERT_EQ(s.rows.size(), 5u);
    for (int nr = 1; nr <= 5; ++nr) EXPECT_EQ(columns(s, nr), cols("  2", "  2", "  0", "   0"));
    EXPECT_EQ(s.ball.mBall_Anz, 5);
    EXPECT_EQ(s.ball.ArBall, (std::vector<int>{1, 2, 3, 4, 5}));
    // Only scores were entered, so the points needed to split the five are reported as missing.
    EXPECT_TRUE(s.ball.mBallfehlt);
}

TEST(Standings, LockedGamesCountForNobodyOpenAndCarriedOverGamesDo) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.score(1, 2, 3, 0);
    // score() returns the row of the game, which is needed to mark it as carried over.
    const int carried = g.score(1, 3, 3, 0);
    g.table().setLogical(carried, "vorrunde", true);
    g.score(2, 3, 3, 1);
    g.score(4, 1, 3, 0);
    g.score(4, 2, 3, 0);
    g.score(4, 3, 3, 0);
    g.open(5, 1);
    // Locked after its three wins were entered, so the test shows that existing results drop out
    // too.
    g.lockPlayer(4);
    const Standings s = groupstage::computeStandings(g.table(), 6);

    // The locked player 4 has no place at all.
    EXPECT_EQ(places(s), (std::vector<int>{1, 2, 5, 3}));
    // Wins over 2 and 3 give 2 points and 6:0 games. Leaving out the carried-over game would give
    // 1 and 3:0; counting the loss to 4 would add a lost point and three lost games.
    EXPECT_EQ(player(s, 1).punkte, 2);
    EXPECT_EQ(player(s, 1).pkte_m, 0);
    EXPECT_EQ(player(s, 1).saetze, 6);
    EXPECT_EQ(player(s, 1).saetze_m, 0);
    // Without any result: above the player with only losses, and in no tie group.
    EXPECT_EQ(player(s, 5).pkte_dif, 0);
    EXPECT_FALSE(player(s, 5).dv_k.has_value());
    EXPECT_FALSE(s.complete);
}

TEST(Standings, AGroupWithoutResultsHasBlankHeadToHeadColumns) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.open(1, 2);
    g.open(1, 3);
    g.open(2, 3);
    const Standings s = groupstage::computeStandings(g.table(), 4);
    // Players are listed as soon as they have a game, even an open one. Although all three are
    // equal, no tie is worked out, so the columns are blank and not 0.
    ASSERT_EQ(s.rows.size(), 3u);
    for (int nr = 1; nr <= 3; ++nr) EXPECT_EQ(columns(s, nr), cols("", "", "", ""));
}

TEST(Standings, OlderLayoutsWithoutClubOrIdentityFieldsLeaveThemBlank) {
    TempFolder tmp;
    store::Layout layout;
    for (const store::FieldDef& f : tables::gameTable()) {
        // Lowercased so that the prefix test does not depend on the case of the layout; the
        // prefixes catch the fields of both players.
        const QString n = f.name.toLower();
        if (n.startsWith(QLatin1String("verein")) || n.startsWith(QLatin1String("internr"))) {
            continue;
        }
        layout.push_back(f);
    }
    FixtureGroup g(tmp, QStringLiteral("J15"), layout);
    g.score(1, 2, 3, 0);
    const Standings s = groupstage::computeStandings(g.table(), 2);
    const StandingRow& r = player(s, 1);
    // The name comes from a field that was kept, which shows that the row itself was read despite
    // the missing ones.
    EXPECT_EQ(r.name.trimmed(), QStringLiteral("Spieler 1"));
    EXPECT_TRUE(r.club.isEmpty());
    EXPECT_TRUE(r.district.isEmpty());  // the district comes only with a club field
    EXPECT_TRUE(r.ageGroup.isEmpty());
    EXPECT_TRUE(r.player.isEmpty());
    EXPECT_TRUE(r.birthYear.isEmpty());  // the birth year comes only with internr_a
}

TEST(StandingsTable, WrittenFieldByFieldInPlaceOrder) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    circleWithGameScores(g);
    g.save();
    // A leftover of an earlier evaluation: more rows and an index file.
    {
        // Six rows, more than the four of the new table, so rows left over would show in the
        // record count below. The stale index must go as well, as it would no longer match the
        // rewritten rows.
        store::Table old(tmp.file(QStringLiteral("ENDE_J15.dbf")), groupstage::standingsLayout());
        for (int i = 0; i < 6; ++i) old.appendBlank();
        old.save();
        writeFile(tmp.file(QStringLiteral("ENDE_J15.cdx")), QByteArray("stale"));
    }

    // Reads the saved game table from the folder, writes ENDE_J15.dbf and returns the same
    // rally-point report that computeStandings gives.
    const groupstage::BallComparison ball =
        groupstage::Auswertung_neuB(tmp.folder(), QStringLiteral("J15"), 4);
    EXPECT_EQ(ball.mBall_Anz, 3);
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("ENDE_J15.cdx"))));

    store::Table t = store::Table::load(tmp.file(QStringLiteral("ENDE_J15.dbf")));
    struct Field {
        const char* name;
        char type;
        int width;
    };
    // Compared by index, so the order of the fields is fixed along with name, type and width.
    const Field fields[] = {
        {"PLATZ", 'C', 2},     {"NR_A", 'N', 2},       {"NAME_A", 'C', 20},
        {"VEREIN_A", 'C', 14}, {"BEZIRK_A", 'C', 5},   {"PUNKT_A", 'N', 2},
        {"PUNKT_B", 'N', 2},   {"SATZ_A", 'N', 3},     {"SATZ_B", 'N', 3},
        {"SATZ_DIFF", 'N', 3}, {"BALL_DIFF", 'N', 4},  {"ZP", 'C', 3},
        {"ZPB", 'C', 3},       {"ZSD", 'C', 3},        {"BALL", 'N', 4},
        {"GRUPPE", 'C', 4},    {"INTERNR_A", 'C', 13}, {"AK_GROUP_A", 'C', 20},
        {"PLAYER_A", 'C', 10}, {"GEB_JAHR_A", 'C', 4}, {"BALLDIFF", 'C', 4},
    };
    ASSERT_EQ(t.fieldCount(), 21);
    // A DBF header holds 32 bytes for each field, here 672 on top of the fixed 296.
    EXPECT_EQ(t.headerSize(), 296 + 32 * 21);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(t.layout()[i].name.toUpper(), QString::fromLatin1(fields[i].name)) << i;
        EXPECT_EQ(static_cast<char>(t.layout()[i].type), fields[i].type) << i;
        EXPECT_EQ(t.layout()[i].width, fields[i].width) << i;
    }

    ASSERT_EQ(t.recordCount(), 4);
    struct Row {
        const char* platz;
        int nr;
        int won, lost, gamesWon, gamesLost, gameDiff, ballDiff;
        const char *zp, *zpb, *zsd;
        std::optional<int> ball;
        const char* balldiff;
    };
    // The rally-point result is stored twice, as the number in BALL and as text in BALLDIFF.
    // Player 4 was in no tie, so both are blank. Its -90 is the sum of the defeats by 25, 32 and
    // 33 points.
    const Row rows[] = {
        {" 1", 1, 2, 1, 7, 4, 3, 30, "  1", "  1", "  0", 5, "   5"},
        {" 2", 2, 2, 1, 7, 4, 3, 30, "  1", "  1", "  0", -2, "  -2"},
        {" 3", 3, 2, 1, 7, 4, 3, 30, "  1", "  1", "  0", -3, "  -3"},
        {" 4", 4, 0, 3, 0, 9, -9, -90, "   ", "   ", "   ", std::nullopt, "    "},
    };
    for (int i = 0; i < 4; ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(t.text(i, "platz"), QString::fromLatin1(r.platz)) << i;
        EXPECT_EQ(t.integer(i, "nr_a"), r.nr) << i;
        EXPECT_EQ(t.text(i, "name_a"), FixtureGroup::name(r.nr).leftJustified(20)) << i;
        EXPECT_EQ(t.trimmed(i, "verein_a"), FixtureGroup::club(r.nr)) << i;
        EXPECT_EQ(t.trimmed(i, "bezirk_a"), QStringLiteral("BZ%1").arg(r.nr)) << i;
        EXPECT_EQ(t.integer(i, "punkt_a"), r.won) << i;
        EXPECT_EQ(t.integer(i, "punkt_b"), r.lost) << i;
        EXPECT_EQ(t.integer(i, "satz_a"), r.gamesWon) << i;
        EXPECT_EQ(t.integer(i, "satz_b"), r.gamesLost) << i;
        EXPECT_EQ(t.integer(i, "satz_diff"), r.gameDiff) << i;
        EXPECT_EQ(t.integer(i, "ball_diff"), r.ballDiff) << i;
        EXPECT_EQ(t.text(i, "zp"), QString::fromLatin1(r.zp)) << i;
        EXPECT_EQ(t.text(i, "zpb"), QString::fromLatin1(r.zpb)) << i;
        EXPECT_EQ(t.text(i, "zsd"), QString::fromLatin1(r.zsd)) << i;
        EXPECT_EQ(t.integer(i, "ball"), r.ball) << i;  // unset is blank, not 0
        EXPECT_EQ(t.trimmed(i, "gruppe"), QStringLiteral("J15")) << i;
        EXPECT_EQ(t.trimmed(i, "internr_a"), QStringLiteral("NU%1").arg(r.nr)) << i;
        EXPECT_EQ(t.trimmed(i, "ak_group_a"), QStringLiteral("Jungen 15")) << i;
        EXPECT_EQ(t.trimmed(i, "player_a"), QStringLiteral("P%1").arg(r.nr)) << i;
        EXPECT_EQ(t.text(i, "geb_jahr_a"), QString::number(2008 + r.nr)) << i;
        EXPECT_EQ(t.text(i, "balldiff"), QString::fromLatin1(r.balldiff)) << i;
    }
    // The raw bytes show the number right-aligned in its four columns.
    EXPECT_EQ(t.raw(0, "ball"), QByteArray("   5"));

    groupstage::addPlatzTag(t);
    EXPECT_EQ(t.order(u"platz").rows, (std::vector<int>{0, 1, 2, 3}));
    // The key must be given as stored, with its leading blank. The result is the row counted from
    // 0, so place 3 is row 2.
    EXPECT_EQ(t.seek(u"platz", QStringLiteral(" 3")), 2);
}

TEST(StandingsTable, PlacesOfTwentyPlayersRunToTwoDigits) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("H20"));
    // Player i beats every j > i: the places follow the start numbers.
    for (int i = 1; i <= 20; ++i) {
        // j starts above i, so each pair is entered once, with the lower number as winner.
        for (int j = i + 1; j <= 20; ++j) g.score(i, j, 3, 0);
    }
    g.save();
    groupstage::Auswertung_neuB(tmp.folder(), QStringLiteral("H20"), 20);
    const store::Table t = store::Table::load(tmp.file(QStringLiteral("ENDE_H20.dbf")));
    ASSERT_EQ(t.recordCount(), 20);
    // Rows 8 and 9 are where the places pass from one digit to two; the padding to two characters
    // keeps their text order equal to their number order.
    EXPECT_EQ(t.text(8, "platz"), QStringLiteral(" 9"));
    EXPECT_EQ(t.text(9, "platz"), QStringLiteral("10"));
    EXPECT_EQ(t.text(19, "platz"), QStringLiteral("20"));
    EXPECT_EQ(t.integer(19, "nr_a"), 20);
    // Nineteen defeats of 0:3 give -57, which just fills the three columns of SATZ_DIFF.
    EXPECT_EQ(t.integer(19, "satz_diff"), -57);
}
