#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

// The upper half's R draw up to the final called at table 9: R1 beat R3, R5 beat R7, and so
// on; R2 beat R6 and R10 beat R14.
void semifinalsPlayedFinalCalled(Top48Bench& b) {
    b.seedAll();
    b.play("R1", 1, Winner::A);
    b.play("R5", 2, Winner::A);
    b.play("R9", 3, Winner::A);
    b.play("R13", 4, Winner::A);
    b.play("R2", 5, Winner::A);
    b.play("R10", 6, Winner::A);
    b.callHand("R4", 9);
}

TEST(EngineVoid, ChangingAFirstRoundWinnerCancelsEverythingThatFollowed) {
    Top48Bench b;
    semifinalsPlayedFinalCalled(b);
    b.play("P1", 10, Winner::A);   // places 3/4 played: the semi-final losers left R2-R6, R10-R14
    b.play("S17", 12, Winner::A);  // S18 waits for the first-round loser in S22
    b.play("S22", 11, Winner::A);  // who played on from there
    ASSERT_EQ(b.text("P2", "Gew"), "Spieler 3");

    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
    b.prompts.answers.push_back(true);
    const OpResult r = b.engine->enterResult(b.match("R3"));  // decided: a change of winner
    ASSERT_EQ(b.prompts.scoreRequests.back().oldResult, QStringLiteral("5,6,7"));
    EXPECT_EQ(b.prompts.scoreRequests.back().oldWinnerNumber, 1);
    ASSERT_EQ(b.prompts.questions.size(), 1u);
    EXPECT_TRUE(b.prompts.questions[0].text.startsWith(
        "Bei Änderung des Gewinners, müssen alle nachfolgenden Spiele storniert werden !"));
    EXPECT_TRUE(b.prompts.questions[0].text.contains("R4-R12"));
    EXPECT_TRUE(b.prompts.questions[0].text.contains("R2-R6"));
    EXPECT_TRUE(b.prompts.questions[0].text.contains("P1-P3"));
    EXPECT_TRUE(b.prompts.questions[0].text.contains("S18-S22"));

    EXPECT_EQ(b.text("R2", "Gew"), "Spieler 2");  // the new winner
    EXPECT_EQ(b.text("R2", "Farb2"), "g+");
    EXPECT_EQ(b.text("R6", "Farb2"), "g+");
    EXPECT_EQ(b.text("R12", "Farb2"), "g+");
    EXPECT_TRUE(b.text("R4", "Gew").isEmpty());
    EXPECT_TRUE(b.text("R8", "Gew").isEmpty());
    EXPECT_EQ(b.text("R8", "Farb2"), "ge");
    EXPECT_TRUE(b.tables.trimmed(8, "Spieler1").isEmpty());  // the final's table is free
    // The semi-final loser leaves P1 whatever P1-P3 did; P2 is empty, P1/P3 ready.
    EXPECT_TRUE(b.text("P1", "Spi").isEmpty());
    EXPECT_EQ(b.text("P3", "Spi"), "Spieler 7");
    EXPECT_TRUE(b.text("P2", "Gew").isEmpty());
    EXPECT_EQ(b.text("P1", "Farb1"), "g+");
    EXPECT_EQ(b.text("P3", "Farb1"), "g+");
    // The new loser stands in S22; the old loser's match from there is void.
    EXPECT_EQ(b.num("S22", "G_Nr1"), 1);
    EXPECT_EQ(b.text("S22", "Farb2"), "g+");
    EXPECT_TRUE(b.text("S20", "Gew").isEmpty());
    EXPECT_TRUE(r.bracketChanged);
    EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join("\n").toStdString();
}

TEST(EngineVoid, TheSameWinnerAgainOnlyChangesTheResult) {
    Top48Bench b;
    semifinalsPlayedFinalCalled(b);
    const QByteArray tables = b.tables.fileBytes();
    b.prompts.scores.push_back(ScoreResult{QStringLiteral("9,9,9"), Winner::A});
    b.engine->changeWinner(b.match("R1"));
    EXPECT_TRUE(b.prompts.questions.empty());
    EXPECT_EQ(b.text("R1", "Ergebnis"), "9,9,9");
    EXPECT_EQ(b.text("R8", "Gew"), "<Tisch:  9");
    EXPECT_EQ(b.tables.fileBytes(), tables);
}

TEST(EngineVoid, ACancelledQuestionOrDialogChangesNothing) {
    for (bool dialogCancelled : {true, false}) {
        SCOPED_TRACE(dialogCancelled);
        Top48Bench b;
        semifinalsPlayedFinalCalled(b);
        const QByteArray before = b.bracket.fileBytes(), tables = b.tables.fileBytes();
        if (!dialogCancelled)
            b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
        b.prompts.answers.push_back(false);
        b.engine->changeWinner(b.match("R1"));
        EXPECT_EQ(b.bracket.fileBytes(), before);
        EXPECT_EQ(b.tables.fileBytes(), tables);
    }
}

TEST(EngineVoid, AWinnerNotYetCalledChangesWithoutAQuestion) {
    Top48Bench b;
    b.seedAll();
    b.play("R1", 1, Winner::A);
    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
    b.engine->changeWinner(b.match("R1"));
    EXPECT_TRUE(b.prompts.questions.empty());
    EXPECT_EQ(b.num("R2", "G_Nr1"), 2);
    EXPECT_EQ(b.num("S22", "G_Nr1"), 1);
}

TEST(EngineVoid, ChangingTheWinnerNeedsBothPlayersPlayed) {
    Top48Bench b;
    b.seedAll();
    b.callHand("R1", 1);
    b.engine->changeWinner(b.match("R1"));
    ASSERT_EQ(b.prompts.notices.size(), 1u);
    EXPECT_EQ(b.prompts.notices[0].text, "Beide Spieler müssen in 'weiß' geschrieben sein !");
    EXPECT_TRUE(b.prompts.scoreRequests.empty());
}

TEST(EngineVoid, APlacementLoserRouteIsUndoneToItsFinal) {
    // F8's loser went to P25; P25-P27 was played (its loser to P13) and P26 won the 4-slot
    // final. Changing F8's winner withdraws the old loser from P25 and cancels both placement
    // matches and the one the P25-P27 loser played from P13; P28 stays yellow and empty.
    Top48Bench b;
    b.seedAll();
    b.playAll(Winner::A);
    ASSERT_GT(b.num("P28", "G_Nr1"), 0);
    ASSERT_GT(b.num("P14", "G_Nr1"), 0);
    const int oldLoser = int(b.num("P25", "Lfd_nr"));
    const int newLoser = int(b.num("F8", "G_Nr1"));

    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
    b.prompts.answers.push_back(true);
    b.engine->changeWinner(b.match("F4"));  // F4-F12, decided into F8
    EXPECT_EQ(b.num("P25", "Lfd_nr"), newLoser);
    EXPECT_NE(newLoser, oldLoser);
    EXPECT_EQ(b.text("P25", "Farb1"), "g+");
    EXPECT_EQ(b.text("P27", "Farb1"), "g+");
    EXPECT_TRUE(b.text("P26", "Gew").isEmpty());
    EXPECT_TRUE(b.text("P28", "Gew").isEmpty());
    EXPECT_EQ(b.text("P28", "Farb2"), "ge");
    EXPECT_EQ(b.text("P30", "Farb2"), "g+");
    EXPECT_TRUE(b.text("P13", "Spi").isEmpty());  // the P25-P27 loser is withdrawn
    EXPECT_TRUE(b.text("P14", "Gew").isEmpty());
    EXPECT_EQ(b.text("P15", "Farb1"), "g+");
    EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join("\n").toStdString();
}

TEST(EngineVoid, AByeMovesThePresentPlayerOnWithoutAResult) {
    Top48Bench b;
    b.seed(slot("R1"));
    b.prompts.answers.push_back(true);
    b.engine->bye(b.match("R1"));
    EXPECT_EQ(b.text("R2", "Gew"), "Spieler 1");
    EXPECT_EQ(b.text("R1", "Farb1"), "w");
    EXPECT_EQ(b.text("R3", "Farb1"), "w");
    EXPECT_TRUE(b.text("R1", "Ergebnis").isEmpty());
    EXPECT_TRUE(b.prompts.questions.empty());  // nobody can come to R3 any more
}

TEST(EngineVoid, AByeAgainstARunningMatchIsRefused) {
    // A call marker counts as a player: the match that shows it is still at its table.
    Top48Bench b;
    b.seedAll();
    b.play("R1", 1, Winner::A);  // R2 holds a player
    b.callHand("R5", 2);         // R6 shows "<Tisch:  2"
    b.callHand("S1", 3);         // S2 shows the marker, the entry slot S6 is empty
    const QByteArray before = b.bracket.fileBytes();
    b.prompts.answers = {true, true};
    b.engine->bye(b.match("R2"));
    b.engine->bye(b.match("S2"));
    EXPECT_EQ(b.bracket.fileBytes(), before);
}

TEST(EngineVoid, ALaterRoundByeWhileThePartnerCanStillComeAsksFirst) {
    Top48Bench b;
    b.seedAll();
    b.play("R1", 1, Winner::A);  // R2 holds a player; R6 waits for R5-R7
    b.prompts.answers.push_back(false);
    const QByteArray before = b.bracket.fileBytes();
    b.engine->bye(b.match("R2"));
    ASSERT_EQ(b.prompts.questions.size(), 1u);
    EXPECT_TRUE(b.prompts.questions[0].noByDefault);
    EXPECT_EQ(b.bracket.fileBytes(), before);
}

TEST(EngineVoid, AByeIsUndoneByDroppingTheWinnerOnItsSlot) {
    struct Case {
        const char* target;
        bool undone;
    };
    const Case cases[] = {{"R3", true}, {"R1", true}, {"R5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Top48Bench b;
        b.seed(slot("R1"));
        b.engine->bye(b.match("R1"));
        const QByteArray before = b.bracket.fileBytes();
        b.engine->undoBye(b.part(), slot("R2"), slot(c.target));
        if (c.undone) {
            EXPECT_TRUE(b.text("R2", "Gew").isEmpty());
            EXPECT_EQ(b.text("R1", "Farb1"), "g+");
            EXPECT_EQ(b.text("R3", "Farb1"), "g+");
        } else {
            EXPECT_EQ(b.bracket.fileBytes(), before);
        }
    }
}

TEST(EngineVoid, AutomaticFirstRoundByesMoveLonePlayersOnOnly) {
    Top48Bench b;
    b.seed(slot("R1"));  // R1 against an empty R3: moves on
    b.seed(slot("R5"));  // R5 against R7: a match, nothing happens
    b.seed(slot("R7"));
    b.seed(slot("F1"));  // F draws are start draws too
    b.engine->autoByesFirstRound(b.part());
    EXPECT_EQ(b.num("R2", "G_Nr1"), 1);
    EXPECT_EQ(b.text("R1", "Farb1"), "w");
    EXPECT_EQ(b.text("R3", "Farb1"), "w");
    EXPECT_EQ(b.text("R2", "Farb2"), "g+");
    EXPECT_EQ(b.num("R6", "G_Nr1"), 0);
    EXPECT_EQ(b.text("R5", "Farb1"), "g+");
    EXPECT_EQ(b.num("R10", "G_Nr1"), 0);  // R9-R11: nobody
    EXPECT_EQ(b.num("F2", "G_Nr1"), 25);
    EXPECT_TRUE(b.prompts.questions.empty());
    const QByteArray after = b.bracket.fileBytes();
    EXPECT_FALSE(b.engine->autoByesFirstRound(b.part()).changed());  // a second run changes nothing
    EXPECT_EQ(b.bracket.fileBytes(), after);
}

TEST(EngineVoid, OnlyThePartitionOperatedOnChanges) {
    Top48Bench b;
    for (auto key : {"H/ob", "H/un", "D/ob", "D/un"}) b.seedAll(key);
    auto rowsOf = [&](int first) {
        QByteArray bytes;
        for (int r = first; r < first + 80; ++r)
            for (int f = 0; f < b.bracket.fieldCount(); ++f) bytes += b.bracket.raw(r, f);
        return bytes;
    };
    const QByteArray other = rowsOf(160);
    semifinalsPlayedFinalCalled(b);
    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
    b.prompts.answers.push_back(true);
    b.engine->changeWinner(b.match("R1"));
    b.engine->clearPartition(b.part());
    EXPECT_EQ(rowsOf(160), other);
}

TEST(EngineVoid, ClearingAPartitionRebuildsItAndFreesItsTables) {
    Top48Bench b;
    semifinalsPlayedFinalCalled(b);
    b.seedAll("D/ob");
    b.callHand("R1", 20, "D/ob");
    const store::Table fresh = ko_feld_neu(QStringLiteral("x.dbf"));
    b.engine->clearPartition(b.part());
    for (int r = 0; r < 80; ++r)
        for (int f = 0; f < fresh.fieldCount(); ++f)
            ASSERT_EQ(b.bracket.raw(r, f), fresh.raw(r, f)) << "row " << r + 1 << " field " << f;
    EXPECT_TRUE(b.tables.trimmed(8, "Spieler1").isEmpty());
    EXPECT_FALSE(b.tables.trimmed(19, "Spieler1").isEmpty());
    EXPECT_EQ(TopPlayerList::rowOf(b.players, 1), -1);
    EXPECT_GE(TopPlayerList::rowOf(b.players, 161), 0);
    EXPECT_TRUE(b.engine->check().isEmpty());
}

}  // namespace
