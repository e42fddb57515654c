/*
 * Tests the page that ranks a group's players after a double click in its list and then offers the
 * standings for printing. circle() writes a group with three tied players and opens the page;
 * evaluate() needs that list entry and so comes after it. The tests follow the grid, the print
 * button and the session table gru_ausw together: how they are filled, what they survive and which
 * steps of the operator empty them.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>
#include <QTableWidget>

#include "ruv_hpt_fixture.h"

namespace {

class Evaluation : public GroupStageScreen {
  protected:
    // A three-player circle: 1 beats 2, 2 beats 3, 3 beats 1, all 3:1, and all beat player 4.
    void circle(bool withGameScores) {
        listGroup(QStringLiteral("K3"), 3);
        FixtureGroup g(tournament.tmp, QStringLiteral("K3"));
        if (withGameScores) {
            // Player 4 loses to all, by margins that even out the overall rally points (30
            // each); among themselves 1 has +5, 2 -2, 3 -3.
            g.game(1, 2, QStringLiteral("9,-9,8,8"));
            // A plain number is the loser's points in a game won by the first player, a minus
            // marks a lost game. So 1 beats 2 by 2 - 2 + 3 + 3 = 6, 2 beats 3 by 2 - 2 + 2 + 2 =
            // 4, and 3 beats 1 by 2 - 5 + 2 + 2 = 1.
            g.game(2, 3, QStringLiteral("9,-9,9,9"));
            g.game(3, 1, QStringLiteral("9,-6,9,9"));
            // The margins against player 4 are 25, 32 and 33. Added to +5, -2 and -3 they give 30
            // three times, so just the mutual games can separate the three.
            g.game(1, 4, QStringLiteral("3,2,3"));
            g.game(2, 4, QStringLiteral("0,0,1"));
            g.game(3, 4, QStringLiteral("0,0,0"));
        } else {
            // The same wins as bare set scores: the three are tied again, but there are no rally
            // points to separate them.
            g.score(1, 2, 3, 1);
            g.score(2, 3, 3, 1);
            g.score(3, 1, 3, 1);
            g.score(1, 4, 3, 0);
            g.score(2, 4, 3, 0);
            g.score(3, 4, 3, 0);
        }
        g.save();
        open();
        child<QPushButton>("Cmd_Auswertung")->click();
    }
    QTableWidget* standings() { return child<QTableWidget>("Grid2"); }
    void evaluate() {
        auto* list = onPage<QListWidget>("Page2", "List2");
        emit list->itemDoubleClicked(list->item(0));
    }
    QPushButton* print() { return child<QPushButton>("Drucken"); }
};

}  // namespace

TEST_F(Evaluation, ADoubleClickEvaluatesAndShowsTheStandingsReadyToPrint) {
    circle(true);
    EXPECT_EQ(print()->text(), QStringLiteral("DRUCKEN: ___"));
    EXPECT_FALSE(print()->isEnabled());
    evaluate();
    ASSERT_EQ(standings()->rowCount(), 4);
    EXPECT_EQ(standings()->horizontalHeaderItem(11)->text(), QStringLiteral("dV-Ball"));
    // Player 1 leads with two wins and one loss; his 3:1, 1:3 and 3:0 add up to 7:4 in sets.
    EXPECT_EQ(standings()->item(0, 5)->text(), QStringLiteral(" 2:1"));
    EXPECT_EQ(standings()->item(0, 6)->text(), QStringLiteral("  7:4"));
    EXPECT_EQ(print()->text(), QStringLiteral("DRUCKEN: K3"));
    EXPECT_TRUE(print()->isEnabled());
    EXPECT_EQ(child<QLabel>("Label_Auswertung")->text(), QStringLiteral("K3"));
    EXPECT_TRUE(tournament.folder().tableExists(QStringLiteral("ENDE_K3")));
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(Evaluation, EqualPlayersWithoutGameScoresAreToldAndStillPrintable) {
    circle(false);
    evaluate();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("3 -Spieler sind total gleich.\nDa die genaue Sateingabe fehlt, "
                             "keine weitere Auswertung möglich !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(msgs->last().defaultButton, platform::Answer::No);
    EXPECT_TRUE(print()->isEnabled());
    // Their mutual rally points are 0: the correction does not open.
    bool opened = false;
    // Queued before the cell signal, because a modal dialog would hold the test in its own event
    // loop until this callback closes it.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget()) {
            opened = true;
            QApplication::activeModalWidget()->close();
        }
    });
    standings()->cellDoubleClicked(1, 11);
    // Runs the callback if no dialog did, before opened is read and while the captured local still
    // exists.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(standings()->rowCount(), 4);
}

TEST_F(Evaluation, TheMutualRallyPointCellOpensTheEntryOfTheTiedGames) {
    circle(true);
    evaluate();
    ASSERT_EQ(standings()->rowCount(), 4);
    ASSERT_EQ(standings()->item(1, 11)->text(), QStringLiteral("-2"));
    QString shown;
    bool barHidden = false;
    // Runs inside the dialog's event loop while the emit below is still waiting; the bar has to be
    // looked at here, as it is back once the emit returns.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        shown = d->objectName();
        barHidden = !child<QWidget>("CmdHptGroup")->isVisible();
        d->close();
    });
    emit standings()->cellDoubleClicked(1, 11);
    EXPECT_EQ(shown, QStringLiteral("input_ball"));
    EXPECT_TRUE(barHidden);
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());
    // Closing the entry empties the standings and turns the print off, so a new evaluation is
    // needed; the caption keeps the group.
    EXPECT_EQ(standings()->rowCount(), 0);
    EXPECT_FALSE(print()->isEnabled());
    EXPECT_EQ(print()->text(), QStringLiteral("DRUCKEN: K3"));
}

// The standings stay when the list gets the focus back from a message box or another program;
// the operator turning to the list empties them.
TEST_F(Evaluation, TheStandingsStayWhenTheWindowComesBack) {
    circle(true);
    evaluate();
    auto* list = onPage<QListWidget>("Page2", "List2");
    // The two events differ in their reason alone: coming back with the window keeps grid and
    // session table, a mouse focus empties the one and closes the other.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(list, &back);
    EXPECT_EQ(standings()->rowCount(), 4);
    EXPECT_TRUE(session.isOpen(QStringLiteral("gru_ausw")));
    QFocusEvent turned(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(list, &turned);
    EXPECT_EQ(standings()->rowCount(), 0);
    EXPECT_FALSE(session.isOpen(QStringLiteral("gru_ausw")));
}

TEST_F(Evaluation, TheLockPanelAndTheOtherPagesEmptyTheStandings) {
    circle(true);
    evaluate();
    onPage<QPushButton>("Page2", "Cmd_Sperre")->click();
    EXPECT_EQ(standings()->rowCount(), 0);
    onPage<QPushButton>("Cont_Sperre", "Cmd_Abbr_sperre")->click();
    // Evaluated again so that the change of page has standings to empty.
    evaluate();
    ASSERT_EQ(standings()->rowCount(), 4);
    child<QPushButton>("Cmd_Sonstiges")->click();
    EXPECT_EQ(standings()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>("Label_Auswertung")->text(), QString());
}
