/*
 * Tests the group-stage screen from the keyboard down to the files. A score goes into the grid as
 * two digits or game by game through the exact entry dialog; the screen checks it, writes the
 * group's table, copies that to the display folder and moves the cursor. Other tests cover the
 * group lists, called games, the pairing search, the scanner and the update of late entries.
 * TypedEntry starts with one loaded group, while tests on GroupStageScreen build their own before
 * they call open().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "groupstage/exact_score_dialog.h"
#include "platform/qt_messages.h"
#include "ruv_hpt_fixture.h"
#include "support/score_dialog_controls.h"

namespace {

// Trimming removes the outer blanks alone: 11:8 still reads "11 8" with its inner blank, and an
// unplayed game becomes an empty string, as in kNoGames.
QStringList gameScores(const store::Table& t, int row) {
    QStringList out;
    for (int k = 1; k <= 9; ++k) out << t.trimmed(row, QStringLiteral("satz_%1").arg(k));
    return out;
}
const QStringList kNoGames(9, QString());

class TypedEntry : public GroupStageScreen {
  protected:
    // Row 0 is match 1-2 with a result, rows 1 and 2 are the open matches 3-4 and 1-3. The group
    // is listed and its table saved before the screen opens and reads them.
    void SetUp() override {
        listGroup(QStringLiteral("J15"), 3);
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        g.game(1, 2, QStringLiteral("8,-7,9,5"));  // 3:1 with its game scores
        g.open(3, 4);
        g.open(1, 3);
        g.save();
        open();
        load(QStringLiteral("J15"));
    }
};

}  // namespace

TEST_F(TypedEntry, LoadingShowsTheGroupAndPutsTheCursorOnTheFirstOpenGame) {
    EXPECT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QStringLiteral("J15"));
    EXPECT_EQ(onPage<QLabel>("Page1", "Label3")->text(),
              QStringLiteral(" 3-Gewinnsätze erforderlich !"));
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->item(0, groupstage::GameGrid::kScoreColumn)->text(), QStringLiteral("3:1"));
    EXPECT_EQ(grid()->item(1, groupstage::GameGrid::kScoreColumn)->text(), QStringLiteral("0:0"));
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), groupstage::GameGrid::kScoreColumn);
}

TEST_F(TypedEntry, AnAcceptedScoreReachesDiskAndDisplayAndMovesOn) {
    // The digits are the games of A and B: 3:2 is stored as 32, gives the match point to A and a
    // difference of 3 - 2 = 1. Disk and display must carry the same values.
    typeScore(1, "32");
    for (const store::Table& t :
         {onDisk(QStringLiteral("J15")), onDisplay(QStringLiteral("J15"))}) {
        EXPECT_EQ(t.intOr0(1, u"SÄTZE"), 32);
        EXPECT_EQ(t.intOr0(1, "punkt_a"), 1);
        EXPECT_EQ(t.intOr0(1, "punkt_b"), 0);
        EXPECT_EQ(t.intOr0(1, "satz_diff"), 1);
    }
    EXPECT_EQ(grid()->currentRow(), 2);
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(TypedEntry, DigitsAboveFiveAndOtherKeysAreIgnored) {
    // Of these keys just 3 and 1 count, so the cell reads 3:1 and 31 is stored.
    typeScore(1, "9a3x8-1");
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 31);
}

// Right hands the score on like Enter; Left, Insert and Delete leave it as typed.
TEST_F(TypedEntry, TheSideKeysOfTheScoreCell) {
    // A win for B is accepted just as well, and Right moves on to row 2 like Return does.
    typeScore(1, "23", Qt::Key_Right);
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 23);
    EXPECT_EQ(grid()->currentRow(), 2);
    grid()->placeCursor(1);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Insert, Qt::Key_Delete}) QTest::keyClick(grid(), k);
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), groupstage::GameGrid::kScoreColumn);
    EXPECT_EQ(grid()->item(1, groupstage::GameGrid::kScoreColumn)->text(), QStringLiteral("2:3"));
}

TEST_F(TypedEntry, TheLastGameStaysAndStillReachesTheDisplay) {
    // Row 2 is the last one, so there is no row to move to. The copy to the display must not
    // depend on that move.
    typeScore(2, "13");
    EXPECT_EQ(grid()->currentRow(), 2);
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).intOr0(2, u"SÄTZE"), 13);
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).intOr0(2, "punkt_b"), 1);
}

TEST_F(TypedEntry, ARefusedScoreKeepsThePreviousResultWhateverKeyLeavesTheCell) {
    for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
        msgs->clear();
        // Four games cannot be won when three decide the match. Return, Down and Tab all try to
        // leave the cell, and each has to be held back with one notice and the old 3:1 restored.
        typeScore(0, "41", leave);
        ASSERT_EQ(msgs->count(), 1);
        EXPECT_EQ(msgs->last().kind, platform::Message::Kind::Notice);
        EXPECT_EQ(msgs->last().text,
                  QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !"));
        EXPECT_EQ(grid()->currentRow(), 0) << "the cursor stays in the cell";
        EXPECT_EQ(grid()->item(0, groupstage::GameGrid::kScoreColumn)->text(),
                  QStringLiteral("3:1"));
        // Leaving the cell afterwards changes nothing either.
        QTest::keyClick(grid(), Qt::Key_Down);
        const store::Table t = onDisk(QStringLiteral("J15"));
        EXPECT_EQ(t.intOr0(0, u"SÄTZE"), 31);
        EXPECT_EQ(t.intOr0(0, "punkt_a"), 1);
        EXPECT_EQ(gameScores(t, 0).first(), QStringLiteral("11 8"));
    }
}

// The notice of a refused score is transient: it goes when the next score is taken, typed over
// the refused one, typed into another game (also an unchanged 0:0), or entered game by game.
TEST_F(TypedEntry, TheRefusalNoticeGoesWhenTheNextScoreIsTaken) {
    struct Case {
        const char* what;
        std::function<void()> next;
    };
    // Each case starts from a refused 4:1 in row 0. The first replaces it with 3:0, the second
    // confirms 0:0 in row 1 without changing anything, and the third enters 11:5 three times for
    // row 2. None may add a message of its own, so the count stays at one.
    const Case cases[] = {
        {"typed over it", [&] { typeScore(0, "30"); }},
        {"0:0 typed into an open game", [&] { typeScore(1, "00"); }},
        {"entered game by game",
         [&] {
             withEntryDialog([&] { grid()->setCurrentCell(2, groupstage::GameGrid::kExactColumn); },
                             [&](QDialog* d) {
                                 auto* entry = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
                                 QTest::keyClicks(entry, QStringLiteral("5,5,5"));
                                 QTest::keyClick(entry, Qt::Key_Return);
                             });
         }},
    };
    for (const Case& c : cases) {
        msgs->clear();
        typeScore(0, "41");
        ASSERT_EQ(
            msgs->texts(),
            QStringList{QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !")});
        EXPECT_TRUE(msgs->noticeOnScreen()) << c.what;
        c.next();
        EXPECT_FALSE(msgs->noticeOnScreen()) << c.what;
        EXPECT_EQ(msgs->count(), 1) << c.what;
    }
    // A refusal keeps its notice until then.
    typeScore(0, "41");
    // The second score, 4:4, is refused too, so no score has been taken since the first notice and
    // one must still be showing.
    typeScore(0, "44");
    EXPECT_TRUE(msgs->noticeOnScreen());
}

// On screen: the notice window closes with the next score, long before its time is up.
TEST_F(TypedEntry, TheRefusalNoticeLeavesTheScreenWithTheNextScore) {
    platform::QtMessages qt;
    platform::Messages* before = platform::installMessages(&qt);
    // Declared after qt, so it runs first on leaving the test, also after a failed ASSERT. The
    // previous message service is back in place before qt is destroyed.
    const auto restore = qScopeGuard([before] { platform::installMessages(before); });
    typeScore(0, "41");
    const QPointer<QLabel> notice = qt.currentNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !"));
    typeScore(0, "30");
    // The notice may be hidden or deleted. A QPointer turns null on deletion, so both outcomes can
    // be tested without touching a dead label.
    EXPECT_TRUE(!notice || !notice->isVisible());
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(0, u"SÄTZE"), 30);
}

TEST_F(TypedEntry, ChangingAScoreBlanksTheOldGameScoresAndZeroClearsTheResult) {
    struct Case {
        const char* typed;
        int saetze, punktA, punktB, diff;
    };
    // A typed 1:3 gives B the point and a difference of 1 - 3 = -2. A typed 0:0 means no result,
    // so points and difference go to zero as well. In both cases the old games no longer fit the
    // score and have to disappear.
    for (const Case& c : {Case{"13", 13, 0, 1, -2}, Case{"00", 0, 0, 0, 0}}) {
        FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
        // The screen is closed before its table is rewritten on disk. Each case then starts from
        // the same 3:1 with four games, whatever the case before it stored.
        screen.reset();
        {
            store::Table t = onDisk(QStringLiteral("J15"));
            groupstage::writeGames(t, 0,
                                   groupstage::entry::read(QStringLiteral("8,-7,9,5"), 9,
                                                           groupstage::pointSystem(false))
                                       .games);
            groupstage::writeMatchScore(t, 0, {3, 1});
            t.save();
        }
        open();
        load(QStringLiteral("J15"));
        typeScore(0, c.typed);
        for (const store::Table& t :
             {onDisk(QStringLiteral("J15")), onDisplay(QStringLiteral("J15"))}) {
            EXPECT_EQ(t.intOr0(0, u"SÄTZE"), c.saetze) << c.typed;
            EXPECT_EQ(t.intOr0(0, "punkt_a"), c.punktA) << c.typed;
            EXPECT_EQ(t.intOr0(0, "punkt_b"), c.punktB) << c.typed;
            EXPECT_EQ(t.intOr0(0, "satz_diff"), c.diff) << c.typed;
            EXPECT_EQ(gameScores(t, 0), kNoGames) << c.typed;
        }
    }
}

TEST_F(TypedEntry, RetypingTheStoredScoreKeepsItsGameScores) {
    // The typed score equals the stored one, so the games still fit and must survive; only a
    // changed score blanks them.
    typeScore(0, "31");
    EXPECT_EQ(gameScores(onDisk(QStringLiteral("J15")), 0).first(), QStringLiteral("11 8"));
}

TEST_F(TypedEntry, TheECellOpensTheExactEntryOnItsGameAndItsResultIsCopied) {
    // Moving onto the E cell is enough to open the dialog. It shows match number 2 for row 1, and
    // closing it puts the cursor back on the score cell of that row.
    withEntryDialog([&] { grid()->setCurrentCell(1, groupstage::GameGrid::kExactColumn); },
                    [&](QDialog* d) {
                        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Txt_Spiel"))->text(),
                                  QStringLiteral("2"));
                        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
                        QTest::keyClicks(entry, QStringLiteral("5,5,5"));
                        QTest::keyClick(entry, Qt::Key_Return);
                    });
    EXPECT_EQ(msgs->texts(), QStringList());
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 30);
    EXPECT_EQ(gameScores(onDisplay(QStringLiteral("J15")), 1).first(), QStringLiteral("11 5"));
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), groupstage::GameGrid::kScoreColumn);
}

// The E cell opens the exact entry with the focus in its entry box: the games are typed at
// once, without a click or Tab first.
TEST_F(TypedEntry, TheExactEntryOpensReadyForTheGames) {
    withEntryDialog([&] { grid()->setCurrentCell(1, groupstage::GameGrid::kExactColumn); },
                    [&](QDialog* d) {
                        score_dialog::expectKeysLandInTheEntry(d, "5,5,5");
                        // Sent to the window and not to a widget, so Qt passes the key to whatever
                        // has the focus. The entry is stored only if the focus was already in the
                        // right place.
                        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
                    });
    EXPECT_EQ(msgs->texts(), QStringList());
    EXPECT_EQ(onDisk(QStringLiteral("J15")).intOr0(1, u"SÄTZE"), 30);
}

TEST_F(GroupStageScreen, ListsShowUnlockedGroupsWithCompleteMarksAndReportMissingTables) {
    listGroup(QStringLiteral("M13"), 3);
    listGroup(QStringLiteral("J15"), 3);
    listGroup(QStringLiteral("X1"), 3, true);
    listGroup(QStringLiteral("FEHL"), 3);
    FixtureGroup done(tournament.tmp, QStringLiteral("J15"));
    done.score(1, 2, 3, 0);
    done.open(1, 3);
    done.lockPlayer(3);
    done.save();
    FixtureGroup open1(tournament.tmp, QStringLiteral("M13"));
    open1.open(1, 2);
    open1.save();
    open();
    auto* list = child<QListWidget>("List1");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    // The groups appear sorted by code, not in the order they were listed. J15 carries the mark
    // because its one open match involves locked player 3, so nothing is left to play; M13 still
    // has an open match. X1 is locked and left out, and although it has no table either, the
    // single message is about FEHL.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("FEHL  "), QStringLiteral("J15  ^"),
                                  QStringLiteral("M13   ")}));
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("FEHL.dbf   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("FEHLER:"));
    EXPECT_TRUE(onPage<QLabel>("Page1", "Image_Sperren")->isVisibleTo(screen.get()));
    EXPECT_FALSE(child<QCheckBox>("Check_Splitten")->isEnabled());
    EXPECT_EQ(screen->objectName(), QStringLiteral("FORM_RUV_HPT"));
}

TEST_F(GroupStageScreen, SplitSwitchByNumberOfUnlockedGroups) {
    struct Case {
        int groups;
        bool enabled, on;
        int inList1;
    };
    // Eight groups leave the switch disabled, nine enable it but keep it off, and 21 turn it on.
    // Split, the first list holds ten groups and the second the remaining 21 - 10 = 11; otherwise
    // the second list is empty.
    for (const Case& c :
         {Case{8, false, false, 8}, Case{9, true, false, 9}, Case{21, true, true, 10}}) {
        screen.reset();
        store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
        // Empties the group list so that the count in each case is exactly the number added below.
        t.zap();
        t.save();
        for (int i = 0; i < c.groups; ++i) {
            const QString code = QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
            listGroup(code, 3);
            FixtureGroup g(tournament.tmp, code);
            g.open(1, 2);
            g.save();
        }
        open();
        EXPECT_EQ(child<QCheckBox>("Check_Splitten")->isEnabled(), c.enabled) << c.groups;
        EXPECT_EQ(child<QCheckBox>("Check_Splitten")->isChecked(), c.on) << c.groups;
        EXPECT_EQ(child<QListWidget>("List1")->count(), c.inList1) << c.groups;
        EXPECT_EQ(onPage<QListWidget>("Page1", "List4")->count(), c.groups - c.inList1) << c.groups;
    }
}

TEST_F(GroupStageScreen, AGroupWithEveryGameLockedSaysSo) {
    listGroup(QStringLiteral("J15"), 3);
    FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
    g.open(1, 2);
    // Locking player 1 takes out the only match of the group, so loading leaves an empty grid and
    // has to say why.
    g.lockPlayer(1);
    g.save();
    open();
    load(QStringLiteral("J15"));
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("Keine Paarung, da Teilnehmer als gesperrt markiert !"));
    EXPECT_EQ(grid()->rowCount(), 0);
}

TEST_F(GroupStageScreen, OnlyTheScannerModeShowsTheScannerBox) {
    listGroup(QStringLiteral("J15"), 3);
    // The mode is compared as a whole: "OHNE BAR-CODE" contains the scanner's name but is not it,
    // and an unknown mode counts as no scanner.
    for (const char* mode : {"OHNE BAR-CODE", "BAR-CODE", "sonstwas"}) {
        screen.reset();
        open(QString::fromLatin1(mode));
        const bool scanner = QLatin1String(mode) == QLatin1String("BAR-CODE");
        EXPECT_EQ(child<QLineEdit>("Txt_BarCode")->isVisibleTo(screen.get()), scanner) << mode;
        EXPECT_EQ(child<QLabel>("Lbl_BarCode")->isVisibleTo(screen.get()), scanner) << mode;
        EXPECT_EQ(child<QTimer>("Timer_BarCode")->isActive(), scanner) << mode;
        if (scanner) {
            EXPECT_EQ(child<QTimer>("Timer_BarCode")->interval(), 300);
        }
    }
}

TEST_F(GroupStageScreen, TheMouseHelpWindowHoldsTheScannerBackHoweverItCloses) {
    listGroup(QStringLiteral("J15"), 3);
    open(QStringLiteral("BAR-CODE"));
    for (const bool byButton : {true, false}) {
        bool flagWhileOpen = false;
        QString caption;
        // Queued before the click, because the help window is modal and click() returns only when
        // it has closed. The flag is therefore read while the window is up, and the checks below
        // it see the state afterwards.
        QTimer::singleShot(0, [&] {
            QWidget* help = QApplication::activeModalWidget();
            ASSERT_NE(help, nullptr);
            ASSERT_EQ(help->objectName(), QStringLiteral("FORM_INFO_ERG_EINGABE"));
            caption = help->windowTitle();
            flagWhileOpen = platform::flags().Ergebnis_Eingabe_aktiv;
            if (byButton) {
                help->findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->click();
            } else {
                help->close();  // the close box
            }
        });
        child<QPushButton>("Cmd_Info_Maus")->click();
        EXPECT_EQ(caption, QStringLiteral("Ergebniseingabe per Maus."));
        EXPECT_TRUE(flagWhileOpen);
        EXPECT_FALSE(platform::flags().Ergebnis_Eingabe_aktiv) << byButton;
        EXPECT_TRUE(child<QTimer>("Timer_BarCode")->isActive());
        // The scanner timer opens at 300 ms but runs at 150 ms once the help window has closed.
        EXPECT_EQ(child<QTimer>("Timer_BarCode")->interval(), 150);
    }
}

TEST_F(GroupStageScreen, CalledGamesPaintTheirPlayersRedInEveryOpenGame) {
    listGroup(QStringLiteral("J15"), 3);
    FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
    g.open(3, 7);         // row 0
    g.open(7, 9);         // row 1
    g.open(1, 3);         // row 2
    g.open(7, 1);         // row 3
    g.score(9, 3, 3, 0);  // row 4, has a result
    g.save();
    open();
    load(QStringLiteral("J15"));
    auto* check = child<QPushButton>("Check1");
    ASSERT_TRUE(check->isEnabled());
    const auto mark = [&](int row) {
        grid()->placeCursor(row);
        check->click();
    };
    // Columns 2 and 4 hold the names of players A and B, so red(3, 2) asks for player 7 in match
    // 7-1.
    const auto red = [&](int row, int column) {
        return grid()->item(row, column)->foreground().color() == QColor(255, 0, 0);
    };
    // After two calls players 3, 7 and 9 are at a table. Taking the first call back frees player
    // 3, but 7 still plays 7-9. The colour must therefore follow from all remaining calls and not
    // just from the one being undone.
    mark(0);
    mark(1);
    mark(0);  // unmarks 3-7: player 7 stays in play through 7-9
    EXPECT_FALSE(red(2, 4)) << "player 3 is free again";
    EXPECT_TRUE(red(3, 2)) << "player 7 is still at a table";
    EXPECT_FALSE(red(4, 4)) << "a game with a result is never red";
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).isTrue(1, "m_satz"), true);
    EXPECT_EQ(onDisplay(QStringLiteral("J15")).isTrue(0, "m_satz"), false);

    mark(4);  // a game with a result cannot be called
    EXPECT_FALSE(onDisk(QStringLiteral("J15")).isTrue(4, "m_satz"));

    // With 7-9 finished no call is left, so player 7 loses his colour in match 7-1 as well.
    typeScore(1, "30");  // the called game's result removes its mark
    EXPECT_FALSE(onDisk(QStringLiteral("J15")).isTrue(1, "m_satz"));
    EXPECT_FALSE(red(3, 2));
}

TEST_F(TypedEntry, ThePairingSearchFindsTheGameOfTwoPlayersInEitherOrder) {
    child<QPushButton>("Cmd_Spi_einblenden")->click();
    auto* players = onPage<QListWidget>("Page1", "List2");
    auto* opponents = onPage<QListWidget>("Page1", "List3");
    ASSERT_TRUE(players->isVisibleTo(screen.get()));
    QStringList shown;
    for (int i = 0; i < players->count(); ++i) shown << players->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"Spieler 1  1", "Spieler 2  2", "Spieler 3  3", "Spieler 4  4"}));
    // Raises the list's click signal directly, with no mouse position needed. Pick the player
    // before the opponent.
    const auto pick = [](QListWidget* list, int row) { emit list->itemClicked(list->item(row)); };
    struct Case {
        int player, opponent;
        const char* label;
        int cursor;
    };
    // The numbers are list positions, counted from 0. Position 2 with 0 is players 3 and 1, found
    // as match 3 though stored as 1-3; 3 with 2 is players 4 and 3, match 2. Player 2 paired with
    // himself shows the hint, and players 2 and 4 have no match here. Both of these leave the
    // number blank and the cursor on row 1.
    for (const Case& c : {Case{2, 0, "Spiel:   3", 2}, Case{3, 2, "Spiel:   2", 1},
                          Case{1, 1, "Spiel:    ", 1}, Case{1, 3, "Spiel:    ", 1}}) {
        pick(players, c.player);
        pick(opponents, c.opponent);
        EXPECT_EQ(onPage<QLabel>("Page1", "Lbl_Paarung")->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(grid()->currentRow(), c.cursor) << c.label;
        EXPECT_EQ(onPage<QLabel>("Page1", "Lbl_Info_List")->isVisibleTo(screen.get()),
                  c.player == c.opponent);
    }
    child<QPushButton>("Cmd_Spi_einblenden")->click();
    EXPECT_FALSE(players->isVisibleTo(screen.get()));
    EXPECT_EQ(grid()->currentRow(), 1) << "back on the first game without result";
}

TEST_F(TypedEntry, EscapeLeavesTheScreenExceptInTheScoreCell) {
    // A QPointer, so the test follows the screen itself. In the grid Escape belongs to the score
    // cell and must not close the screen; from the group list it does.
    QPointer<groupstage::ruv_hpt> shown = screen.get();
    grid()->placeCursor(1);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_TRUE(shown->isVisible());
    child<QListWidget>("List1")->setFocus();
    QTest::keyClick(child<QListWidget>("List1"), Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(GroupStageScreen, TheLateEntryButtonWaitsForItsUpdate) {
    open();
    // No update function has been set on this screen, so the button has nothing to run and stays
    // disabled.
    EXPECT_FALSE(child<QPushButton>("Cmd_Click_tt_Nachmelungen")->isEnabled());
}

TEST_F(TypedEntry, TheLateEntryUpdateFindsNoTableOpenAndLeavesNoneOpen) {
    // The starting values are the opposite of what is expected, so an update that never runs fails
    // the checks.
    bool ran = false;
    bool gameTableOpen = true;
    int gridRows = -1;
    bool refreshed = false;
    screen->setParticipantUpdate([&](store::Session& tables, const std::function<void()>& refresh) {
        ran = true;
        gameTableOpen = tables.isOpen(QStringLiteral("gru_input"));
        gridRows = grid()->rowCount();
        refresh();
        refreshed = true;
        // The update reopens tables in the caller's set; none may outlive it.
        tables.open(QStringLiteral("tt_ausw"));
    });
    // Straight from the entry page, with the group still loaded.
    auto* button = child<QPushButton>("Cmd_Click_tt_Nachmelungen");
    ASSERT_TRUE(button->isEnabled());
    // Confirms that the game table really is open beforehand; otherwise finding it closed inside
    // the update would prove nothing.
    ASSERT_TRUE(session.isOpen(QStringLiteral("gru_input")));
    button->click();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(gameTableOpen);
    EXPECT_EQ(gridRows, 0);
    EXPECT_TRUE(refreshed);
    EXPECT_FALSE(session.isOpen(QStringLiteral("tt_ausw")));
}

TEST_F(GroupStageScreen, AnExactEntryTakesBackTheCallAndLoadingShowsTheGroupOnTheDisplay) {
    listGroup(QStringLiteral("J15"), 3);
    FixtureGroup g(tournament.tmp, QStringLiteral("J15"));
    g.open(1, 2);
    g.open(3, 4);
    g.table().setLogical(1, "m_satz", true);  // left called by an earlier session
    g.save();
    open();
    load(QStringLiteral("J15"));
    // The load takes back the old calls, on disk and on the hall's display at once.
    ASSERT_TRUE(displayed(QStringLiteral("J15")));
    EXPECT_FALSE(onDisplay(QStringLiteral("J15")).isTrue(1, "m_satz"));

    grid()->placeCursor(0);
    child<QPushButton>("Check1")->click();
    ASSERT_TRUE(onDisplay(QStringLiteral("J15")).isTrue(0, "m_satz"));
    // Three games of 11:5 give 3:0. Storing them has to remove the call made just above, in the
    // table and in its display copy.
    withEntryDialog([&] { grid()->setCurrentCell(0, groupstage::GameGrid::kExactColumn); },
                    [&](QDialog* d) {
                        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
                        QTest::keyClicks(entry, QStringLiteral("5,5,5"));
                        QTest::keyClick(entry, Qt::Key_Return);
                    });
    for (const store::Table& t :
         {onDisk(QStringLiteral("J15")), onDisplay(QStringLiteral("J15"))}) {
        EXPECT_EQ(t.intOr0(0, u"SÄTZE"), 30);
        EXPECT_FALSE(t.isTrue(0, "m_satz")) << "a game with its result is no longer at a table";
    }
}

// The exact entry gets the loaded group's winning games and its games to 15; while a window
// named exactly "Form_Ergebniseingabe" is open (either game-score dialog) none opens.
TEST_F(GroupStageScreen, TheExactEntryTakesTheGroupsSettingsAndWaitsForAnOpenScoreDialog) {
    listGroup(QStringLiteral("K15"), 4, false, true);
    FixtureGroup g(tournament.tmp, QStringLiteral("K15"));
    g.open(1, 2);
    g.open(3, 4);
    g.save();
    open();
    load(QStringLiteral("K15"));

    // Reports whether the E cell of a row opens the dialog. It looks for the class and not the
    // object name, because the windows opened below carry that name or one like it. A dialog found
    // is rejected at once, so nothing is stored.
    auto dialogOpens = [&](int row) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<groupstage::SaetzeInp10er*>(w); d && d->isVisible()) {
                    opened = true;
                    d->reject();
                }
            }
        });
        // The cursor goes to the score cell first. If it already stood on the E cell, setting it
        // there again would be no change and would trigger nothing.
        grid()->setCurrentCell(row, groupstage::GameGrid::kScoreColumn);
        grid()->setCurrentCell(row, groupstage::GameGrid::kExactColumn);
        QCoreApplication::processEvents();  // the look-out runs also when nothing opened
        return opened;
    };
    {
        QDialog other;
        other.setObjectName(QStringLiteral("Form_Ergebniseingabe"));
        other.show();
        EXPECT_FALSE(dialogOpens(0)) << "a game-score dialog is open";
    }
    {
        QDialog other;
        other.setObjectName(QStringLiteral("form_ergebniseingabe"));
        other.show();
        EXPECT_TRUE(dialogOpens(0)) << "only the exact name blocks";
    }

    // Four games to 15: "5,5,5,5" is 4:0 with 15:5 in every game.
    withEntryDialog([&] { grid()->setCurrentCell(1, groupstage::GameGrid::kExactColumn); },
                    [&](QDialog* d) {
                        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
                        QTest::keyClicks(entry, QStringLiteral("5,5,5,5"));
                        QTest::keyClick(entry, Qt::Key_Return);
                    });
    const store::Table t = onDisk(QStringLiteral("K15"));
    // A 4:0 is stored as 40. The fifth game stays empty because four wins end the match.
    EXPECT_EQ(t.intOr0(1, u"SÄTZE"), 40);
    EXPECT_EQ(gameScores(t, 1).mid(0, 5),
              (QStringList{QStringLiteral("15 5"), QStringLiteral("15 5"), QStringLiteral("15 5"),
                           QStringLiteral("15 5"), QString()}));
}
