/*
 * Drives the dialog for reordering rounds through its real widgets. Choosing a size loads the
 * rounds of the selected system file, moving an entry updates the display and sets
 * runde_geaendert, and saving writes the order and clears the chosen size. The tests then read the
 * file through readRoundOrder, so the widgets and the stored order are checked against each other.
 * Questions and notices go to ScopedMessages, which has to exist and hold its scripted answer
 * before the action that asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "groups/round_order.h"
#include "groups/round_order_dialog.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "tournament_folder.h"

using groups::RundeNeu;
using platform::Answer;

namespace {

// The dialog reports the same file in its own spelling, G_2_20er.SYS, so tests must not compare
// sys_filename with this constant.
const QString kNormal = QStringLiteral("G_2_20ER.SYS");

template <class T>
T* child(QWidget& w, const char* name) {
    return namedChild<T>(&w, name);
}

// Leaves the leading blanks in place, because the padding of numbers is part of what the tests
// compare.
QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// A double click on the size, as the operator chooses it.
void doubleClickSize(RundeNeu& d, int seats) {
    auto* sizes = child<QListWidget>(d, "List_System");
    // value(0) yields a null pointer when the size is not in the list, so a wrong number ends in a
    // failed check instead of a crash.
    QListWidgetItem* item = sizes->findItems(QString::number(seats), Qt::MatchExactly).value(0);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(item, nullptr);
    emit sizes->itemDoubleClicked(item);
}

// Moves entry `from` of the order list to position `to`, as a drag does.
void moveRound(RundeNeu& d, int from, int to) {
    auto* rounds = child<QListWidget>(d, "List_Runde");
    // takeItem hands the entry over to the caller and insertItem gives it back to the list.
    // Position `to` therefore counts in the list without the entry: moving 2 to 0 turns 1, 2, 3
    // into 3, 1, 2.
    QListWidgetItem* item = rounds->takeItem(from);
    ASSERT_NE(item, nullptr);
    rounds->insertItem(to, item);
}

}  // namespace

TEST(RoundOrderDialog, OpensOnTheFileItWasGiven) {
    TournamentFolder f;
    RundeNeu normal(f.folder(), kNormal);
    EXPECT_EQ(normal.objectName(), QStringLiteral("runde_neu"));
    EXPECT_EQ(normal.windowTitle(), QStringLiteral("Die Reihenfolge der Runden ändern !"));
    EXPECT_TRUE(normal.isModal());
    EXPECT_TRUE(child<QRadioButton>(normal, "Opt_G_2_20er")->isChecked());
    EXPECT_EQ(normal.sys_filename, QStringLiteral("G_2_20er.SYS"));
    EXPECT_EQ(items(child<QListWidget>(normal, "List_System")),
              QStringList({"4", "6", "8", "10", "12", "14", "16", "18", "20"}));
    EXPECT_EQ(child<QPushButton>(normal, "Cmd_Speichern")->toolTip(),
              QStringLiteral("Geänderte Reihenfolge speichern."));
    EXPECT_EQ(child<QPushButton>(normal, "Cmd_Beenden")->text(), QStringLiteral("Beenden"));
    // No rounds are listed until a size has been chosen.
    EXPECT_TRUE(child<QListWidget>(normal, "List_Runde")->count() == 0);

    RundeNeu extra(f.folder(), QStringLiteral("EXT_2_20.SYS"));
    EXPECT_TRUE(child<QRadioButton>(extra, "Opt_Ext_2_20")->isChecked());
    EXPECT_EQ(extra.sys_filename, QStringLiteral("Ext_2_20.sys"));
}

TEST(RoundOrderDialog, DraggingARoundToTheTopAndStoringIt) {
    TournamentFolder f;
    RundeNeu d(f.folder(), kNormal);
    d.show();
    doubleClickSize(d, 4);
    auto* rounds = child<QListWidget>(d, "List_Runde");
    auto* display = child<QListWidget>(d, "List_Spielfolge");
    EXPECT_EQ(items(rounds), QStringList({" 1", " 2", " 3"}));
    EXPECT_EQ(child<QLabel>(d, "Lbl_Sys")->text(), QStringLiteral(" 4er System"));
    // The chosen size is kept as text padded to two places; an empty text means that no size is
    // open for saving.
    EXPECT_EQ(d.sys_runde_neu, QStringLiteral(" 4"));

    moveRound(d, 2, 0);
    EXPECT_EQ(items(rounds), QStringList({" 3", " 1", " 2"}));
    // Four players have two games a round, so each round takes three lines and the fourth line is
    // already the next header. Rounds keep their own numbers when they move.
    EXPECT_EQ(items(display).mid(0, 4),
              QStringList({" 3.Runde", "   1 - 2", "   3 - 4", " 1.Runde"}));
    EXPECT_EQ(display->currentRow(), 0);  // the moved round's header line
    EXPECT_TRUE(d.runde_geaendert);

    child<QPushButton>(d, "Cmd_Speichern")->click();
    EXPECT_EQ(groups::readRoundOrder(f.folder(), kNormal, 4), (std::vector<int>{3, 1, 2}));
    // Saving also closes the size. That is why the drags further down find nothing to store.
    EXPECT_TRUE(d.sys_runde_neu.isEmpty());
    EXPECT_FALSE(d.runde_geaendert);

    // Further drags are shown but not stored until the size is chosen again.
    const QByteArray stored = readFile(f.file(kNormal));
    moveRound(d, 2, 0);
    child<QPushButton>(d, "Cmd_Speichern")->click();
    EXPECT_EQ(readFile(f.file(kNormal)), stored);

    doubleClickSize(d, 4);
    // The unsaved drag had put the list at 2, 3, 1. Choosing the size again reads the file, so the
    // stored 3, 1, 2 returns.
    EXPECT_EQ(items(rounds), QStringList({" 3", " 1", " 2"}));
    EXPECT_EQ(items(display).first(), QStringLiteral(" 3.Runde"));
}

// Runs the same steps once for each answer: both let the dialog go on to the new size, and only
// Yes writes the old one.
TEST(RoundOrderDialog, UnstoredChangesBringTheSaveQuestion) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        TournamentFolder f;
        RundeNeu d(f.folder(), kNormal);
        d.show();
        doubleClickSize(d, 6);
        // Selecting an entry without moving it counts as a change.
        child<QListWidget>(d, "List_Runde")->setCurrentRow(2);
        EXPECT_TRUE(d.runde_geaendert);
        // Six players have five rounds, so this brings the last one to the front: 5, 1, 2, 3, 4.
        moveRound(d, 4, 0);
        platform::ScopedMessages messages;
        // The answer must be waiting before the next size is chosen, because the question comes up
        // during that double click.
        messages->script(answer);
        doubleClickSize(d, 8);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text,
                  QStringLiteral(" 6er-System\nin  \"G_2_20er.SYS  speichern ?\n\n"
                                 "(Keine Änderungen im normalen System.\n"
                                 "Speichern erfolgt in separater Zeile !)"));
        EXPECT_EQ(messages->last().title, QStringLiteral("Speichern ?"));
        EXPECT_EQ(messages->last().buttons, platform::Buttons::YesNo);
        EXPECT_EQ(messages->last().icon, platform::Icon::Question);
        // Size 6 is read although the dialog already shows size 8: the question concerns the size
        // being left.
        EXPECT_EQ(groups::readRoundOrder(f.folder(), kNormal, 6),
                  answer == Answer::Yes ? (std::vector<int>{5, 1, 2, 3, 4})
                                        : (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(d.sys_runde_neu, QStringLiteral(" 8"));
        EXPECT_FALSE(d.runde_geaendert);

        // Leaving without a change asks nothing.
        child<QPushButton>(d, "Cmd_Beenden")->click();
        // The count is still the one from the earlier question.
        EXPECT_EQ(messages->count(), 1);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(RoundOrderDialog, LeavingAndSwitchingFilesAskFirst) {
    TournamentFolder f;
    RundeNeu d(f.folder(), kNormal);
    // open() returns at once, whereas exec() would hold the test in an event loop of its own.
    d.open();
    doubleClickSize(d, 4);
    moveRound(d, 1, 0);
    {
        // The inner block ends this recorder before the next one starts, so each counts its own
        // messages from zero.
        platform::ScopedMessages messages;
        messages->script(Answer::Yes);
        child<QRadioButton>(d, "Opt_Ext_2_20")->click();
        EXPECT_EQ(messages->count(), 1);
        // After Yes the order goes to the file being left, and only the switch itself carries on:
        // the new file starts without a size and without rounds.
        EXPECT_EQ(d.sys_filename, QStringLiteral("Ext_2_20.sys"));
        EXPECT_EQ(child<QListWidget>(d, "List_Runde")->count(), 0);
        EXPECT_TRUE(d.sys_runde_neu.isEmpty());
    }
    EXPECT_EQ(groups::readRoundOrder(f.folder(), kNormal, 4), (std::vector<int>{2, 1, 3}));

    // The same steps on the extra file, this time left by the keyboard.
    doubleClickSize(d, 4);
    moveRound(d, 1, 0);
    platform::ScopedMessages messages;
    messages->script(Answer::Yes);
    // Escape has to pass through the same question as the other ways out; otherwise the changed
    // order would be lost without a word.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(messages->count(), 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(groups::readRoundOrder(f.folder(), QStringLiteral("EXT_2_20.SYS"), 4),
              (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(groups::readRoundOrder(f.folder(), kNormal, 4), (std::vector<int>{2, 1, 3}));
}

TEST(RoundOrderDialog, AMissingExtraFileIsReported) {
    TournamentFolder f;
    // Removed before the dialog is built. It still opens, as it starts on the normal file.
    QFile::remove(f.file(QStringLiteral("EXT_2_20.SYS")));
    RundeNeu d(f.folder(), kNormal);
    d.show();
    // Puts three rounds on the screen, so the last check can tell whether the failed switch left
    // them there.
    doubleClickSize(d, 4);
    platform::ScopedMessages messages;
    child<QRadioButton>(d, "Opt_Ext_2_20")->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                             "Vermutlich beim letzten Update nicht alle Files entpackt !"));
    EXPECT_TRUE(messages->last().title.isEmpty());
    // The click had already moved the option to the extra file, so the dialog must set it back to
    // match the file still in use.
    EXPECT_TRUE(child<QRadioButton>(d, "Opt_G_2_20er")->isChecked());
    EXPECT_EQ(d.sys_filename, QStringLiteral("G_2_20er.SYS"));
    EXPECT_EQ(child<QListWidget>(d, "List_Runde")->count(), 3);
}
