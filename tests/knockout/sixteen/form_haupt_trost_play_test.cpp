// Playing the draws of the sixteen-player window through the slot menu: calls, results, loser
// routes, the change of winner and the places.
#include <set>

#include "sixteen_window_fixture.h"

namespace sixteen_window {
namespace {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;

QString s(const char* text) {
    return QString::fromUtf8(text);
}

class Played : public SixteenWindowTest {
  protected:
    // Discipline 1 with both draws filled from four groups of eight: places 1-4 into the main
    // draw, places 5-8 into the consolation draw.
    void fillBoth() {
        disciplines({"Jungen 15"});
        groups({8, 8, 8, 8});
        assign({{"H51", "A", 4},
                {"H51", "B", 4},
                {"H51", "C", 4},
                {"H51", "D", 4},
                {"T51", "A", -5},
                {"T51", "B", -5},
                {"T51", "C", -5},
                {"T51", "D", -5}});
        open();
        click("Cmd_HPT");
        click("Cmd_Trost");
        click("Shape_man");
    }

    std::vector<knockout::engine::PlaceEntry> places(const char* half) {
        const auto e = w->engine(nullptr, nullptr);
        const auto p = e->partition(half, 1).ref;
        return p ? e->places(*p) : std::vector<knockout::engine::PlaceEntry>{};
    }
};

struct PlayCase {
    const char* name;
    int winningGames;
    bool withCalls;
};

class PlayToTheEnd : public Played, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayToTheEnd, EveryHalfGivesSixteenDistinctPlaces) {
    const PlayCase& c = GetParam();
    fillBoth();
    w->applySettings(c.winningGames, c.withCalls);
    for (const char* half : {"H", "D"}) {
        w->setOption_M_W(*half == 'H' ? 1 : 2);
        EXPECT_EQ(playReady(c.withCalls), 32) << half;
        const auto list = places(half);
        ASSERT_EQ(list.size(), 16u) << half;
        std::set<int> numbers;
        for (const auto& p : list) {
            EXPECT_GT(p.number, 0) << half << " place " << p.place;
            numbers.insert(p.number);
        }
        EXPECT_EQ(numbers.size(), 16u) << half;
        // The seed-1 player wins every match he plays: place 1.
        EXPECT_EQ(list.front().number, *half == 'H' ? 1 : 49);
        // The upper player wins every match: through the loser routes of the draw layout the
        // places fall to these seeds (the consolation draw's numbers run 48 higher).
        const int base = *half == 'H' ? 0 : 48;
        std::vector<int> seeds;
        for (const auto& p : list) seeds.push_back(p.number - base);
        EXPECT_EQ(seeds, (std::vector<int>{1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8, 16}))
            << half;
        std::vector<int> order;
        for (const auto& p : list) order.push_back(p.place);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}))
            << half;
    }
    for (const auto& r : prompts.scoreRequests) EXPECT_EQ(r.winningGames, c.winningGames);
    // Every table is free again.
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    for (int r = 0; r < occ.recordCount(); ++r) EXPECT_TRUE(occ.trimmed(r, "Spieler1").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, PlayToTheEnd,
                         ::testing::Values(PlayCase{"ThreeWithCalls", 3, true},
                                           PlayCase{"FourWithCalls", 4, true},
                                           PlayCase{"ThreeWithoutCalls", 3, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Played, AFirstRoundResultMovesTheWinnerOnAndTheLoserIntoTheLosersDraw) {
    fillBoth();
    // Ready but not called: the call comes first.
    menu("R1", s("Gewinner eintragen"));
    ASSERT_FALSE(prompts.notices.empty());
    EXPECT_EQ(prompts.notices.back().text, s("Zuerst Spiel aufrufen !"));
    EXPECT_TRUE(prompts.scoreRequests.empty());
    prompts.tables.push_back(5);
    menu("R3", s("Spiel Aufruf Hand !"));
    EXPECT_EQ(text("R2"), s("<Tisch:  5"));
    EXPECT_EQ(label("R2")->color(), knockout::kTableMarker);
    const store::Table called = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_EQ(called.trimmed(4, "Feldname"), s("R3"));  // the slot the call was made from
    EXPECT_EQ(called.trimmed(4, "Feld_8_16"), s("16er"));
    EXPECT_EQ(called.trimmed(4, "Bemerkung"), s("Jungen 15"));

    const QString loser = text("R3");
    ASSERT_EQ(loser, s("B4"));
    prompts.scores.push_back(ScoreResult{s("5,6,-7,8"), Winner::A});
    menu("R1", s("Gewinner eintragen"));
    EXPECT_EQ(text("R2"), s("A1"));
    EXPECT_EQ(label("R1")->color(), knockout::kPlayed);
    EXPECT_EQ(text("S2"), loser);
    EXPECT_EQ(w->drawArea()->resultLabel(s("R2"))->text(), s("5,6,-7,8"));
    EXPECT_TRUE(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(4, "Spieler1").isEmpty());

    // A double click on the result corrects only the result.
    prompts.corrections.push_back(s("5,6,-7,9"));
    QTest::mouseDClick(w->drawArea()->resultLabel(s("R2")), Qt::LeftButton);
    EXPECT_EQ(w->drawArea()->resultLabel(s("R2"))->text(), s("5,6,-7,9"));
    EXPECT_EQ(table(QStringLiteral("KO_Hpt_Tro")).trimmed(0, "Ergebnis"), s("5,6,-7,9"));
    EXPECT_EQ(text("R2"), s("A1"));
}

TEST_F(Played, ADecidedPairEnteredAgainGoesToTheChangeOfWinner) {
    fillBoth();
    w->applySettings(3, false);
    // R1/R3, then R2 against R6 (R5/R7) decided.
    for (const char* slot : {"R1", "R5"}) {
        prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::A});
        menu(slot, s("Gewinner eintragen"));
    }
    prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::A});
    menu("R2", s("Gewinner eintragen"));
    ASSERT_EQ(text("R4"), s("A1"));
    const QString oldLoser = text("R3");
    // The first pair once more, now the lower player wins: the old winner leaves R4, the new
    // loser stands in S2, and nobody stands twice in the half.
    prompts.answers.push_back(true);
    prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::B});
    menu("R1", s("Gewinner eintragen"));
    EXPECT_EQ(text("R2"), oldLoser);
    EXPECT_EQ(text("S2"), s("A1"));
    EXPECT_EQ(text("R4"), QString());
    EXPECT_EQ(label("R2")->color(), knockout::kReady);
    std::multiset<QString> shown;
    for (const char* slot : {"R2", "R4", "R6", "S2", "S6", "P25"})
        if (!text(slot).isEmpty()) shown.insert(text(slot));
    for (const QString& n : shown) EXPECT_EQ(shown.count(n), 1u) << n.toStdString();
}

TEST_F(Played, AChangeOfWinnerFreesTheTableOfTheCallItVoids) {
    fillBoth();
    for (const char* slot : {"R1", "R5"}) {
        prompts.tables.push_back(1);
        menu(slot, s("Spiel Aufruf Hand !"));
        prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::A});
        menu(slot, s("Gewinner eintragen"));
    }
    prompts.tables.push_back(7);
    menu("R2", s("Spiel Aufruf Hand !"));
    ASSERT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(6, "Spieler1"), s("A1"));
    // R1/R3 now won by the lower player: the called R2/R6 is void, and so is its table.
    prompts.answers.push_back(true);
    prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::B});
    menu("R1", s("Korrektur Gewinner"));
    EXPECT_EQ(text("R2"), s("B4"));
    EXPECT_EQ(text("R4"), QString());
    EXPECT_EQ(label("R2")->color(), knockout::kReady);
    EXPECT_TRUE(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(6, "Spieler1").isEmpty());
}

TEST_F(Played, FirstRoundByesAndRemovingAPlayer) {
    disciplines({"Jungen 15"});
    groups({5, 5, 5});
    assign({{"H51", "A", 5}, {"H51", "B", 5}, {"H51", "C", 5}});
    open();
    click("Cmd_HPT");
    menu("R1", s("Freilos autom. 1.Runde"));
    EXPECT_EQ(text("R2"), s("A1"));  // slot 2 is empty: a bye
    EXPECT_EQ(text("R6"), QString());
    // A ready first-round player leaves the draw on "Ja", and his participant row goes.
    prompts.answers.push_back(true);
    menu("R5", s("Teilnehmer entfernen"));
    EXPECT_EQ(text("R5"), QString());
    const store::Table tln = table(QStringLiteral("TLN_Haupt"));
    int live = 0;
    for (int r = 0; r < tln.recordCount(); ++r) live += tln.isDeleted(r) ? 0 : 1;
    EXPECT_EQ(live, 14);
}

TEST_F(Played, DraggingSwapsTwoFirstRoundPlayers) {
    fillBoth();
    const QString a = text("R1"), b = text("R5");
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // The question names the dragged player first; No leaves both where they are.
    const std::size_t asked = prompts.questions.size();
    prompts.answers.push_back(false);
    drop("R1", "R5");
    ASSERT_EQ(prompts.questions.size(), asked + 1);
    EXPECT_EQ(prompts.questions.back().text,
              s("Spieler:   ") + a + s("  +  ") + b + s("\n\n    tauschen die Plätze ??"));
    EXPECT_EQ(text("R1"), a);
    EXPECT_EQ(text("R5"), b);
    prompts.answers.push_back(true);
    drop("R1", "R5");
    EXPECT_EQ(text("R1"), b);
    EXPECT_EQ(text("R5"), a);
}

}  // namespace
}  // namespace sixteen_window
