/*
 * Drives the score entry dialog through its widgets and checks what reaches the game table, the
 * message boxes and the disk. An entry is a comma list of the losing side's points: a plain number
 * is a game won by player A, one with a minus a game won by player B. Tests open the dialog on a
 * table row, fill the entry and the two score fields, take them over by button or Enter, then
 * compare the row in memory or the saved file. Dialog and test share one table object, so that
 * table must outlive the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "game_table_fixture.h"
#include "groupstage/exact_score_dialog.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/folder_snapshot.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/score_dialog_controls.h"
#include "support/temp_folder.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

using groupstage::SaetzeInp10er;
using platform::Answer;

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A group with one game between players 1 and 2 (row 0) and the dialog on it.
class ExactEntry : public score_dialog::Fixture<SaetzeInp10er> {
  protected:
    void open(int winningGames = 3, bool clickBall = false) {
        dialog = std::make_unique<SaetzeInp10er>(group.table(), 0, winningGames, clickBall);
        dialog->show();
    }
    void type(const QString& text) { child<QLineEdit>("Ergebnis")->setText(text); }
    void fields(int a, int b) {
        child<QSpinBox>("Spi1_Satz")->setValue(a);
        child<QSpinBox>("Spi2_Satz")->setValue(b);
    }
    void takeOver() { QTest::mouseClick(child<QPushButton>("Cmd_input"), Qt::LeftButton); }
    QStringList storedGames() {
        QStringList out;
        for (int k = 1; k <= 9; ++k) out << group.table().text(0, QStringLiteral("satz_%1").arg(k));
        return out;
    }
    // Reads the file afresh into a second table object, so a change that was made but not saved
    // shows up as a difference from storedGames().
    QStringList reloadedGames() {
        const store::Table t = store::Table::load(group.table().path());
        QStringList out;
        for (int k = 1; k <= 9; ++k) out << t.text(0, QStringLiteral("satz_%1").arg(k));
        return out;
    }
    // The match score packed into one number, games of A times ten plus games of B: 3:1 is 31 and
    // 0:3 is 3. A row without a result gives 0.
    long long saetze() { return group.table().intOr0(0, u"SÄTZE"); }
    // Builds the expected row: A's points, then B's, each two characters wide and padded on the
    // left, so 11:8 is "11 8" and 7:11 is " 711". Games not played are four blanks up to the ninth
    // field, and games({}) is a row with none.
    static QStringList games(std::initializer_list<const char*> played) {
        QStringList out;
        for (const char* g : played) out << QString::fromLatin1(g);
        while (out.size() < 9) out << QStringLiteral("    ");
        return out;
    }

    void SetUp() override {
        // The flags belong to the whole program, and an opened dialog sets one of them. Without
        // the reset a test would inherit the state left by the one before.
        platform::flags() = platform::ProgramFlags{};
        group.open(1, 2);
        group.save();
    }

    // The dialog goes before the game table it works on.
    ~ExactEntry() override { dialog.reset(); }

    // Declared before group, which is built from it. Destruction runs the other way, so the table
    // goes before its folder.
    TempFolder tmp;
    FixtureGroup group{tmp, QStringLiteral("J15")};
};

}  // namespace

TEST_F(ExactEntry, ControlsCarryTheirNamesCaptionsAndTooltips) {
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form_Ergebniseingabe"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("genaue Satz Eingabe"));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // The lookup gets the name in capitals although the object name is mixed case, and must still
    // return this very dialog.
    EXPECT_EQ(platform::screens().findForm(QStringLiteral("FORM_ERGEBNISEINGABE")), dialog.get());
    EXPECT_TRUE(platform::flags().Ergebnis_Eingabe_aktiv);

    score_dialog::expectGameEntryControls(dialog.get());
    EXPECT_EQ(child<QLineEdit>("Txt_Spiel")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>("Spieler_a")->text(), FixtureGroup::name(1).leftJustified(20));
    EXPECT_EQ(child<QLineEdit>("Spieler_b")->text(), FixtureGroup::name(2).leftJustified(20));
}

TEST_F(ExactEntry, KeypadGamesForAWriteTheWholeResult) {
    open();
    // No comma is struck here; a key that starts a new game puts it in.
    strike({"8", "-7", "9", "5"});
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(shownScores(), std::make_pair(3, 1));
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(255, 0, 0));

    takeOver();
    EXPECT_TRUE(dialog->written());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    const QStringList expected = games({"11 8", " 711", "11 9", "11 5"});
    EXPECT_EQ(storedGames(), expected);
    EXPECT_EQ(reloadedGames(), expected);  // saved, not only changed in memory
    EXPECT_EQ(saetze(), 31);
    EXPECT_EQ(group.table().integer(0, "satz_a"), 3);
    EXPECT_EQ(group.table().integer(0, "satz_b"), 1);
    EXPECT_EQ(group.table().integer(0, "punkt_a"), 1);
    EXPECT_EQ(group.table().integer(0, "punkt_b"), 0);
    EXPECT_EQ(group.table().integer(0, "satz_diff"), 2);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(ExactEntry, RightClicksMakeBTheWinner) {
    open();
    strike({"-5", "-6", "-8"});
    EXPECT_EQ(entry(), QStringLiteral("-5,-6,-8"));
    EXPECT_TRUE(child<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(shownScores(), std::make_pair(0, 3));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(0, 0, 0));
    // A mouse click on the other player flips the signs of the entry. Here the dialog picks the
    // winner from those signs, and a flip would undo what was entered.
    EXPECT_EQ(entry(), QStringLiteral("-5,-6,-8"));  // the detection does not mirror

    takeOver();
    EXPECT_EQ(saetze(), 3);
    EXPECT_EQ(group.table().integer(0, "punkt_a"), 0);
    EXPECT_EQ(group.table().integer(0, "punkt_b"), 1);
    EXPECT_EQ(group.table().integer(0, "satz_diff"), -3);
    EXPECT_EQ(storedGames(), games({" 511", " 611", " 811"}));
}

TEST_F(ExactEntry, KeysForOneTwoDigitGameAndTheCommaAndMinusKeys) {
    open();
    // Two strikes of 1 join to 11, whereas 9 and 5 in the keypad test above stay two games. A
    // third 1 starts a new game.
    strike({"1", "1"});
    EXPECT_EQ(entry(), QStringLiteral("11"));
    strike({"1", ",", "8"});
    EXPECT_EQ(entry(), QStringLiteral("11,1,8"));
    strike({"-1"});
    EXPECT_EQ(entry(), QStringLiteral("11,1,8,-1"));
    // The minus key leaves the entry alone and only brings up a hint, since a game for B is
    // entered with the right mouse button.
    QTest::mouseClick(key("-"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("11,1,8,-1"));
    EXPECT_TRUE(child<QFrame>("Info_Minus")->isVisible());
    bool textFound = false;
    for (QLabel* l : child<QFrame>("Info_Minus")->findChildren<QLabel*>()) {
        textFound |= l->text() == u8("Minus-Taste nicht benötigt ! Bitte statt dessen "
                                     "Rechte-Maus-Taste benutzen.");
    }
    EXPECT_TRUE(textFound);
    QTest::mouseClick(child<QPushButton>("Cmd_Schiessen"), Qt::LeftButton);
    EXPECT_FALSE(child<QFrame>("Info_Minus")->isVisible());
    EXPECT_EQ(child<QPushButton>("Cmd_Schiessen")->text(), QStringLiteral("Schiessen"));
}

TEST_F(ExactEntry, RefusedEntriesNameTheirReasonAndWriteNothing) {
    struct Case {
        int n;
        bool to15;
        int a, b;
        const char* typed;
        const char* reason;
    };
    // The winner must have won the last game, so 8,9,5,-7 fails for A although it counts 3:1, and
    // its mirror image fails for B. 8,-7,9 has three games where 3:1 needs four. 8,-7,-9,5 has
    // four but counts 2:2. Scores of 2:1 and 4:0 cannot end a match to three winning games. The
    // last case enters nothing at 0:0 in a match to two winning games.
    const Case cases[] = {
        {3, false, 3, 1, "8,9,5,-7", " Spieler A  hat gewonnen. Letzter Satz muß positiv sein !"},
        {3, false, 1, 3, "-8,-9,-5,7",
         " Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !"},
        {3, false, 3, 1, "8,-7,9", "Zu wenig Sätze eingegeben !"},
        {3, false, 3, 1, "8,-7,-9,5", " Eingabe würde 2:2  in Sätzen bedeuten."},
        // Score fields overwritten to no finished match under three winning games.
        {3, false, 2, 1, "8,-7,9", " Ergebnis 2:1  ist bei 3 Gewinnsätzen nicht möglich !"},
        {3, false, 4, 0, "1,2,3,4", " Ergebnis 4:0  ist bei 3 Gewinnsätzen nicht möglich !"},
        {2, true, 0, 0, "", "Zu wenig Sätze eingegeben !"},
    };
    group.table().setInteger(0, "spiel", 123);
    for (const Case& c : cases) {
        // The cases can share one row, because a refused entry must leave it untouched.
        open(c.n, c.to15);
        fields(c.a, c.b);
        type(QString::fromLatin1(c.typed));
        messages->clear();
        takeOver();
        ASSERT_EQ(messages->count(), 1) << c.typed;
        EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG"));
        EXPECT_EQ(messages->last().text,
                  QStringLiteral("Spiel: 123   ") + FixtureGroup::name(1).leftJustified(20) +
                      QStringLiteral(" - ") + FixtureGroup::name(2).leftJustified(20) +
                      u8("\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n") + u8(c.reason))
            << c.typed;
        EXPECT_TRUE(dialog->isVisible()) << c.typed;
        EXPECT_FALSE(dialog->written()) << c.typed;
        EXPECT_EQ(saetze(), 0) << c.typed;
        EXPECT_EQ(storedGames(), games({})) << c.typed;
    }
}

TEST_F(ExactEntry, GamesThatNoFieldCanHoldStopTheTakeOver) {
    struct Case {
        int n;
        bool to15;
        const char* typed;
        const char* start;
    };
    // The limit follows from the winner's points. To 15, a game ends at 15:14 at the latest, so 14
    // is the most a loser can have. To 11, the winner needs two points more once the loser has
    // ten, and each side has two characters in the field: 99:97 fits, while 98 would need 100:98.
    // The minus sign gives the same limits for B.
    const Case cases[] = {
        {3, true, "8,15,9", "Eingabe Satz max = 14  (wegen 15:14"},
        {3, true, "8,-15,9", "Eingabe Satz max = -14  (wegen 14:15"},
        {3, false, "8,98,9", "Eingabe Satz max = 97  (wegen 99:97"},
        {3, false, "-98,-8,-9", "Eingabe Satz max = -97  (wegen 97:99"},
    };
    for (const Case& c : cases) {
        open(c.n, c.to15);
        type(QString::fromLatin1(c.typed));
        messages->clear();
        dialog->enterPressed();
        ASSERT_EQ(messages->count(), 1) << c.typed;
        EXPECT_EQ(messages->last().title, QStringLiteral("Eingabe Fehlerhaft !"));
        EXPECT_EQ(messages->last().icon, platform::Icon::Question);
        EXPECT_TRUE(messages->last().text.startsWith(QString::fromLatin1(c.start)))
            << messages->last().text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(saetze(), 0);
        EXPECT_EQ(storedGames(), games({}));
    }
}

TEST_F(ExactEntry, AcceptedEntriesAfterCleaning) {
    struct Case {
        int n;
        bool to15;
        int a, b;  // -1: the fields as the winner detection leaves them
        const char* typed;
        const char* cleaned;
        QStringList stored;
        int saetze;
    };
    // Dots become commas, a minus without a comma before it gets one, and games after the deciding
    // one are cut, so 8,7,9,5 at 3:0 keeps three. -0 must stay apart from 0, as it is a game B won
    // 11:0. To 11 the winner has at least two points more than the loser, so 12 is stored as
    // 14:12; to 15 the cap holds, and 13 and 14 both give 15. A match of 5:4 fills all nine
    // fields.
    const Case cases[] = {
        {3, false, 3, 0, "8,7,9,5", "8,7,9", games({"11 8", "11 7", "11 9"}), 30},
        {3, false, 3, 1, "8.-7.9.5", "8,-7,9,5", games({"11 8", " 711", "11 9", "11 5"}), 31},
        {3, false, 3, 1, "8-7,9,5", "8,-7,9,5", games({"11 8", " 711", "11 9", "11 5"}), 31},
        {3, false, -1, -1, "0,-0,0,0", "0,-0,0,0", games({"11 0", " 011", "11 0", "11 0"}), 31},
        {2, true, -1, -1, "8,-13,9", "8,-13,9", games({"15 8", "1315", "15 9"}), 21},
        {2, true, -1, -1, "-0,-14", "-0,-14", games({" 015", "1415"}), 2},
        {5, false, -1, -1, "1,-2,3,-4,5,-6,7,-8,12", "1,-2,3,-4,5,-6,7,-8,12",
         games({"11 1", " 211", "11 3", " 411", "11 5", " 611", "11 7", " 811", "1412"}), 54},
    };
    for (const Case& c : cases) {
        // Empties the row first, since the case before stored its result there and a new dialog
        // shows what its row holds.
        groupstage::writeMatchScore(group.table(), 0, {});
        groupstage::writeGames(group.table(), 0, {});
        messages->clear();
        open(c.n, c.to15);
        type(QString::fromLatin1(c.typed));
        // Set after the entry, so the given score replaces whatever the dialog worked out from it.
        // Both numbers are given or neither is, so testing a is enough.
        if (c.a >= 0) fields(c.a, c.b);
        if (c.a >= 0) {
            takeOver();
        } else {
            dialog->enterPressed();
        }
        EXPECT_EQ(messages->count(), 0) << c.typed;
        // The closed dialog object exists until the next open(), so its cleaned text can still be
        // read.
        EXPECT_EQ(entry(), QString::fromLatin1(c.cleaned)) << c.typed;
        EXPECT_TRUE(dialog->written()) << c.typed;
        EXPECT_EQ(storedGames(), c.stored) << c.typed;
        EXPECT_EQ(saetze(), c.saetze) << c.typed;
    }
}

TEST_F(ExactEntry, ChangingTheWinnerMirrorsTheEntryWhenTicked) {
    open();
    type(QStringLiteral("8,-7,9,5"));
    fields(3, 1);
    // A click on the other player swaps the score fields and, with the box ticked, the sign of
    // each game: 3:1 with 8,-7,9,5 becomes 1:3 with -8,7,-9,-5.
    QTest::mouseClick(child<QRadioButton>("Option2"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("-8,7,-9,-5"));
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    EXPECT_EQ(child<QLineEdit>("Ergebnis")->palette().color(QPalette::Base), QColor(255, 220, 255));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));

    QTest::mouseClick(child<QRadioButton>("Option1"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(shownScores(), std::make_pair(3, 1));
    EXPECT_EQ(child<QLineEdit>("Ergebnis")->palette().color(QPalette::Base), QColor(255, 255, 255));

    // Without the tick only the winner and the score change. The text keeps its signs and then no
    // longer matches the score shown.
    child<QCheckBox>("Chk_Tauschen_EA")->setChecked(false);
    QTest::mouseClick(child<QRadioButton>("Option2"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(0, 0, 0));
}

TEST_F(ExactEntry, EmptyEntryClosesOrOffersTheResetToNil) {
    open();
    // A row without a result has nothing to reset, so the empty entry closes the dialog without a
    // question and without a write.
    takeOver();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->written());
    EXPECT_EQ(messages->count(), 0);

    group.game(3, 4, QStringLiteral("8,-7,9,5"));  // row 1
    group.save();
    const auto openRow1 = [this] {
        dialog = std::make_unique<SaetzeInp10er>(group.table(), 1, 3, false);
        dialog->show();
    };
    openRow1();
    child<QLineEdit>("Ergebnis")->clear();
    // The answer is laid down before the click, because the question comes up and is answered
    // within it.
    messages->script(Answer::No);
    takeOver();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              u8("Ergebniseintrag von:  3:1\n\n   auf  0:0  zurücksetzen ?"));
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(messages->last().icon, platform::Icon::Question);
    EXPECT_EQ(messages->last().buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(group.table().intOr0(1, u"SÄTZE"), 31);

    messages->script(Answer::Yes);
    takeOver();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->written());
    const store::Table t = store::Table::load(group.table().path());
    for (const char* f : {"SÄTZE", "satz_a", "satz_b", "punkt_a", "punkt_b", "satz_diff"}) {
        EXPECT_EQ(t.integer(1, QString::fromUtf8(f)), 0) << f;
    }
    // The score fields go to 0, but the game fields become blank, the same state as a game that
    // was not played.
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(t.isBlank(1, QStringLiteral("satz_%1").arg(k)));

    // A result typed as a match score only: the empty entry just closes.
    group.score(5, 6, 3, 0);  // row 2
    // With no single games stored the entry is empty from the start. Taking that over must not be
    // read as a wish to delete the result, so 30 stays.
    dialog = std::make_unique<SaetzeInp10er>(group.table(), 2, 3, false);
    dialog->show();
    messages->clear();
    takeOver();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(group.table().intOr0(2, u"SÄTZE"), 30);
}

TEST_F(ExactEntry, ReopeningAStoredGameShowsItsEntry) {
    group.game(1, 2, QStringLiteral("8,-7,9,5"));    // row 1
    group.game(3, 4, QStringLiteral("-8,7,-9,-5"));  // row 2, 1:3
    // The dialog is not shown here: entry, score and winner have to be ready once the constructor
    // returns.
    dialog = std::make_unique<SaetzeInp10er>(group.table(), 1, 3, false);
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(shownScores(), std::make_pair(3, 1));
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());

    dialog = std::make_unique<SaetzeInp10er>(group.table(), 2, 3, false);
    // The signs are worked back from the stored points: " 811" has B ahead and gives -8, "11 7"
    // has A ahead and gives 7.
    EXPECT_EQ(entry(), QStringLiteral("-8,7,-9,-5"));
    EXPECT_EQ(shownScores(), std::make_pair(1, 3));
    EXPECT_TRUE(child<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(frame("Shape2_Spieler"), QColor(255, 0, 0));
    EXPECT_EQ(frame("Shape1_Spieler"), QColor(0, 0, 0));
}

// The games are typed first: the dialog opens with the focus in the entry, on a new game and
// on one with a stored result alike.
TEST_F(ExactEntry, OpensWithTheFocusInTheEntry) {
    open();
    score_dialog::expectKeysLandInTheEntry(dialog.get(), "8,-7,9,5");
    group.game(3, 4, QStringLiteral("-8,7,-9,-5"));  // row 1
    dialog = std::make_unique<SaetzeInp10er>(group.table(), 1, 3, false);
    dialog->show();
    score_dialog::expectKeysLandInTheEntry(dialog.get(), "5,5,5");
}

TEST_F(ExactEntry, TheEnterKeyTakesTheEntryOver) {
    open();
    strike({"8", "-7", "9", "5"});
    QTest::mouseClick(key("E N T E R"), Qt::LeftButton);
    EXPECT_TRUE(dialog->written());
    EXPECT_EQ(saetze(), 31);
}

TEST_F(ExactEntry, AFailedSaveLeavesTheRowAsItWas) {
    open();
    // The folder does not exist, so writing fails. The dialog uses this same table object, so a
    // path changed after opening still takes effect.
    group.table().setPath(tmp.file(QStringLiteral("kein/Ordner/J15.dbf")));
    strike({"8", "-7", "9", "5"});
    takeOver();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->written());
    // The row in memory must be as before too, or a later save of the table would carry a result
    // that was reported as failed.
    EXPECT_EQ(saetze(), 0);
    EXPECT_EQ(storedGames(), games({}));
}

TEST_F(ExactEntry, LosingTheFocusCancelsTheEntry) {
    open();
    // A complete 3:1 entry, so a 0 afterwards means it was dropped and not refused as unfinished.
    strike({"8", "-7", "9", "5"});
    expectCancelledByFocusLoss();
    EXPECT_EQ(saetze(), 0);
}

TEST_F(ExactEntry, TheHelpWindowTakesTheFocusWithoutCancelling) {
    open();
    dialog->activateWindow();
    // A window that is not active cannot lose the focus, so the test waits for it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // The screen opens its help as a modal window of its own over the dialog.
    QDialog help;
    help.setModal(true);
    // help is the context object, so the connection ends with it. The dialog lives on until the
    // fixture is destroyed, and the lambda refers to a local that is gone by then.
    QObject::connect(dialog.get(), &SaetzeInp10er::helpRequested, &help, [&] {
        // The value is already "NEIN" when the signal arrives, before the help window takes the
        // focus, and the change of focus that follows does not cancel the entry.
        EXPECT_EQ(dialog->x_release(), QStringLiteral("NEIN"));
        help.show();
        help.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
    });
    QTest::mouseClick(child<QToolButton>("Img_Hilfe"), Qt::LeftButton);
    // Lets pending focus events arrive, so a late cancel would show in the checks below.
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages->count(), 0);

    help.hide();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(dialog->x_release(), QStringLiteral("JA"));
}

// A letter that the tables cannot hold, typed into the entry, is refused with its reason before
// the games are read; the dialog stays open and the game table as it was.
TEST_F(ExactEntry, ALetterTheTablesCannotHoldIsRefusedAndWritesNothing) {
    for (const auto& c : kUnstorableScoreEntries) {
        open();
        fields(3, 1);
        auto* entry = child<QLineEdit>("Ergebnis");
        entry->clear();
        keys(entry, u8(c.typed));
        // Taken after the dialog has opened and before Return, so a difference can only come from
        // the take-over.
        const auto before = folderSnapshot(tmp.path());
        messages->clear();
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList{unstorableRefusal(c.letter)}) << c.typed;
        EXPECT_TRUE(dialog->isVisible()) << c.typed;
        EXPECT_FALSE(dialog->written()) << c.typed;
        EXPECT_EQ(saetze(), 0) << c.typed;
        EXPECT_EQ(folderSnapshot(tmp.path()), before) << c.typed;
    }
}
