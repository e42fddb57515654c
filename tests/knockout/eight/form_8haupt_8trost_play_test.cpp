// The two draws of a discipline filled from real group standings and played through the slot
// menus of their panels: calls, results, byes, and players moved across the draws.
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>

#include "knockout/common/group_assignment_dialog.h"

#include "eight_window_fixture.h"

namespace eight_window {
namespace {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;

QString s(const char* text) {
    return QString::fromUtf8(text);
}

class Played : public EightWindowTest {
  protected:
    // The eight first-round slots of a panel, "-" for an empty one.
    QStringList firstRound(Panel p) const {
        QStringList out;
        for (int k = 1; k <= 8; ++k) {
            const QByteArray name = QStringLiteral("R%1").arg(2 * k - 1).toLatin1();
            const QString t = text(p, name.constData());
            out << (t.isEmpty() ? QStringLiteral("-") : t);
        }
        return out;
    }

    // The participant row of a player: number, seed and draw.
    struct Seat {
        int number = 0, seed = 0;
        QString draw;
        bool operator==(const Seat&) const = default;
    };
    Seat seat(const char* name) const {
        const store::Table p = table(QStringLiteral("Tln_Hpt8_Tro8"));
        for (int r = 0; r < p.recordCount(); ++r)
            if (!p.isDeleted(r) && p.trimmed(r, "Name").trimmed() == QLatin1String(name))
                return {int(p.intOr0(r, "Lfd_Nr")), int(p.intOr0(r, "Setz_Nr")),
                        p.trimmed(r, "Hpt_Tro").trimmed()};
        return {};
    }

    void winningGames(const char* option) {
        click("Cmd_Config");
        namedChild<QWidget>(w.get(), "Option_Saetze")
            ->findChild<QRadioButton*>(QLatin1String(option))
            ->click();
        click("Cmd_OK");
    }
};

TEST_F(Played, TwoGroupsFillBothDrawsByTheSeedingTable) {
    fillBoth();
    // Places 1-4 of the first group on slots 1, 5, 3, 7, those of the second on 8, 4, 6, 2.
    EXPECT_EQ(firstRound(H), QStringList({s("A1"), s("B4"), s("A3"), s("B2"), s("A2"), s("B3"),
                                          s("A4"), s("B1")}));
    EXPECT_EQ(firstRound(T),
              QStringList({s("A5"), s("-"), s("-"), s("B6"), s("A6"), s("-"), s("-"), s("B5")}));
    EXPECT_EQ(seat("B4"), (Seat{2, 2, s("HAUPT")}));
    EXPECT_EQ(seat("B6"), (Seat{20, 4, s("TROST")}));
    EXPECT_EQ(table(QStringLiteral("KO_Hpt8_Tro8")).intOr0(19, "Lfd_nr"), 20);

    // Building the consolation draw again, answered Yes, leaves the main draw's participants.
    messages->script(platform::Answer::Yes);
    click("Cmd_Trost");
    EXPECT_EQ(seat("B4"), (Seat{2, 2, s("HAUPT")}));
    EXPECT_EQ(seat("A5"), (Seat{17, 1, s("TROST")}));
    EXPECT_EQ(firstRound(H).front(), s("A1"));
}

// Five groups with two each: eight is the most a draw takes, and the four-group column seeds
// them.
TEST_F(Played, TheFifthGroupIsToldThatTheDrawIsFull) {
    disciplines({"Jungen 15"});
    groups({3, 3, 3, 3, 3});
    assign({{"H01", "A", 2}, {"H01", "B", 2}, {"H01", "C", 2}, {"H01", "D", 2}, {"H01", "E", 2}});
    open();
    click("Cmd_HPT");
    EXPECT_EQ(firstRound(H), QStringList({s("A1"), s("C2"), s("B2"), s("D1"), s("C1"), s("A2"),
                                          s("D2"), s("B1")}));
    EXPECT_TRUE(messages->texts().contains(
        s("Gruppe:  'E'\n\nDie KO Teilnehmer Anzahl von maximal  8 wurde überschritten !\n\n"
          "Bitte Gruppen-Auswahl und Quote überprüfen,\nRest-Teilnehmer werden momentan "
          "ignoriert !!")))
        << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(seat("E1"), Seat{});
}

// Five groups with quotas 2, 2, 2, 1 and 1: the winners on 1, 8, 5, 4 and 6; the seconds of the
// first three groups are the leftovers for 2, 7 and 3, scanned in that order, best game
// difference first (B2 +2, C2 +1, A2 0). B2 takes 2 and C2 7; A2 is left with slot 3, which
// excludes his group, and takes it in the forced pass.
TEST_F(Played, LeftoversByGameDifferenceTheLastOneForced) {
    disciplines({"Jungen 15"});
    groups({3, 3, 3, 3, 3});
    main_consolation::playClose(work(), {{'B', 2, 1, 2}, {'C', 2, 1, 1}});
    assign({{"H01", "A", 2}, {"H01", "B", 2}, {"H01", "C", 2}, {"H01", "D", 1}, {"H01", "E", 1}});
    open();
    press("Cmd_Gruppen");
    press("Cmd_HPT");
    EXPECT_EQ(firstRound(H), QStringList({s("A1"), s("B2"), s("A2"), s("D1"), s("C1"), s("E1"),
                                          s("C2"), s("B1")}));
    EXPECT_EQ(seat("A2"), (Seat{3, 3, s("HAUPT")}));
}

TEST_F(Played, BothDrawsArePlayedToTheEndWithTwoAndFourWinningGames) {
    fillBoth();
    winningGames("Option3");
    EXPECT_EQ(w->saetze_2_3(), 2);
    EXPECT_EQ(playReady(H), 12);
    for (const auto& r : prompts.scoreRequests) {
        EXPECT_EQ(r.winningGames, 2);
        // No player is preselected; the dialog stands 300 px right of the window's left edge.
        EXPECT_FALSE(r.oldResult.has_value());
        EXPECT_EQ(r.left, w->x() + 300);
    }
    EXPECT_EQ(text(H, "R8"), s("A1"));
    EXPECT_EQ(text(H, "P2"), s("A3"));
    EXPECT_EQ(text(H, "P12"), s("B4"));
    EXPECT_EQ(text(H, "P6"), s("B2"));
    // The loser routes within the main draw: first-round losers to the placement draw.
    EXPECT_EQ(text(H, "P9"), s("B4"));
    EXPECT_EQ(text(H, "P15"), s("B1"));
    EXPECT_EQ(firstRound(T).front(), s("A5"));  // the consolation draw untouched
    EXPECT_TRUE(text(T, "R2").isEmpty());

    // The consolation draw with byes, then four winning games.
    menu(T, "R1", s("Freilos autom. 1.Runde"));
    EXPECT_EQ(text(T, "R2"), s("A5"));
    EXPECT_EQ(text(T, "R6"), s("B6"));
    EXPECT_EQ(text(T, "R14"), s("B5"));
    winningGames("Option2");
    const std::size_t before = prompts.scoreRequests.size();
    EXPECT_EQ(playReady(T), 4);
    for (std::size_t k = before; k < prompts.scoreRequests.size(); ++k)
        EXPECT_EQ(prompts.scoreRequests[k].winningGames, 4);
    EXPECT_EQ(text(T, "R8"), s("A5"));
    EXPECT_EQ(text(T, "P2"), s("B6"));
    EXPECT_EQ(w->drawArea(T)->resultLabel(s("R8"))->text(), s("5,6,7,8"));
    // A result entered in either draw gives no automatic bye: the placement draw stays empty.
    EXPECT_TRUE(text(T, "P10").isEmpty());
    EXPECT_EQ(text(H, "R8"), s("A1"));
}

TEST_F(Played, ACallFromTheConsolationPanelHoldsItsTableAsAnEightPlayerMatch) {
    fillBoth();
    menu(T, "R1", s("Freilos autom. 1.Runde"));
    prompts.tables.push_back(3);
    menu(T, "R2", s("Spiel Aufruf"));
    EXPECT_EQ(text(T, "R4"), s("<Tisch:  3"));
    EXPECT_TRUE(text(H, "R4").isEmpty());
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_EQ(occ.trimmed(2, "Spieler1"), s("A5"));
    EXPECT_EQ(occ.trimmed(2, "Spieler2"), s("B6"));
    EXPECT_EQ(occ.trimmed(2, "D_1"), s("D"));
    EXPECT_EQ(occ.trimmed(2, "Feld_8_16"), s("8er"));
    EXPECT_EQ(occ.trimmed(2, "Feldname"), s("R2"));
    EXPECT_TRUE(occ.isTrue(2, "_8er"));

    // The table window's winner entry reaches the consolation panel by the call's draw.
    w->selectPartition({1, s("D"), {}, s("Jungen 15"), s("8er")});
    prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::B});
    w->rc_gewinner(s("R2"));
    EXPECT_EQ(text(T, "R4"), s("B6"));
    EXPECT_EQ(text(T, "P1"), s("A5"));
    EXPECT_TRUE(text(H, "P1").isEmpty());
    EXPECT_TRUE(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(2, "Spieler1").isEmpty());
}

TEST_F(Played, BuildingTheMainDrawAgainFreesOnlyItsOwnTables) {
    fillBoth();
    menu(T, "R1", s("Freilos autom. 1.Runde"));
    prompts.tables.push_back(3);
    menu(T, "R2", s("Spiel Aufruf"));
    prompts.tables.push_back(1);
    menu(H, "R1", s("Spiel Aufruf"));
    ASSERT_EQ(text(H, "R2"), s("<Tisch:  1"));
    // Declined, nothing changes; answered Yes, the main draw is built anew.
    messages->script(platform::Answer::No);
    click("Cmd_HPT");
    EXPECT_EQ(text(H, "R2"), s("<Tisch:  1"));
    messages->script(platform::Answer::Yes);
    click("Cmd_HPT");
    EXPECT_TRUE(text(H, "R2").isEmpty());
    EXPECT_EQ(firstRound(H).front(), s("A1"));
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_TRUE(occ.trimmed(0, "Spieler1").isEmpty());
    EXPECT_EQ(occ.trimmed(2, "Spieler1"), s("A5"));
    EXPECT_EQ(text(T, "R4"), s("<Tisch:  3"));
}

TEST_F(Played, TheGroupAssignmentOpensOnceForTheShownDiscipline) {
    fillBoth();
    const int before = messages->count();
    const auto openAssignments = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String(knockout::kFormGruppendef))
                ++n;
        return n;
    };
    click("Cmd_Ruv_Def");
    EXPECT_EQ(openAssignments(), 1);
    // A second press brings the open one to the front; it was opened for this window.
    click("Cmd_Ruv_Def");
    EXPECT_EQ(openAssignments(), 1);
    EXPECT_EQ(messages->count(), before);
}

TEST_F(Played, PlayersMoveAndSwapAcrossTheDraws) {
    fillBoth();
    // R5 of the main draw onto the empty R3 of the consolation draw: number 18, position 2.
    w->drag_label_label(H, s("R5"), T, s("R3"));
    EXPECT_TRUE(text(H, "R5").isEmpty());
    EXPECT_EQ(label(H, "R5")->color(), knockout::kReady);
    EXPECT_EQ(text(T, "R3"), s("A3"));
    EXPECT_EQ(seat("A3"), (Seat{18, 2, s("TROST")}));

    // R3 of the main draw with R7 of the consolation draw, after the question: the numbers stay
    // with the slots, the players and their draw marks change places.
    prompts.answers.push_back(true);
    w->drag_label_label(H, s("R3"), T, s("R7"));
    ASSERT_FALSE(prompts.questions.empty());
    EXPECT_EQ(prompts.questions.back().text,
              s("Spieler:    'B4'  +  'B6'\n\n    tauschen die Plätze ??"));
    EXPECT_EQ(text(H, "R3"), s("B6"));
    EXPECT_EQ(text(T, "R7"), s("B4"));
    const store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
    EXPECT_EQ(b.intOr0(1, "Lfd_nr"), 2);
    EXPECT_EQ(b.intOr0(19, "Lfd_nr"), 20);
    EXPECT_EQ(seat("B6"), (Seat{2, 2, s("HAUPT")}));
    EXPECT_EQ(seat("B4"), (Seat{20, 4, s("TROST")}));

    // R1 of one panel onto R1 of the other is a swap, not a drop onto itself.
    prompts.answers.push_back(true);
    w->drag_label_label(H, s("R1"), T, s("R1"));
    EXPECT_EQ(text(H, "R1"), s("A5"));
    EXPECT_EQ(text(T, "R1"), s("A1"));
}

TEST_F(Played, ADropOnTheOtherPanelMovesThePlayerAcrossTheDraws) {
    fillBoth();
    // The press that starts a drag tells its panel; the drop lands on the other panel's label.
    knockout::DrawArea* from = w->drawArea(H);
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(2, 2));
    SlotLabel* target = label(T, "R3");
    std::unique_ptr<QMimeData> data(SlotLabel::dragData(s("R5")));
    const QPointF at = target->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(text(H, "R5").isEmpty());
    EXPECT_EQ(text(T, "R3"), s("A3"));
    // The places 3/4 final of either panel takes no drop.
    EXPECT_FALSE(label(H, "P2")->acceptDrops());
}

TEST_F(Played, AByeIsTakenBackWithinItsOwnDrawOnly) {
    fillBoth();
    menu(T, "R1", s("Freilos autom. 1.Runde"));
    ASSERT_EQ(text(T, "R2"), s("A5"));
    // Onto the slots of the same names in the main draw: nothing happens.
    w->drag_label_label(T, s("R2"), H, s("R1"));
    w->drag_label_label(T, s("R2"), H, s("R3"));
    EXPECT_EQ(text(T, "R2"), s("A5"));
    EXPECT_EQ(text(H, "R1"), s("A1"));
    // Onto its own draw's feeding slot: the bye is undone.
    w->drag_label_label(T, s("R2"), T, s("R3"));
    EXPECT_TRUE(text(T, "R2").isEmpty());
    EXPECT_EQ(label(T, "R1")->color(), knockout::kReady);
    // A drop onto the draw winner's slot does nothing.
    w->drag_label_label(T, s("R6"), T, s("R8"));
    EXPECT_EQ(text(T, "R6"), s("B6"));
}

}  // namespace
}  // namespace eight_window
