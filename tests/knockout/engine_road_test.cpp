/*
 * Drives the engine through the life of a match on a seeded bench: call to a table, result,
 * advance of winner and loser, take-back and correction. Operator answers are queued in b.prompts
 * before the engine call that consumes them, and the same object records the notices and requests
 * the engine made. Each test then reads the two tables the engine keeps in step, b.bracket and
 * b.tables. Rows of b.tables count from 0, so table 5 is row 4.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

// The pair R1 and R3 plays for slot R2, so one call writes to three bracket rows: both players'
// rows get the mark, and R2 shows the table until a winner's name replaces it.
TEST(EngineRoad, AHandCallTakesTheTableAndMarksTheMatchRow) {
    Top48Bench b;
    b.seedAll();
    b.callHand("R3", 5);
    EXPECT_EQ(b.text("R1", "Farb1"), "r+");
    EXPECT_EQ(b.text("R3", "Farb1"), "r+");
    EXPECT_EQ(b.text("R2", "Gew"), "<Tisch:  5");
    // The number is right-aligned to two characters, and this read keeps the leading blank, so a
    // plain "5" would fail here.
    EXPECT_EQ(b.bracket.text(b.row("R1"), "T_1"), " 5");
    EXPECT_EQ(b.text("R1", "Z_1"), "1001");
    EXPECT_TRUE(b.bracket.dateTime(b.row("R1"), "Aufruf_am").isValid());
    EXPECT_EQ(b.tables.trimmed(4, "Spieler1"), "Spieler 1");
    EXPECT_EQ(b.tables.trimmed(4, "Spieler2"), "Spieler 2");
    EXPECT_EQ(b.tables.intOr0(4, "SpiNr1"), 1);
    EXPECT_EQ(b.tables.trimmed(4, "Feldname"), "R3");
    EXPECT_EQ(b.tables.trimmed(4, "D_1"), "H");
    EXPECT_EQ(b.tables.trimmed(4, "D_2"), "ob");
    // Both tables must carry the same call time. A take-back compares against it to tell whether
    // the table still belongs to this call.
    EXPECT_EQ(b.tables.dateTime(4, "Aufruf_am"), b.bracket.dateTime(b.row("R1"), "Aufruf_am"));
    EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join("\n").toStdString();
}

TEST(EngineRoad, AScheduleCallUsesThePlannedTableOrSaysItIsTaken) {
    Top48Bench b;
    b.seedAll();
    // Both matches are planned for table 7, so the first call takes it and the second has to run
    // into the conflict.
    b.bracket.setText(b.row("R1"), "T_1", QStringLiteral("7"));
    b.bracket.setText(b.row("R5"), "T_1", QStringLiteral("7"));
    b.engine->call(b.match("R1"), CallMode::Schedule);
    EXPECT_EQ(b.text("R2", "Gew"), "<Tisch: 7");
    EXPECT_EQ(b.bracket.text(b.row("R1"), "T_1").trimmed(), "7");

    // This answer is queued for the second call only. The first one finds its planned table free
    // and never opens the table choice, which is why a single offer is recorded below.
    b.prompts.tables.push_back(9);
    b.engine->call(b.match("R5"), CallMode::Schedule);
    ASSERT_EQ(b.prompts.notices.size(), 1u);
    EXPECT_EQ(b.prompts.notices[0].text, "Zeitplan-Tisch 7 belegt !\n\nHandauswahl erforderlich !");
    EXPECT_EQ(b.text("R6", "Gew"), "<Tisch:  9");
    // The table chosen by hand replaces the planned 7 in the bracket.
    EXPECT_EQ(b.bracket.text(b.row("R5"), "T_1"), " 9");
    // Table 7 was not offered: it is taken.
    ASSERT_EQ(b.prompts.offeredTables.size(), 1u);
    EXPECT_EQ(std::count(b.prompts.offeredTables[0].begin(), b.prompts.offeredTables[0].end(), 7),
              0);
}

TEST(EngineRoad, NothingHappensWithoutATableOrAPlan) {
    struct Case {
        const char* what;
        const char* planned;
        CallMode mode;
        // An empty optional stands for a popup closed without a choice, which is a different
        // answer from picking entry 0, yet both must leave the files alone.
        std::optional<int> choice;
    };
    const Case cases[] = {
        {"schedule without plan", "", CallMode::Schedule, std::nullopt},
        {"schedule beyond 24", "25", CallMode::Schedule, std::nullopt},
        {"hand, popup closed", "", CallMode::Hand, std::nullopt},
        {"hand, entry 0", "", CallMode::Hand, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top48Bench b;
        b.seedAll();
        b.bracket.setText(b.row("R1"), "T_1", QString::fromLatin1(c.planned));
        // The snapshots come after the planned table is written, so that the test's own edit does
        // not count as a change. Comparing whole files also catches a stray write to a field
        // nobody thought of.
        const QByteArray before = b.bracket.fileBytes(), tables = b.tables.fileBytes();
        b.prompts.tables.push_back(c.choice);
        const OpResult r = b.engine->call(b.match("R1"), c.mode);
        EXPECT_FALSE(r.changed());
        EXPECT_EQ(b.bracket.fileBytes(), before);
        EXPECT_EQ(b.tables.fileBytes(), tables);
    }
}

TEST(EngineRoad, AResultOnAnUncalledPairAsksForTheCallFirst) {
    Top48Bench b;
    b.seedAll();
    const QByteArray before = b.bracket.fileBytes();
    // A valid result is waiting, so an engine that opened the score entry too early would succeed
    // and change the bracket. The empty scoreRequests below shows that the refusal comes before
    // the dialog.
    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::A});
    b.engine->enterResult(b.match("R1"));
    ASSERT_EQ(b.prompts.notices.size(), 1u);
    EXPECT_EQ(b.prompts.notices[0].text, "Zuerst Spiel aufrufen !");
    EXPECT_EQ(b.prompts.notices[0].autoCloseMs, 1000);
    EXPECT_TRUE(b.prompts.scoreRequests.empty());
    EXPECT_EQ(b.bracket.fileBytes(), before);
}

// One result settles several places: player 1 enters R2, player 2 enters S22 ready to play, the
// marks on R1 and R3 change from "r+" to "w", and table 5 is emptied for the next call.
TEST(EngineRoad, TheWinnerMovesOnAndTheLoserTakesHisRoute) {
    Top48Bench b;
    b.seedAll();
    b.callHand("R3", 5);
    b.win("R3", Winner::A, "8,7,9");
    ASSERT_EQ(b.prompts.scoreRequests.size(), 1u);
    EXPECT_EQ(b.prompts.scoreRequests[0].winningGames, 3);
    EXPECT_FALSE(b.prompts.scoreRequests[0].oldResult);
    EXPECT_EQ(b.text("R2", "Gew"), "Spieler 1");
    EXPECT_EQ(b.num("R2", "G_Nr1"), 1);
    EXPECT_EQ(b.text("R1", "Ergebnis"), "8,7,9");
    EXPECT_EQ(b.text("R1", "Farb1"), "w");
    EXPECT_EQ(b.text("R3", "Farb1"), "w");
    EXPECT_EQ(b.text("S22", "Gew"), "Spieler 2");
    EXPECT_EQ(b.num("S22", "G_Nr1"), 2);
    EXPECT_EQ(b.text("S22", "Farb2"), "g+");
    EXPECT_TRUE(b.tables.trimmed(4, "Spieler1").isEmpty());
    EXPECT_EQ(b.bracket.text(b.row("R1"), "T_1"), " 5");  // the plan stays for the record
    EXPECT_TRUE(b.engine->check().isEmpty());
}

// The matches must be played in round order, because R2 and R10 only have players once the four
// first matches are decided. Players 1, 3, 5 and 7 win those, 1 beats 3 and 7 beats 5, so 3 and 5
// meet in P1 and P3, and 7 beats 1 in the final.
TEST(EngineRoad, FinalsAndPlacementMatchesRouteAsTheLayoutSays) {
    Top48Bench b;
    b.seedAll();
    // R draw to the end: the final R4-R12 sends its loser nowhere.
    b.play("R1", 1, Winner::A);
    b.play("R5", 2, Winner::A);
    b.play("R9", 3, Winner::A);
    b.play("R13", 4, Winner::A);
    b.play("R2", 5, Winner::A);
    b.play("R10", 6, Winner::B);
    EXPECT_EQ(b.text("P1", "Spi"), "Spieler 3");  // semi-final losers meet for places 3/4
    EXPECT_EQ(b.text("P3", "Spi"), "Spieler 5");
    b.play("R4", 7, Winner::B);
    EXPECT_EQ(b.text("R8", "Gew"), "Spieler 7");
    EXPECT_EQ(b.text("R8", "Farb2"), "ge");
    const auto places = b.engine->places(b.part());
    EXPECT_EQ(places[0].place, 1);
    EXPECT_EQ(places[0].number, 7);
    EXPECT_EQ(places[1].number, 1);
    EXPECT_TRUE(b.engine->check().isEmpty());
}

// In this second-round match the planned table sits in the row of R4, the slot being played for,
// whereas a first-round pair keeps it in the row of its upper player.
TEST(EngineRoad, TakingBackARoundTwoMatchFreesTheTableAndKeepsThePlan) {
    Top48Bench b;
    b.seedAll();
    b.play("R1", 1, Winner::A);
    b.play("R5", 2, Winner::A);
    b.callHand("R2", 8);
    EXPECT_EQ(b.text("R4", "Gew"), "<Tisch:  8");
    // The match was called through R2 but is taken back through R6: either slot of the pair leads
    // to the same match.
    b.engine->takeBack(b.match("R6"));
    EXPECT_EQ(b.text("R2", "Farb2"), "g+");
    EXPECT_EQ(b.text("R6", "Farb2"), "g+");
    EXPECT_TRUE(b.text("R4", "Gew").isEmpty());
    EXPECT_TRUE(b.tables.trimmed(7, "Spieler1").isEmpty());
    EXPECT_EQ(b.bracket.text(b.row("R4"), "T_1"), " 8");
    EXPECT_TRUE(b.engine->check().isEmpty());
}

TEST(EngineRoad, AFreeTableIsNotTakenBackByAnotherCallsTakeBack) {
    // Table 8 was given to another match by hand in the table window: the take-back of the
    // old call must not free the new one.
    Top48Bench b;
    b.seedAll();
    b.callHand("R1", 8);
    // Only the call time is altered, which is enough to make the entry look like a later call. The
    // names stay the same, so the table survives because of the time and not because of a
    // different player.
    b.tables.setDateTime(7, "Aufruf_am", b.now.addDays(1));
    b.engine->takeBack(b.match("R1"));
    EXPECT_EQ(b.tables.trimmed(7, "Spieler1"), "Spieler 1");
}

TEST(EngineRoad, ACorrectionNeedsADecidedMatchAndMarksTheBracketChanged) {
    Top48Bench b;
    b.seedAll();
    b.prompts.corrections.push_back(QStringLiteral("1,2,3"));
    OpResult r = b.engine->correctResult(b.part(), 1);
    EXPECT_FALSE(r.bracketChanged);
    EXPECT_FALSE(r.refusal.isEmpty());
    EXPECT_TRUE(b.text("R1", "Ergebnis").isEmpty());

    b.play("R1", 1, Winner::A);
    // Assigning replaces the whole queue, so the "1,2,3" meant for the refused attempt cannot be
    // the answer used here.
    b.prompts.corrections = {QStringLiteral("9,9,9")};
    r = b.engine->correctResult(b.part(), 1);
    EXPECT_TRUE(r.bracketChanged);
    EXPECT_EQ(b.text("R1", "Ergebnis"), "9,9,9");
    // A correction rewrites the score text only; the winner already in R2 stays there.
    EXPECT_EQ(b.num("R2", "G_Nr1"), 1);
}

}  // namespace
