// The byes that the results of Top24 variant B (and the sixteen-player draws, which share its
// slot names) make certain: -98 on consolation slots nobody can reach, the opponent moves on.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "shell/table_defs.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

struct Top24B : Top48Bench {
    Top24B() : Top48Bench(top24bSystem(), buildTop24bTable(QStringLiteral("Top24_KO.dbf"))) {}
    // Every start slot but the given ones, then the automatic first-round byes.
    void seedAllBut(std::initializer_list<const char*> empty) {
        for (const StartDef& st : layout.starts) {
            bool skip = false;
            for (const char* e : empty) skip |= st.slot == slot(e);
            if (!skip) seed(st.slot, "H");
        }
        engine->autoByesFirstRound(part("H"));
    }
    void playFirstRound() {
        for (int n = 1; n <= 29; n += 4) {
            const QByteArray s = QByteArrayLiteral("R") + QByteArray::number(n);
            if (engine->readiness(match(s.constData(), "H")) == Readiness::Ready)
                play(s.constData(), 1, Winner::A, "H");
        }
    }
};

TEST(EngineAutoByes, AFirstRoundByeLeavesItsConsolationEntryToNobody) {
    Top24B b;
    b.seedAllBut({"R3"});
    EXPECT_EQ(b.num("R2", "G_Nr1", "H"), 1);
    EXPECT_EQ(b.text("R1", "Farb1", "H"), "w");
    EXPECT_EQ(b.text("R2", "Farb2", "H"), "g+");
    EXPECT_EQ(b.num("S2", "G_Nr1", "H"), 0);  // not yet: the first round is not complete
    b.playFirstRound();
    EXPECT_EQ(b.num("S2", "G_Nr1", "H"), -98);
    EXPECT_TRUE(b.text("S2", "Gew", "H").isEmpty());
    EXPECT_EQ(b.num("S4", "G_Nr1", "H"), b.num("S6", "G_Nr1", "H"));  // S6 moved on by bye
    EXPECT_EQ(b.text("S6", "Farb2", "H"), "w");
    EXPECT_TRUE(b.engine->check().isEmpty());
}

TEST(EngineAutoByes, TwoByesInOneQuarterPassTheConsolationOnToItsSemifinal) {
    Top24B b;
    b.seedAllBut({"R3", "R7"});
    b.playFirstRound();
    EXPECT_EQ(b.num("S2", "G_Nr1", "H"), -98);
    EXPECT_EQ(b.num("S6", "G_Nr1", "H"), -98);
    EXPECT_EQ(b.num("S4", "G_Nr1", "H"), -98);
    // The second round decided: whoever reaches S12 moves on to S8 by bye.
    b.play("R2", 2, Winner::A, "H");
    b.play("R10", 3, Winner::A, "H");
    b.play("R18", 4, Winner::A, "H");
    b.play("R26", 5, Winner::A, "H");
    b.play("S10", 6, Winner::A, "H");
    EXPECT_GT(b.num("S12", "G_Nr1", "H"), 0);
    EXPECT_EQ(b.num("S8", "G_Nr1", "H"), b.num("S12", "G_Nr1", "H"));
    EXPECT_TRUE(b.engine->check().isEmpty());
}

TEST(EngineAutoByes, APairOfNobodyKeepsTheFirstRoundIncomplete) {
    Top24B b;
    b.seedAllBut({"R1", "R3"});
    b.playFirstRound();
    EXPECT_EQ(b.num("R2", "G_Nr1", "H"), 0);
    for (const char* s : {"S2", "S6", "S10"}) EXPECT_NE(b.num(s, "G_Nr1", "H"), -98) << s;
}

TEST(EngineAutoByes, UndoingAByeIsRefusedWhileItsConsequenceIsDecided) {
    Top24B b;
    b.seedAllBut({"R3"});
    b.playFirstRound();  // S2 -98, S6 moved on to S4 by bye
    const QByteArray before = b.bracket.fileBytes();
    b.engine->undoBye(b.part("H"), slot("R2"), slot("R3"));
    EXPECT_EQ(b.bracket.fileBytes(), before);

    // Before the first round was complete the -98 was not there: the bye is undone.
    Top24B c;
    c.seedAllBut({"R3"});
    c.engine->undoBye(c.part("H"), slot("R2"), slot("R3"));
    EXPECT_EQ(c.num("R2", "G_Nr1", "H"), 0);
    EXPECT_EQ(c.text("R1", "Farb1", "H"), "g+");
}

}  // namespace

namespace {

// Top24 B and the sixteen-player draws share the slot names and the byes after a result.
struct SharedCase {
    const char* what;
    const SystemLayout& layout;
    store::Table (*build)();
    // The first discipline's men's draw of the sixteen-player file, or the Top24 B file.
    std::unique_ptr<Top48Bench> bench() const {
        const bool main = layout.system == System::Ko16;
        auto b = std::make_unique<Top48Bench>(layout, build(), main ? 1 : 0,
                                              main ? &tables::hptTroTisch() : nullptr,
                                              main ? QStringLiteral("16er") : QString());
        b->engine->setWinningGames(3);
        return b;
    }
};

const SharedCase kSharedCases[] = {
    {"Top24 B", top24bSystem(), [] { return buildTop24bTable(QStringLiteral("T.dbf")); }},
    {"sixteen", ko16System(),
     [] {
         return *firstDisciplineTable(QStringLiteral("K.dbf"), ko16System(), 1,
                                      QStringLiteral("Herren"), QStringLiteral("H"));
     }},
};

// R1-R3 changes its winner after its winner won R2-R6 and R4-R12 was called.
TEST(EngineVoidSharedLayouts, AFirstRoundChangeCancelsTheSecondRoundAndTheCalledQuarterFinal) {
    for (const SharedCase& c : kSharedCases) {
        SCOPED_TRACE(c.what);
        const auto bench = c.bench();
        Top48Bench& b = *bench;
        for (const StartDef& st : c.layout.starts) b.seed(st.slot, "H");
        for (const char* m : {"R1", "R5", "R9", "R13"}) b.play(m, 1, Winner::A, "H");
        b.play("R2", 2, Winner::A, "H");
        b.play("R10", 3, Winner::A, "H");
        b.callHand("R4", 4, "H");
        const int oldLoserR2 = int(b.num("P25", "Lfd_nr", "H"));
        ASSERT_GT(oldLoserR2, 0);

        b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
        b.prompts.answers.push_back(true);
        b.engine->changeWinner(b.match("R1", "H"));
        EXPECT_EQ(b.num("R2", "G_Nr1", "H"), 2);
        EXPECT_EQ(b.text("R2", "Farb2", "H"), "g+");
        EXPECT_EQ(b.text("R6", "Farb2", "H"), "g+");
        EXPECT_EQ(b.text("R12", "Farb2", "H"), "g+");
        EXPECT_TRUE(b.text("R4", "Gew", "H").isEmpty());
        EXPECT_TRUE(b.text("R8", "Gew", "H").isEmpty());  // the call marker is gone
        EXPECT_TRUE(b.tables.trimmed(3, "Spieler1").isEmpty());
        EXPECT_EQ(b.num("P25", "Lfd_nr", "H"), 0);  // the R2-R6 loser is withdrawn
        EXPECT_EQ(b.num("S2", "G_Nr1", "H"), 1);    // the new first-round loser
        EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join("; ").toStdString();
    }
}

// R5 stands alone in the first round, so S6 waits for nobody and the loser of R1-R3 moves on
// from S2 by bye. When R1-R3 changes its winner, the new loser takes S2 and waits there: the
// bye comes with the next winner entry of the draw, not with the change of winner.
TEST(EngineAutoByes, AChangeOfWinnerLeavesTheDueByeToTheNextWinnerEntry) {
    for (const SharedCase& c : kSharedCases) {
        SCOPED_TRACE(c.what);
        const auto bench = c.bench();
        Top48Bench& b = *bench;
        for (const StartDef& st : c.layout.starts)
            if (!(st.slot == slot("R7"))) b.seed(st.slot, "H");
        b.engine->autoByesFirstRound(b.part("H"));
        for (int n = 1; n <= 29; n += 4)
            if (n != 5)
                b.play(QByteArray("R" + QByteArray::number(n)).constData(), 1, Winner::A, "H");
        const int oldLoser = int(b.num("R3", "Lfd_nr", "H"));
        const int newLoser = int(b.num("R1", "Lfd_nr", "H"));
        ASSERT_EQ(b.num("S6", "G_Nr1", "H"), -98);
        ASSERT_EQ(b.num("S4", "G_Nr1", "H"), oldLoser);

        b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
        b.prompts.answers.push_back(true);  // the old loser's bye is cancelled
        b.engine->changeWinner(b.match("R1", "H"));
        EXPECT_EQ(b.num("R2", "G_Nr1", "H"), oldLoser);
        EXPECT_EQ(b.num("S2", "G_Nr1", "H"), newLoser);
        EXPECT_EQ(b.text("S2", "Farb2", "H"), "g+");
        EXPECT_EQ(b.text("S6", "Farb2", "H"), "g+");
        EXPECT_EQ(b.num("S4", "G_Nr1", "H"), 0);
        EXPECT_TRUE(b.text("S4", "Gew", "H").isEmpty());

        b.play("R2", 2, Winner::A, "H");
        EXPECT_EQ(b.num("S4", "G_Nr1", "H"), newLoser);
        EXPECT_EQ(b.text("S2", "Farb2", "H"), "w");
        EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join("; ").toStdString();
    }
}

}  // namespace
