/*
 * These tests drive the score dialog through simulated clicks and keys and compare the entry text,
 * the shown score, the chosen winner, the frame colours and what is handed back. Games are written
 * from A's side while the dialog is open, a minus marking a game won by B; the text handed back is
 * written from the winner's side, so every sign turns when B wins. The fixture's open and reopen
 * show the dialog without blocking, so a test can work on it step by step, whereas
 * askKnockoutScore blocks and has to be driven from a timer set beforehand. Recorded messages add
 * up within a test, which is why a checked refusal clears them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "knockout/common/score_dialog.h"
#include "knockout/common/score_help.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/score_dialog_controls.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

using knockout::Top48_10er_inp;
using knockout::engine::ScoreRequest;
using knockout::engine::ScoreResult;
using knockout::engine::Winner;

namespace {

using score_dialog::u8;

const QString kNameA = QStringLiteral("Berger, Anna");
const QString kNameB = QStringLiteral("Roth, Lea");

// The score dialog on a match of player 7 (A) against player 12 (B).
class ScoreDialog : public score_dialog::Fixture<Top48_10er_inp> {
  protected:
    // Leaves the old result and the old winner unset, which makes it a first entry. With the
    // default of three winning games a finished match has three to five games.
    static ScoreRequest request(int winningGames = 3) {
        ScoreRequest r;
        r.nameA = kNameA;
        r.nameB = kNameB;
        r.numberA = 7;
        r.numberB = 12;
        r.winningGames = winningGames;
        return r;
    }
    void open(const ScoreRequest& r) {
        // The new dialog is built before the assignment destroys the previous one, so for a moment
        // both exist. Pointers to controls fetched before a reopen are dangling afterwards.
        dialog = std::make_unique<Top48_10er_inp>(r);
        dialog->show();
    }
    void open(int winningGames = 3) { open(request(winningGames)); }
    // A change of winner of a match with the stored text and its winner.
    void reopen(const QString& stored, int oldWinner, int winningGames = 3) {
        ScoreRequest r = request(winningGames);
        r.oldResult = stored;
        // The old winner is given as a player number, 7 for A or 12 for B, not as a side.
        r.oldWinnerNumber = oldWinner;
        open(r);
    }
    void scores(int a, int b) {
        // Sets the shown score directly, without any games behind it, so that a test can make
        // score and entry disagree.
        child<QSpinBox>("Spi1_Satz")->setValue(a);
        child<QSpinBox>("Spi2_Satz")->setValue(b);
    }
    QColor background() { return entryBox()->palette().color(QPalette::Base); }
    // An empty result means that neither button is checked, which is the state of a first entry.
    std::optional<Winner> chosen() {
        if (child<QRadioButton>("Gewinner_a")->isChecked()) return Winner::A;
        if (child<QRadioButton>("Gewinner_b")->isChecked()) return Winner::B;
        return std::nullopt;
    }
    void click(const char* name) {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }
    void takeOver() { click("Cmd_input"); }
    void expectAccepted(const char* text, Winner winner) {
        // A failed ASSERT leaves only this helper, not the calling test; it is here so that the
        // optional is not read while empty.
        ASSERT_TRUE(dialog->accepted().has_value());
        EXPECT_EQ(dialog->accepted()->text, QString::fromLatin1(text));
        EXPECT_EQ(dialog->accepted()->winner, winner);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
    // The refusal with its line; the dialog stays open and hands back nothing.
    void expectRefused(const char* line) {
        // Exactly one message is expected, so anything recorded earlier in the test has to be
        // cleared before the refused step.
        ASSERT_EQ(messages->count(), 1);
        // The line is compared to the letter, including the blank some of the refusals start with.
        EXPECT_EQ(messages->last().text,
                  QStringLiteral("Spiel: ") + kNameA + QStringLiteral(" - ") + kNameB +
                      u8("\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n") + u8(line));
        EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->accepted().has_value());
        // Lets the next refusal or acceptance in the same test count from zero again.
        messages->clear();
    }

    // Opening a dialog sets Ergebnis_Eingabe_aktiv and cancelling leaves it set, so without the
    // reset one test would pass its flag on to the next.
    void SetUp() override { platform::flags() = platform::ProgramFlags{}; }
};

}  // namespace

TEST_F(ScoreDialog, ControlsCarryTheirNamesCaptionsAndTooltips) {
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form_Ergebniseingabe"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("genaue Satz Eingabe"));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The registry is asked for the name in capitals, although the object name is in mixed case.
    EXPECT_EQ(platform::screens().findForm(QStringLiteral("FORM_ERGEBNISEINGABE")), dialog.get());
    EXPECT_TRUE(platform::flags().Ergebnis_Eingabe_aktiv);

    score_dialog::expectGameEntryControls(dialog.get());
    EXPECT_EQ(child<QLineEdit>("Spieler_a")->text(), kNameA);
    EXPECT_EQ(child<QLineEdit>("Spieler_b")->text(), kNameB);
    EXPECT_TRUE(child<QLineEdit>("Spieler_a")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>("Spieler_b")->isReadOnly());
    EXPECT_NE(child<QWidget>("Op_Group_Gewinner"), nullptr);
    EXPECT_EQ(shownScores(), std::make_pair(0, 0));
    EXPECT_EQ(background(), QColor(255, 255, 255));
    // A first entry preselects no winner.
    EXPECT_EQ(chosen(), std::nullopt);
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(0, 0, 0));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(0, 0, 0));
}

// The games are typed first: the dialog opens with the focus in the entry, for a new result
// and for a change of winner alike, also when opened as the knock-out windows open it.
TEST_F(ScoreDialog, OpensWithTheFocusInTheEntry) {
    open();
    score_dialog::expectKeysLandInTheEntry(dialog.get(), "8,-7,9");
    reopen(QStringLiteral("5,-8,9,7"), 12);
    score_dialog::expectKeysLandInTheEntry(dialog.get(), "8,7,9");
    // Removes the fixture's dialog so that it cannot be mixed up with the modal one opened below.
    dialog.reset();

    bool seen = false;
    // The timer is set before the blocking call and fires inside its event loop. An ASSERT in the
    // lambda leaves only the lambda, so the flag seen proves that the checks were reached.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Top48_10er_inp*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        score_dialog::expectKeysLandInTheEntry(d, "8,7,9");
        // The key goes to the window rather than to the entry, so it arrives only if the focus
        // really is there.
        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        // Without this a Return that fails to close the dialog would leave the modal loop running
        // and the test hanging.
        if (d->isVisible()) d->reject();
    });
    const std::optional<ScoreResult> result = knockout::askKnockoutScore(nullptr, request());
    EXPECT_TRUE(seen);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->text, QStringLiteral("8,7,9"));
    EXPECT_EQ(result->winner, Winner::A);
}

TEST_F(ScoreDialog, FixedSizeHoldsEveryControl) {
    open();
    // Equal minimum and maximum sizes are what fixes the size; the bounds below are lower limits,
    // so a larger font may make the dialog grow.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_GE(dialog->width(), 222);
    EXPECT_GE(dialog->height(), 284);
    // Every control gets at least the room it asks for.
    EXPECT_TRUE(dialog->layout()->totalMinimumSize().width() <= dialog->width());
    EXPECT_TRUE(dialog->layout()->totalMinimumSize().height() <= dialog->height());
}

TEST_F(ScoreDialog, LeftClicksGiveAWinForA) {
    open();
    strike({"8", "7", "9"});
    EXPECT_EQ(entry(), QStringLiteral("8,7,9"));
    EXPECT_EQ(shownScores(), std::make_pair(3, 0));
    EXPECT_EQ(chosen(), Winner::A);
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(0, 0, 0));
    takeOver();
    expectAccepted("8,7,9", Winner::A);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(ScoreDialog, EnterInTheEntryFindsBAndStoresFromTheWinnersSide) {
    open();
    type("-5,8,-9,-7");
    pressEnter();
    // Of -5,8,-9,-7 only the 8 is A's, hence 1:3. Enter counts the games, picks B and turns each
    // sign, which gives 5,-8,9,7.
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    EXPECT_EQ(chosen(), Winner::B);
    EXPECT_EQ(entry(), QStringLiteral("5,-8,9,7"));  // the box shows the stored text
    expectAccepted("5,-8,9,7", Winner::B);
}

TEST_F(ScoreDialog, KeypadEnterTakesOverLikeTheEnterKey) {
    open();
    strike({"-5", "-6", "-8"});
    EXPECT_EQ(chosen(), Winner::B);
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));
    // The keypad has already found B as the winner, but the signs turn only with the take-over,
    // which then stores 5,6,8.
    EXPECT_EQ(entry(), QStringLiteral("-5,-6,-8"));  // the detection flips nothing
    QTest::mouseClick(key("E N T E R"), Qt::LeftButton);
    expectAccepted("5,6,8", Winner::B);
}

TEST_F(ScoreDialog, KeypadCommaRule) {
    struct Case {
        std::initializer_list<const char*> keys;
        const char* entry;
    };
    // A digit after a single 1 joins it, as in 12, but after 11 the 5 starts a new game. A minus
    // game after 1 gets its comma when it is -1 but not when it is -5, and a comma struck by hand
    // is not doubled.
    const Case cases[] = {
        {{"1", "2"}, "12"},   {{"1", "1", "5"}, "11,5"},  {{"1", "-1"}, "1,-1"},
        {{"1", "-5"}, "1-5"}, {{"8", ",", "-1"}, "8,-1"},
    };
    for (const Case& c : cases) {
        open();
        strike(c.keys);
        EXPECT_EQ(entry(), QString::fromLatin1(c.entry));
    }
    // The take-over puts the comma in front of the minus sign.
    open();
    strike({"1", "-5"});
    // Two games cannot finish a match to three, so only the rewritten entry is checked here, not
    // an acceptance.
    takeOver();
    EXPECT_EQ(entry(), QStringLiteral("1,-5"));
}

TEST_F(ScoreDialog, MinusKeyOnlyShowsItsNotice) {
    open();
    strike({"8"});
    QTest::mouseClick(key("-"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("8"));
    auto* notice = child<QFrame>("Info_Minus");
    EXPECT_TRUE(notice->isVisible());
    bool textFound = false;
    for (QLabel* l : notice->findChildren<QLabel*>()) {
        // The notice may hold several labels; one with the full text is enough.
        textFound |=
            l->text() ==
            u8("Minus-Taste nicht benötigt ! Bitte statt dessen Rechte-Maus-Taste benutzen.");
    }
    EXPECT_TRUE(textFound);
    // The dialog has a fixed size and would cut off a notice reaching beyond its edge.
    EXPECT_TRUE(dialog->rect().contains(notice->geometry()));
    auto* schiessen = child<QPushButton>("Cmd_Schiessen");
    EXPECT_EQ(schiessen->text(), QStringLiteral("Schiessen"));
    QTest::mouseClick(schiessen, Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(ScoreDialog, RefusedEntriesNameTheirReason) {
    // Typed and taken over by the button: compared with the 0:0 shown, five games wanted.
    open();
    type("8,7,9");
    takeOver();
    expectRefused("Zu wenig Sätze eingegeben !");

    // The entry is cut to the games of the shown score.
    open();
    // 3:1 means four games, so the fifth, 9, is dropped. What remains, 5,-6,7,-8, is two games
    // each and contradicts the score.
    scores(3, 1);
    type("5,-6,7,-8,9");
    takeOver();
    EXPECT_EQ(entry(), QStringLiteral("5,-6,7,-8"));
    expectRefused(" Eingabe würde 2:2  in Sätzen bedeuten.");

    open();
    // B has his three games after -8, so the 7 won by A cannot be the last game of the match.
    strike({"-5", "-6", "-8", "7"});
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    EXPECT_EQ(chosen(), Winner::B);
    takeOver();
    expectRefused(" Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !");

    open();
    // The reverse case: A is shown as the winner by 3:1, yet the last game, -5, went to B.
    scores(3, 1);
    type("8,7,9,-5");
    takeOver();
    expectRefused(" Spieler A  hat gewonnen. Letzter Satz muß positiv sein !");
}

TEST_F(ScoreDialog, ScoresSetByHandMustStillBeAFinishedMatch) {
    open();
    // Entry and score agree at 2:1, but no side has reached the three games needed. The 4:0 below
    // fails for the opposite reason, one game too many.
    scores(2, 1);
    type("8,-7,9");
    takeOver();
    expectRefused(" Eingabe würde 2:1  in Sätzen bedeuten.");

    open();
    scores(4, 0);
    type("8,7,9,5");
    takeOver();
    expectRefused(" Eingabe würde 4:0  in Sätzen bedeuten.");

    // The entry refused above as 4:0 is valid once four games are needed to win.
    open(4);
    strike({"8", "7", "9", "5"});
    EXPECT_EQ(shownScores(), std::make_pair(4, 0));
    takeOver();
    expectAccepted("8,7,9,5", Winner::A);

    open(2);
    // B wins 2:1 in a match to two, and -8,7,-9 is handed back as 8,-7,9.
    strike({"-8", "7", "-9"});
    EXPECT_EQ(shownScores(), std::make_pair(1, 2));
    takeOver();
    expectAccepted("8,-7,9", Winner::B);
}

TEST_F(ScoreDialog, PointsAndALeadingCommaNeedASecondEnter) {
    for (const char* typed : {"8.7.9", ",8,7,9"}) {
        open();
        type(typed);
        // The first Enter turns points into commas and drops the leading comma, but is still
        // refused; the second one finds the tidied text and takes it over.
        pressEnter();
        EXPECT_EQ(entry(), QStringLiteral("8,7,9")) << typed;
        expectRefused("Zu wenig Sätze eingegeben !");
        pressEnter();
        expectAccepted("8,7,9", Winner::A);
    }
}

TEST_F(ScoreDialog, TheStoredTextFitsItsField) {
    // Blanks would push the last game's points beyond the 24 characters of the field.
    open(4);
    // Seven games with six commas make 23 characters; the two blanks would make it 25. They have
    // to go before the text is stored.
    type("10,-10,10,-10, 10,-10, 10");
    pressEnter();
    expectAccepted("10,-10,10,-10,10,-10,10", Winner::A);

    open(4);
    // Typed from A's side this is 24 characters even without blanks; turned to B's side, four
    // minus signs become three and 23 remain.
    type("-10,10,-10,10, -10,10, -10");
    pressEnter();
    expectAccepted("10,-10,10,-10,10,-10,10", Winner::B);
}

TEST_F(ScoreDialog, GamesToNil) {
    open();
    // The x counts as a game for A: together with the two zeros it gives him three against the one
    // -0. The sign of -0 has to survive, so the games cannot be handled as plain numbers.
    type("0,x,-0,0");
    pressEnter();
    expectAccepted("0,x,-0,0", Winner::A);

    open();
    // B wins 3:1; turning the signs makes -0 into 0 and the 5 into -5.
    type("-0,-0,5,-0");
    pressEnter();
    expectAccepted("0,0,-5,0", Winner::B);
}

TEST_F(ScoreDialog, SwitchingTheWinnerFlipsTheGamesWhenTicked) {
    open();
    click("Gewinner_b");
    // With no games entered, choosing a winner gives him the full three games.
    EXPECT_EQ(shownScores(), std::make_pair(0, 3));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(background(), QColor(255, 255, 255));  // nothing to flip yet
    // Typed without Enter, these games are not counted: they would make 1:2, but the score stays
    // 0:3 and the switch turns it to 3:0. The box for flipping is ticked from the start.
    type("-8,-7,0");
    click("Gewinner_a");
    EXPECT_EQ(entry(), QStringLiteral("8,7,-0"));
    EXPECT_EQ(shownScores(), std::make_pair(3, 0));
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(0, 0, 0));
    EXPECT_EQ(background(), QColor(255, 220, 255));
    // The chosen player already has his games: nothing changes.
    click("Gewinner_a");
    EXPECT_EQ(entry(), QStringLiteral("8,7,-0"));
    EXPECT_EQ(background(), QColor(255, 220, 255));
    // Unticked, the switch leaves the games alone.
    click("Chk_Tauschen_EA");
    click("Gewinner_b");
    EXPECT_EQ(entry(), QStringLiteral("8,7,-0"));
    // Only the games depend on the tick; the score follows the chosen winner either way.
    EXPECT_EQ(shownScores(), std::make_pair(0, 3));
    // Clear empties the entry and whitens it; score and winner stay.
    click("Cmd_Clear");
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(background(), QColor(255, 255, 255));
    EXPECT_EQ(shownScores(), std::make_pair(0, 3));
    EXPECT_EQ(chosen(), Winner::B);
}

TEST_F(ScoreDialog, ChangeOfWinnerOpensWithTheStoredResult) {
    // B had won: the stored text is turned to A's side.
    reopen(QStringLiteral("8,7,9"), 12);
    EXPECT_EQ(entry(), QStringLiteral("-8,-7,-9"));
    // The tinted background marks games whose signs the dialog has turned; a stored win of A,
    // further down, opens white.
    EXPECT_EQ(background(), QColor(255, 220, 255));
    EXPECT_EQ(chosen(), Winner::B);
    EXPECT_EQ(shownScores(), std::make_pair(0, 3));
    pressEnter();
    expectAccepted("8,7,9", Winner::B);

    reopen(QStringLiteral("5,-8,9,7"), 7);
    EXPECT_EQ(entry(), QStringLiteral("5,-8,9,7"));
    EXPECT_EQ(background(), QColor(255, 255, 255));
    EXPECT_EQ(chosen(), Winner::A);
    EXPECT_EQ(shownScores(), std::make_pair(3, 1));
    // The operator gives the match to B.
    click("Gewinner_b");
    EXPECT_EQ(entry(), QStringLiteral("-5,8,-9,-7"));
    // The score is swapped from 3:1 to 1:3, so the loser's game is kept rather than reset to 0:3.
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    takeOver();
    // The text equals the one stored for A, because the signs were turned once by the switch and
    // once for storing; only the winner has changed.
    expectAccepted("5,-8,9,7", Winner::B);

    // An empty stored text still is a change of winner.
    reopen(QString(), 12, 4);
    EXPECT_EQ(entry(), QString());
    EXPECT_EQ(chosen(), Winner::B);
    EXPECT_EQ(shownScores(), std::make_pair(0, 4));
}

TEST_F(ScoreDialog, FirstEntryPreselectsNoWinner) {
    // An old winner without an old result is no change of winner.
    ScoreRequest r = request();
    r.oldWinnerNumber = 12;
    open(r);
    EXPECT_EQ(chosen(), std::nullopt);
    EXPECT_EQ(shownScores(), std::make_pair(0, 0));
    EXPECT_EQ(entry(), QString());
}

TEST_F(ScoreDialog, CancelHandsBackNothing) {
    open();
    strike({"8", "7", "9"});
    click("Cmd_Abbruch");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->accepted().has_value());
    EXPECT_TRUE(platform::flags().Ergebnis_Eingabe_aktiv);  // the scanner timers clear it

    open();
    strike({"8", "7", "9"});
    // Closing the window counts as a cancel too: no score comes back and no message appears.
    dialog->close();
    EXPECT_FALSE(dialog->accepted().has_value());
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(ScoreDialog, LosingTheFocusCancelsTheEntry) {
    open();
    strike({"8", "7", "9"});
    expectCancelledByFocusLoss();
    EXPECT_FALSE(dialog->accepted().has_value());
}

TEST_F(ScoreDialog, TheHelpWindowTakesTheFocusWithoutCancelling) {
    QDialog help;
    help.setModal(true);
    int opened = 0;
    // The callback is kept outside the dialog and captures this test's locals by reference, so it
    // has to be removed again before the test ends.
    knockout::setScoreHelp([&](QWidget* over) {
        ++opened;
        EXPECT_EQ(over, dialog.get());
        // The release must already be off before the help window takes the focus, otherwise that
        // loss of focus would cancel the entry.
        EXPECT_EQ(dialog->x_release(), QStringLiteral("NEIN"));
        help.show();
        help.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
    });
    open();
    // The dialog only emits the signal; opening the help is up to whoever connects to it.
    QObject::connect(dialog.get(), &Top48_10er_inp::helpRequested, dialog.get(),
                     [this] { knockout::showScoreHelp(dialog.get()); });
    dialog->activateWindow();
    // The dialog must really be active first, or it would have no focus to lose and the test would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    click("Img_Hilfe");
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages->count(), 0);

    help.hide();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Once the dialog is active again the release is back on, so a later loss of focus cancels as
    // usual.
    EXPECT_EQ(dialog->x_release(), QStringLiteral("JA"));
    knockout::setScoreHelp({});
}

TEST_F(ScoreDialog, AskRunsModallyAndReturnsTheScore) {
    ScoreRequest r = request();
    r.left = 40;
    std::optional<QPoint> at;
    bool flagWhileOpen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Top48_10er_inp*>(
            platform::screens().findForm(QStringLiteral("FORM_ERGEBNISEINGABE")));
        ASSERT_NE(d, nullptr);
        // The position and the flag are read while the dialog is open and checked after the
        // blocking call has returned.
        at = d->frameGeometry().topLeft();
        flagWhileOpen = platform::flags().Ergebnis_Eingabe_aktiv;
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
        QTest::keyClicks(e, QStringLiteral("8,-7,9,5"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    const std::optional<ScoreResult> got = knockout::askKnockoutScore(nullptr, r);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->text, QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(got->winner, Winner::A);
    EXPECT_TRUE(flagWhileOpen);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->x(), 40);

    // The second run is cancelled from its own timer; the call then returns an empty result rather
    // than an empty score.
    QTimer::singleShot(0, [] {
        auto* d = platform::screens().findForm(QStringLiteral("FORM_ERGEBNISEINGABE"));
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Cmd_Abbruch")),
                          Qt::LeftButton);
    });
    EXPECT_FALSE(knockout::askKnockoutScore(nullptr, request()).has_value());
}

// A letter that the tables cannot hold is refused with its reason before the games are read;
// nothing is handed back to the window.
TEST_F(ScoreDialog, ALetterTheTablesCannotHoldIsRefused) {
    for (const auto& c : kUnstorableScoreEntries) {
        open();
        // The score would suit a finished match, so that the letter is what the refusal is about.
        scores(3, 1);
        entryBox()->setFocus();
        keys(entryBox(), u8(c.typed));
        // Drops whatever was said while typing, so that the list below holds only the answer to
        // Enter; a second message about the games would fail the comparison.
        messages->clear();
        pressEnter();
        EXPECT_EQ(messages->texts(), QStringList{unstorableRefusal(c.letter)}) << c.typed;
        EXPECT_TRUE(dialog->isVisible()) << c.typed;
        EXPECT_FALSE(dialog->accepted().has_value()) << c.typed;
    }
}
