/*
 * Runs the evaluation of one group against a temporary folder and reads back the ENDE_ table it
 * leaves there. Where a test needs a group, it fills and saves the group before the call, because
 * the evaluation is handed only the folder and the group code. The outcome is checked in two
 * places: the returned GroupEvaluation with its written flag and messages, and the standings on
 * disk. A ScopedMessages recorder runs alongside and must stay at zero in each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "game_table_fixture.h"
#include "groupstage/start_auswertung.h"
#include "platform/recording_messages.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

TEST(StartAuswertung, WarnsWhenTotallyEqualPlayersLackTheirGameScores) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    // The wins form a ring: 1 beats 2, 2 beats 3 and 3 beats 1, each by 3:1. Each player so has
    // one win and 3 + 1 = 4 games won against 1 + 3 = 4 lost, which leaves only the rally points
    // to separate them.
    g.score(1, 2, 3, 1);
    g.score(2, 3, 3, 1);
    g.score(3, 1, 3, 1);
    g.save();
    platform::ScopedMessages messages;

    const groupstage::GroupEvaluation done =
        groupstage::start_auswertung(tmp.folder(), QStringLiteral(" J15 "), 4, 3);
    EXPECT_TRUE(done.written);
    ASSERT_TRUE(QFile::exists(tmp.file(QStringLiteral("ENDE_J15.dbf"))));
    // The standings are written all the same: three players of one win and 4:4 games each.
    const store::Table ende = store::Table::load(tmp.file(QStringLiteral("ENDE_J15.dbf")));
    ASSERT_EQ(ende.recordCount(), 3);
    QList<int> seats;
    for (int r = 0; r < 3; ++r) {
        seats << static_cast<int>(ende.intOr0(r, "nr_a"));
        EXPECT_EQ(ende.integer(r, "punkt_a"), 1) << r;
        EXPECT_EQ(ende.integer(r, "satz_a"), 4) << r;
        EXPECT_EQ(ende.integer(r, "satz_b"), 4) << r;
        EXPECT_EQ(ende.trimmed(r, "gruppe"), QStringLiteral("J15")) << r;
    }
    // The order among totally equal players is left open here, so the seats are sorted first; what
    // counts is that each one occurs exactly once.
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(seats, (QList<int>{1, 2, 3}));
    // The evaluation tells nothing itself; its caller shows the message it hands back.
    EXPECT_EQ(messages->count(), 0);
    ASSERT_EQ(done.messages.size(), 1u);
    EXPECT_EQ(done.messages.back().text,
              QStringLiteral("3 -Spieler sind total gleich.\n"
                             "Es müssen deshalb die Bälle für diese Spiele ausgezählt werden.\n\n"
                             "Die genaue Satzeingabe fehlt jedoch"));
    EXPECT_EQ(done.messages.back().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(done.messages.back().buttons, platform::Buttons::Ok);
}

TEST(StartAuswertung, SilentWhenTheGameScoresAreThere) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    // A figure is the loser's points in that game, negative when the first player lost it: 9 is
    // 11:9, -9 is 9:11. Player 1 gains 2 - 2 + 3 + 3 = 6 against 2 and gives up 2 - 5 + 2 + 2 = 1
    // to 3, so +5; player 2 has -6 + 4 = -2 and player 3 has -4 + 1 = -3.
    g.game(1, 2, QStringLiteral("9,-9,8,8"));
    g.game(2, 3, QStringLiteral("9,-9,9,9"));
    g.game(3, 1, QStringLiteral("9,-6,9,9"));
    g.save();
    platform::ScopedMessages messages;
    const groupstage::GroupEvaluation done =
        groupstage::start_auswertung(tmp.folder(), QStringLiteral("J15"), 4, 3);
    EXPECT_TRUE(done.written);
    EXPECT_TRUE(done.messages.empty());
    EXPECT_EQ(messages->count(), 0);
    ASSERT_TRUE(QFile::exists(tmp.file(QStringLiteral("ENDE_J15.dbf"))));
    // The rally points decide: +5, -2 and -3 over the three games.
    const store::Table ende = store::Table::load(tmp.file(QStringLiteral("ENDE_J15.dbf")));
    ASSERT_EQ(ende.recordCount(), 3);
    const struct {
        const char* platz;
        int nr;
        int ball;
    } rows[] = {{" 1", 1, 5}, {" 2", 2, -2}, {" 3", 3, -3}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(ende.text(r, "platz"), QString::fromLatin1(rows[r].platz)) << r;
        EXPECT_EQ(ende.integer(r, "nr_a"), rows[r].nr) << r;
        EXPECT_EQ(ende.integer(r, "ball_diff"), rows[r].ball) << r;
        EXPECT_EQ(ende.trimmed(r, "name_a"), QStringLiteral("Spieler %1").arg(rows[r].nr)) << r;
    }
}

TEST(StartAuswertung, EmptyCodeDoesNothingAndAMissingTableIsReported) {
    TempFolder tmp;
    platform::ScopedMessages messages;
    const groupstage::GroupEvaluation none =
        groupstage::start_auswertung(tmp.folder(), QStringLiteral("   "), 4, 3);
    EXPECT_FALSE(none.written);
    EXPECT_TRUE(none.messages.empty());
    EXPECT_EQ(messages->count(), 0);
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty()) << "nothing written";

    const groupstage::GroupEvaluation missing =
        groupstage::start_auswertung(tmp.folder(), QStringLiteral("X9"), 4, 3);
    EXPECT_FALSE(missing.written);
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages.back().icon, platform::Icon::Stop);
    EXPECT_EQ(messages->count(), 0);
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("ENDE_X9.dbf"))));
}
