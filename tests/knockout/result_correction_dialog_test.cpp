/*
 * Drives the dialog that corrects a match result, with typed keys, keypad clicks and Enter, and
 * checks what it hands back. A result is a comma-separated list of games, positive for the
 * winner's side and negative for the other. ok() holds the cleaned text only after an accepted
 * Enter; a refusal leaves the dialog open with the entry untouched and a message recorded. Most
 * tests open a dialog through the fixture without a modal loop; the one for askResultCorrection
 * acts from a timer inside the modal call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "knockout/common/result_correction_dialog.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/score_dialog_controls.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

using knockout::ErgebnisDialog;

namespace {

using score_dialog::u8;

class Correction : public score_dialog::Fixture<ErgebnisDialog> {
  protected:
    // Calling it again destroys the former dialog and starts with a new one, so a test can run
    // through several cases. Recorded messages are kept across that.
    void open(const char* current = "", int winningGames = 3) {
        dialog = std::make_unique<ErgebnisDialog>(QString::fromLatin1(current), winningGames);
        dialog->show();
    }
    QFrame* marker() { return child<QFrame>("Shape_gelb"); }
    QColor markerColor() { return marker()->palette().color(QPalette::Window); }
    void expectReturned(const char* text) {
        // Stops before the optional is read below, which would be undefined if it were empty.
        ASSERT_TRUE(dialog->ok().has_value());
        EXPECT_EQ(*dialog->ok(), QString::fromLatin1(text));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
    // Refused with the message; the dialog stays open with the entry as typed.
    void expectRefused(const char* text, const char* title, int timeoutMs, const char* typed) {
        // last() needs at least one message. The list is cleared at the end, so the next refusal
        // in the same test cannot pass on this one's message. A timeoutMs of 0 stands for a
        // message without a time limit.
        ASSERT_GE(messages->count(), 1);
        EXPECT_EQ(messages->last().text, u8(text));
        EXPECT_EQ(messages->last().title, QString::fromLatin1(title));
        EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
        EXPECT_EQ(messages->last().timeoutMs, timeoutMs);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->ok().has_value());
        EXPECT_EQ(entry(), QString::fromLatin1(typed));
        messages->clear();
    }
};

}  // namespace

TEST_F(Correction, ControlsCarryTheirNamesAndCaptions) {
    open("  8,-7,9,5 ");
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(dialog->windowTitle(), u8("Eingabe Ergebnis für:"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // The window has a fixed size, so the layout's minimum must fit into it; otherwise controls
    // would be cut off or overlap on a platform with wider fonts.
    EXPECT_LE(dialog->layout()->totalMinimumSize().width(), dialog->width());
    EXPECT_LE(dialog->layout()->totalMinimumSize().height(), dialog->height());
    EXPECT_EQ(child<QLabel>("Lbl_Gewinner")->text(), QStringLiteral("Ergebnis korrigieren !"));
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(entryBox()->maxLength(), 24);
    score_dialog::expectKeypadCaptions(dialog.get(), "ENTER");
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(marker()->toolTip(),
              u8("gelbe Anzeige, daß  die benötigte Anzahl der Sätze eingegeben wurden."));
    score_dialog::expectEntryButtons(dialog.get());
    EXPECT_EQ(dialog->findChildren<QPushButton*>(QStringLiteral("Cmd_input")).size(), 0);
}

TEST_F(Correction, EnterReturnsTheCleanedText) {
    struct Case {
        const char* typed;
        int w;
        const char* returned;
    };
    // Commas at either end are dropped, and a minus directly after a digit starts a new game:
    // "8-7,9,6" becomes "8,-7,9,6". Each text has exactly w positive games; "8,-7,9,-5,-6,4,10"
    // has 8, 9, 4 and 10 for w = 4.
    const Case cases[] = {
        {"8,7,9,", 3, "8,7,9"},      {",8,7,9", 3, "8,7,9"},
        {"8,-7,9,5", 3, "8,-7,9,5"}, {"8-7,9,6", 3, "8,-7,9,6"},
        {"8,7,9,5", 4, "8,7,9,5"},   {"8,-7,9,-5,-6,4,10", 4, "8,-7,9,-5,-6,4,10"},
        {"8,7", 2, "8,7"},
    };
    for (const Case& c : cases) {
        open("", c.w);
        type(c.typed);
        pressEnter();
        expectReturned(c.returned);
    }
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(Correction, TooManyGamesForTheWinnersSide) {
    open();
    // Four positive games where three win the match. The second half has three where two are
    // enough, and the message names the number in force.
    type("8,7,9,5");
    pressEnter();
    expectRefused("3-Satz Gewinneinstellung überschritten !!", "INFO:", 1500, "8,7,9,5");
    open("", 2);
    type("8,7,9");
    pressEnter();
    expectRefused("2-Satz Gewinneinstellung überschritten !!", "INFO:", 1500, "8,7,9");
}

TEST_F(Correction, TheEnteredTextMustBeAFinishedMatch) {
    // Right 5, right 6, right 7: the third key warns and turns the marker red.
    open();
    strike({"-5", "-6"});
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(messages->count(), 0);
    strike({"-7"});
    EXPECT_EQ(entry(), QStringLiteral("-5,-6,-7"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, u8("Letzter Satz muß immer Positiv sein !"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Eingabe-Fehler:"));
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(markerColor(), QColor(255, 0, 0));
    // Cleared so that the refusal checked next must come from ENTER and not from the third key.
    messages->clear();
    // Such a text is no result of the match and is not handed back.
    QTest::mouseClick(key("ENTER"), Qt::LeftButton);
    expectRefused("Letzter Satz muß immer Positiv sein !", "Eingabe-Fehler:", 0, "-5,-6,-7");

    open();
    // The winner's three games are in, but a lost one follows. The match would have ended with the
    // 5, so the last game is what the message objects to.
    type("8,7,5,-9");
    pressEnter();
    expectRefused("Letzter Satz muß immer Positiv sein !", "Eingabe-Fehler:", 0, "8,7,5,-9");

    // Each has fewer than three positive games: one, none, none and two. The entry is expected
    // back as typed, so "8-7" does not turn into "8,-7" when it is refused.
    for (const char* typed : {"8-7", "", ",", "8,-7,9"}) {
        open();
        type(typed);
        pressEnter();
        expectRefused("Zu wenig Sätze eingegeben !", "INFO:", 1500, typed);
    }
}

TEST_F(Correction, YellowMarkerWhenTheWinnersGamesAreIn) {
    open();
    // Only the winner's games count: after 8, -7, 9 there are two, and the 5 brings the third that
    // lights the marker.
    strike({"8", "-7", "9"});
    EXPECT_FALSE(marker()->isVisible());
    strike({"5"});
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9,5"));
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(markerColor(), QColor(255, 255, 0));
    EXPECT_EQ(messages->count(), 0);
    QTest::mouseClick(child<QPushButton>("Cmd_Clear"), Qt::LeftButton);
    EXPECT_EQ(entry(), QString());
    EXPECT_FALSE(marker()->isVisible());
}

TEST_F(Correction, KeysOfTheKeypad) {
    struct Case {
        std::initializer_list<const char*> keys;
        const char* entry;
    };
    // A 1 may be the start of 10 or 12, so no comma is set after it until a signed key or a typed
    // comma ends the game. Other digits close their game at once, which is why "8" and "-" give
    // "8,-", and a comma typed after the 8 is not doubled.
    const Case cases[] = {
        {{"1", "-0"}, "1,-0"},  // after a 1 a right-clicked 0 starts a game
        {{"1", "0"}, "10"},     // a left-clicked one forms 10
        {{"1", "-1"}, "1,-1"},
        {{"1", "2"}, "12"},
        {{"8", "-"}, "8,-"},
        {{"8", "-", "7"}, "8,-7"},
        {{"8", ",", "1", ",", "9"}, "8,1,9"},
    };
    for (const Case& c : cases) {
        open();
        strike(c.keys);
        EXPECT_EQ(entry(), QString::fromLatin1(c.entry));
    }
}

TEST_F(Correction, PointsSemicolonsAndColonsCannotBeTyped) {
    open();
    // The three characters are swallowed without a replacement, so 8, 7, 9 and 5 run together;
    // only the comma separates.
    type("8.7;9:5,6");
    EXPECT_EQ(entry(), QStringLiteral("8795,6"));
}

TEST_F(Correction, EscapeAndCancelHandBackNothing) {
    // The text is a complete result that Enter would accept, so an empty ok() is due to the
    // cancelling alone.
    open("8,7,9");
    QTest::keyClick(entryBox(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->ok().has_value());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());

    open("8,7,9");
    QTest::mouseClick(child<QPushButton>("Cmd_Abbruch"), Qt::LeftButton);
    EXPECT_FALSE(dialog->ok().has_value());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(Correction, HelpBesideThePointer) {
    open();
    QTest::mouseClick(child<QToolButton>("Img_Hilfe"), Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().kind, platform::Message::Kind::Notice);
    EXPECT_EQ(messages->last().text,
              u8("Linke  Mousetaste   ergibt  'positiven Satz' (ohne Vorzeichen)\n"
                 "Rechte Mousetaste ergibt 'negativen Satz' (minus Vorzeichen)\n"
                 "(z.B.:  8,-6,-9,10,7) Kommas werden autom. gesetzt, außer bei 1) \n\n"
                 "Spätere Ergebniskorrektur = DblClick auf Ergebnis im KO_Feld."));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Correction, AskRunsModally) {
    // The modal call below blocks until the dialog closes, so the input has to be scheduled
    // beforehand; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<ErgebnisDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("Ergebnis"));
        // End puts the cursor behind the existing text and drops any selection, so ",5" is
        // appended. That gives the third won game, without which Enter would be refused.
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, QStringLiteral(",5"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    EXPECT_EQ(knockout::askResultCorrection(nullptr, QStringLiteral("8,-7,9"), 3),
              std::optional<QString>(QStringLiteral("8,-7,9,5")));

    QTimer::singleShot(0, [] {
        auto* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("Ergebnis")), Qt::Key_Escape);
    });
    EXPECT_EQ(knockout::askResultCorrection(nullptr, QStringLiteral("8,-7,9"), 3), std::nullopt);
}

// A letter that the tables cannot hold is refused with its reason; nothing is handed back.
TEST_F(Correction, ALetterTheTablesCannotHoldIsRefused) {
    for (const auto& c : kUnstorableScoreEntries) {
        open();
        entryBox()->setFocus();
        keys(entryBox(), u8(c.typed));
        // Drops whatever the typing itself may have raised, so the comparison below sees only the
        // answer to Enter: one message, naming the letter.
        messages->clear();
        pressEnter();
        EXPECT_EQ(messages->texts(), QStringList{unstorableRefusal(c.letter)}) << c.typed;
        EXPECT_TRUE(dialog->isVisible()) << c.typed;
        EXPECT_FALSE(dialog->ok().has_value()) << c.typed;
    }
}
