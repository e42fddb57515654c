#include <gtest/gtest.h>

#include "game_table_fixture.h"
#include "groupstage/start_auswertung.h"
#include "platform/recording_messages.h"
#include "support/temp_folder.h"

TEST(StartAuswertung, WarnsWhenTotallyEqualPlayersLackTheirGameScores) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.score(1, 2, 3, 1);
    g.score(2, 3, 3, 1);
    g.score(3, 1, 3, 1);
    g.save();
    platform::ScopedMessages messages;

    EXPECT_TRUE(groupstage::start_auswertung(tmp.folder(), QStringLiteral(" J15 "), 4, 3));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("ENDE_J15.dbf"))));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("3 -Spieler sind total gleich.\n"
                             "Es müssen deshalb die Bälle für diese Spiele ausgezählt werden.\n\n"
                             "Die genaue Satzeingabe fehlt jedoch"));
    EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(messages->last().buttons, platform::Buttons::Ok);
}

TEST(StartAuswertung, SilentWhenTheGameScoresAreThere) {
    TempFolder tmp;
    FixtureGroup g(tmp, QStringLiteral("J15"));
    g.game(1, 2, QStringLiteral("9,-9,8,8"));
    g.game(2, 3, QStringLiteral("9,-9,9,9"));
    g.game(3, 1, QStringLiteral("9,-6,9,9"));
    g.save();
    platform::ScopedMessages messages;
    EXPECT_TRUE(groupstage::start_auswertung(tmp.folder(), QStringLiteral("J15"), 4, 3));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("ENDE_J15.dbf"))));
}

TEST(StartAuswertung, EmptyCodeDoesNothingAndAMissingTableIsReported) {
    TempFolder tmp;
    platform::ScopedMessages messages;
    EXPECT_TRUE(groupstage::start_auswertung(tmp.folder(), QStringLiteral("   "), 4, 3));
    EXPECT_EQ(messages->count(), 0);

    EXPECT_TRUE(groupstage::start_auswertung(tmp.folder(), QStringLiteral("X9"), 4, 3));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("ENDE_X9.dbf"))));
}
