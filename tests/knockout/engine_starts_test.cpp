/*
 * Checks how the engine fills, swaps, moves and empties start slots, and that the bracket table
 * and the player list stay in step while it does so. Each bench holds both tables, the engine and
 * a scripted prompt; a test seeds slots, queues answers, calls one operation and then reads the
 * tables back. The slot's record number links the two: `Lfd_nr` in the bracket equals `LfdNr` in
 * the list. Operations that must have no effect are checked by comparing the bytes of the tables
 * before and after. Answers have to be queued before the call that asks, and an unanswered
 * question counts as No.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "shell/table_defs.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

// Gives -1 when no list row carries the number; the tests for moving and removing rely on that to
// show that a row was freed.
int listRow(const Top48Bench& b, int number) {
    return TopPlayerList::rowOf(b.players, number);
}

// A missing row yields an empty name instead of a read at row -1, so a lost list entry shows up as
// a failed name comparison.
QString listName(const Top48Bench& b, int number) {
    const int row = listRow(b, number);
    return row < 0 ? QString() : b.players.trimmed(row, "Name_a");
}

TEST(EngineStarts, SeedingWritesTheSlotAndTheListUnderTheRecordNumber) {
    Top48Bench b;
    // The part matters for the number: F1 is 25 in the default part but 105 in "H/un", so writing
    // to the wrong half would fail here.
    b.seed(slot("F1"), "H/un");
    EXPECT_EQ(b.text("F1", "Spi", "H/un"), "Spieler 105");
    EXPECT_EQ(b.num("F1", "Lfd_nr", "H/un"), 105);
    EXPECT_EQ(b.text("F1", "Verein", "H/un"), "TTC 105");
    EXPECT_EQ(listName(b, 105), "Spieler 105");
    // Seeded again: the former player's row goes, one row holds the number.
    PlayerData other;
    other.name = QStringLiteral("Neu");
    b.engine->placeStart(b.part("H/un"), slot("F1"), other);
    EXPECT_EQ(listName(b, 105), "Neu");
    int rows = 0;
    // Each comparison adds 0 or 1, so the sum counts the rows with number 105. The name check
    // alone would not notice a stale second row.
    for (int r = 0; r < b.players.recordCount(); ++r) rows += b.players.intOr0(r, "LfdNr") == 105;
    EXPECT_EQ(rows, 1);
}

TEST(EngineStarts, AStartSlotInPlayIsNotReplaced) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as neither lambda captures anything.
        void (*before)(Top48Bench&);
    };
    const Case cases[] = {
        {"called", [](Top48Bench& b) { b.callHand("R1", 1); }},
        {"played", [](Top48Bench& b) { b.play("R1", 1, Winner::B); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top48Bench b;
        // Seeds the opponent in R3 too, so the match of R1 can be called and played.
        b.seedAll();
        c.before(b);
        // Taken after the match was called or played, so the comparison below covers only what the
        // refused placement does.
        const QByteArray bracket = b.bracket.fileBytes(), list = b.players.fileBytes();
        PlayerData other;
        other.name = QStringLiteral("Neu");
        const OpResult r = b.engine->placeStart(b.part(), slot("R1"), other);
        EXPECT_EQ(r.refusal,
                  "Der Platz R1 ist schon im Spiel. Zuerst das Spiel zurücknehmen "
                  "oder den Gewinner ändern !");
        EXPECT_EQ(b.bracket.fileBytes(), bracket);
        EXPECT_EQ(b.players.fileBytes(), list);
    }
    Top48Bench b;  // a bye: the winner slot is filled
    b.seed(slot("R1"));
    b.engine->bye(b.match("R1"));
    // R3 was not seeded, yet it is refused: it shares its match with R1, and the bye has already
    // decided that match. R5 belongs to the next match and stays open.
    EXPECT_FALSE(b.engine->seedRefusal(b.part(), slot("R3")).isEmpty());
    EXPECT_FALSE(b.engine->seedRefusal(b.part(), slot("P1")).isEmpty());  // no start slot
    EXPECT_TRUE(b.engine->seedRefusal(b.part(), slot("R5")).isEmpty());
}

TEST(EngineStarts, SwappingAsksAndTheListRowsFollowTheirPlayers) {
    Top48Bench b;
    b.seedAll();
    b.prompts.answers.push_back(true);
    // The player who is moved is named first in the question: R13 holds number 7, R1 number 1,
    // hence "Spieler 7  +  Spieler 1".
    b.engine->moveOrSwap(b.part(), slot("R13"), b.part(), slot("R1"));
    ASSERT_EQ(b.prompts.questions.size(), 1u);
    EXPECT_EQ(b.prompts.questions[0].text,
              "Spieler:  Spieler 7  +  Spieler 1\n\n    tauschen die Plätze ??");
    EXPECT_EQ(b.text("R1", "Spi"), "Spieler 7");
    EXPECT_EQ(b.text("R1", "InterneNr"), "ID7");
    EXPECT_EQ(b.text("R13", "Verein"), "TTC 1");
    EXPECT_EQ(b.num("R1", "Lfd_nr"), 1);  // numbers stay with the slots
    EXPECT_EQ(b.num("R13", "Lfd_nr"), 7);
    // Since the numbers stay with the slots, the list has to exchange them between the two
    // players: after the swap number 1 finds Spieler 7.
    EXPECT_EQ(listName(b, 1), "Spieler 7");
    EXPECT_EQ(listName(b, 7), "Spieler 1");
}

// Each system asks before a swap in its own words: Top48 and Top24 A with two blanks after
// "Spieler:", Top24 B and the sixteen-player draws with three, the eight-player draws with both
// names quoted. No changes nothing.
TEST(EngineStarts, EverySystemAsksItsOwnSwapQuestion) {
    const auto mainTable = [](const SystemLayout& l, const char* file) {
        return *firstDisciplineTable(QString::fromLatin1(file), l, 2, QStringLiteral("Herren"),
                                     QStringLiteral("H"));
    };
    struct Case {
        const char* system;
        // `std::function` is needed because the sixteen and eight lambdas capture `mainTable`,
        // which a function pointer could not hold.
        std::function<std::unique_ptr<Top48Bench>()> bench;
        std::string_view part;
        const char* question;
    };
    const Case cases[] = {
        {"Top48", [] { return std::make_unique<Top48Bench>(); }, "H/ob",
         "Spieler:  Spieler 2  +  Spieler 1\n\n    tauschen die Plätze ??"},
        {"Top24 A",
         [] {
             return std::make_unique<Top48Bench>(top24aSystem(),
                                                 buildTop24aTable(QStringLiteral("Top24a_KO.dbf")));
         },
         "H", "Spieler:  Spieler 2  +  Spieler 1\n\n    tauschen die Plätze ??"},
        {"Top24 B",
         [] {
             return std::make_unique<Top48Bench>(top24bSystem(),
                                                 buildTop24bTable(QStringLiteral("Top24_KO.dbf")));
         },
         "H", "Spieler:   Spieler 2  +  Spieler 1\n\n    tauschen die Plätze ??"},
        {"sixteen",
         [&] {
             return std::make_unique<Top48Bench>(ko16System(),
                                                 mainTable(ko16System(), "KO_Hpt_Tro.dbf"), 2,
                                                 &tables::hptTroTisch(), QStringLiteral("16er"));
         },
         "H", "Spieler:   Spieler 2  +  Spieler 1\n\n    tauschen die Plätze ??"},
        {"eight",
         [&] {
             return std::make_unique<Top48Bench>(ko8System(),
                                                 mainTable(ko8System(), "KO_Hpt8_Tro8.dbf"), 2,
                                                 &tables::hptTroTisch(), QStringLiteral("8er"));
         },
         "H", "Spieler:    'Spieler 2'  +  'Spieler 1'\n\n    tauschen die Plätze ??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const std::unique_ptr<Top48Bench> b = c.bench();
        b->seed(slot("R1"), c.part);
        b->seed(slot("R3"), c.part);
        const QByteArray before = b->bracket.fileBytes();
        // The No is queued explicitly; the question is still recorded, so its wording and the
        // unchanged bracket are checked in one pass.
        b->prompts.answers.push_back(false);
        b->engine->moveOrSwap(b->part(c.part), slot("R3"), b->part(c.part), slot("R1"));
        ASSERT_EQ(b->prompts.questions.size(), 1u);
        EXPECT_EQ(b->prompts.questions[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(b->bracket.fileBytes(), before);
    }
}

TEST(EngineStarts, AMoveToAnEmptySlotTakesItsNumber) {
    Top48Bench b;
    b.seed(slot("R1"));
    // F33 is empty, so there is no one to swap with and no question is asked. F1 has number 25 and
    // each second slot name counts one further, so F33 gets 25 + 16 = 41.
    b.engine->moveOrSwap(b.part(), slot("R1"), b.part(), slot("F33"));
    EXPECT_TRUE(b.prompts.questions.empty());
    EXPECT_EQ(b.text("F33", "Spi"), "Spieler 1");
    EXPECT_EQ(b.num("F33", "Lfd_nr"), 41);
    EXPECT_TRUE(b.text("R1", "Spi").isEmpty());
    // An empty start slot carries number 0; its own number comes back only when a player is put
    // there.
    EXPECT_EQ(b.num("R1", "Lfd_nr"), 0);
    EXPECT_EQ(listName(b, 41), "Spieler 1");
    EXPECT_EQ(listRow(b, 1), -1);
}

TEST(EngineStarts, DropsThatTheRulesDoNotAllowChangeNothing) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        std::string_view toPart;
    };
    const Case cases[] = {
        {"onto a called match", "R13", "R1", "H/ob"},
        {"from a called match", "R3", "R13", "H/ob"},
        {"onto a placement slot", "R13", "P1", "H/ob"},
        {"into the other half", "R13", "R1", "H/un"},
        {"from an empty slot", "R15", "R13", "H/ob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top48Bench b;
        b.seedAll();
        b.seedAll("H/un");
        // With no answer queued the removal is declined. The second call, with a Yes queued,
        // empties R15 for the last case.
        b.engine->removeStart(b.part(), slot("R15"));  // No: stays
        b.prompts.answers.push_back(true);
        b.engine->removeStart(b.part(), slot("R15"));
        // Calls the match of R1 and R3, so one case drops onto a called player and another drags
        // his opponent away.
        b.callHand("R1", 1);
        const QByteArray before = b.bracket.fileBytes(), list = b.players.fileBytes();
        // A Yes is waiting, so if the engine did ask, the swap would go through and the byte
        // comparison would fail. The refusal must come from the rules, not from a declined
        // question.
        b.prompts.answers.push_back(true);
        b.engine->moveOrSwap(b.part(), slot(c.from), b.part(c.toPart), slot(c.to));
        EXPECT_EQ(b.bracket.fileBytes(), before);
        EXPECT_EQ(b.players.fileBytes(), list);
    }
}

TEST(EngineStarts, RemovingAPlayerAsksAndFreesHisListRow) {
    Top48Bench b;
    b.seed(slot("F1"));
    // Remembered before the removal, to compare with the row the next seeded player receives.
    const int row = listRow(b, 25);
    b.engine->removeStart(b.part(), slot("F1"));
    ASSERT_EQ(b.prompts.questions.size(), 1u);
    EXPECT_EQ(b.prompts.questions[0].text, "'Spieler 25'   aus dem KO-Feld entfernen ?");
    EXPECT_TRUE(b.prompts.questions[0].noByDefault);
    EXPECT_EQ(b.text("F1", "Spi"), "Spieler 25");  // answered No

    b.prompts.answers.push_back(true);
    b.engine->removeStart(b.part(), slot("F1"));
    for (const char* f : {"Spi", "InterneNr", "Verein", "Bezirk"})
        EXPECT_TRUE(b.text("F1", f).isEmpty()) << f;
    EXPECT_EQ(b.num("F1", "Lfd_nr"), 0);
    EXPECT_EQ(listRow(b, 25), -1);
    // F3 has number 26, so finding it at the old row shows that the row is reused under a new
    // number, not merely refilled with 25.
    b.seed(slot("F3"));  // the freed row is used again
    EXPECT_EQ(listRow(b, 26), row);
}

}  // namespace

namespace {

// The eight-player draws allow moves between main and consolation draw of one discipline; the
// other systems keep a player in his partition.
TEST(EngineStarts, EightPlayerMovesCrossFromMainToConsolation) {
    Top48Bench b(ko8System(),
                 *firstDisciplineTable(QStringLiteral("KO_Hpt8_Tro8.dbf"), ko8System(), 2,
                                       QStringLiteral("Herren"), QStringLiteral("H")),
                 2, &tables::hptTroTisch(), QStringLiteral("8er"));
    b.seed(slot("R1"), "H");
    b.engine->moveOrSwap(b.part("H"), slot("R1"), b.part("D"), slot("R3"));
    EXPECT_TRUE(b.text("R1", "Spi", "H").isEmpty());
    EXPECT_EQ(b.text("R3", "Spi", "D"), "Spieler 1");
    // The player takes the number of his new slot: R3 is 2 in the main draw and 18 in "D", which
    // lies 16 further on.
    EXPECT_EQ(b.num("R3", "Lfd_nr", "D"), 18);

    Top48Bench s(ko16System(),
                 *firstDisciplineTable(QStringLiteral("KO_Hpt_Tro.dbf"), ko16System(), 2,
                                       QStringLiteral("Herren"), QStringLiteral("H")),
                 2, &tables::hptTroTisch(), QStringLiteral("16er"));
    s.seed(slot("R1"), "H");
    const QByteArray before = s.bracket.fileBytes();
    // R3 in "D" is empty here as well, so the same move that succeeded above fails only because it
    // leaves the partition.
    s.engine->moveOrSwap(s.part("H"), slot("R1"), s.part("D"), slot("R3"));
    EXPECT_EQ(s.bracket.fileBytes(), before);
}

}  // namespace
