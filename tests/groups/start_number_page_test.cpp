/*
 * Walks through the start number page as an operator does: open a group, mark numbers, reorder or
 * ask for a proposal, then confirm or cancel. StartNumberScreen writes a group into tt_alle.dbf
 * and clicks its way from Page5 over Page1 to Page4. The list on Page4 is only a draft; the tests
 * compare it with the stored records to see that nothing is written before OK. Members are named
 * after their first number, so a stored S05=01 reads as the fifth member now holding number 1.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "group_screen_fixture.h"
#include "groups/row_numbers.h"

namespace {

// A group of one member per club letter, in the order given, numbered 01..n.
void addClubGroup(const store::WorkFolder& work, const QString& code, const char* clubs) {
    // Appends to the records already in the file. The save at the end has to come before the
    // screen is opened, so that it finds the group.
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    for (int i = 0; clubs[i]; ++i) {
        const int r = t.appendBlank();
        // Two places, as in lfdnr, so that name and number line up: the third letter gives S03
        // with number 03.
        t.setText(r, "name", QStringLiteral("S%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        t.setText(r, "verein", QStringLiteral("Club ") + QLatin1Char(clubs[i]));
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", QString::number(i + 1).rightJustified(2, u'0'));
    }
    t.save();
}

// Brings a test straight to Page4 with the group V. The order of the steps matters: the records
// are written before open(), and the group is chosen on Page1 before its start number button is
// clicked.
struct StartNumberScreen : GroupScreen {
    explicit StartNumberScreen(const char* clubs) {
        addClubGroup(f.folder(), QStringLiteral("V"), clubs);
        open();
        click("Page5", "Cmd_Zuordnen");
        doubleClick("Page1", "Lst_GWahl", QStringLiteral("V"));
        click("Page1", "Cmd_StartNr");
    }
    QStringList names() const {
        QStringList out;
        // The cells of a row are joined by bars, and the name is the first.
        for (const QString& r : rows("Page4", "Lst_Gruppe")) out << r.section(u'|', 0, 0);
        return out;
    }
    // Reads the selection of the schedule list, which is how the page shows the pairings marked.
    QStringList marked() const {
        QStringList out;
        auto* l = control<QListWidget>("Page4", "SysList");
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->isSelected()) out << l->item(i)->text();
        }
        return out;
    }
    // A click toggles the button, so a second press takes the number back.
    void press(int i) const {
        control<QToolButton>("Page4", qPrintable(QStringLiteral("Check%1").arg(i)))->click();
    }
};

// The stored state of n members who kept their first numbers, used wherever nothing should have
// been changed.
QStringList ordered(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) {
        out << QStringLiteral("S%1=%2")
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(i, 2, 10, QLatin1Char('0'));
    }
    return out;
}

}  // namespace

TEST(StartNumberPage, OpensWithTheGroupAndTheNormalSchedule) {
    StartNumberScreen s("abcdefg");
    EXPECT_EQ(s.front(), QStringLiteral("Page4"));
    EXPECT_EQ(s.screen->width(), 795);
    EXPECT_EQ(s.control<QLabel>("Page4", "Lbl_P4_Gruppe")->text(), QStringLiteral("Gruppe:  V   "));
    // Seven members are counted, although the caption below names the system for eight.
    EXPECT_EQ(s.screen->lfdnr_anzahl_tln(), 7);
    EXPECT_EQ(s.names().size(), 7);
    EXPECT_EQ(s.rows("Page4", "Lst_Gruppe").front(), QStringLiteral("S01|Club a|||"));
    EXPECT_EQ(s.control<QLabel>("Page4", "Lbl_System")->text(), QStringLiteral(" 8er System"));
    // Seat 8 is the bye and takes no part in the marking.
    s.press(3);
    s.press(8);
    EXPECT_TRUE(s.marked().isEmpty());
}

TEST(StartNumberPage, MarkedStartNumbersHighlightTheirPairings) {
    StartNumberScreen s("abcdefgh");
    s.press(3);
    s.press(6);
    EXPECT_EQ(s.marked(), QStringList{QStringLiteral("   3 - 6")});
    s.press(6);
    EXPECT_TRUE(s.marked().isEmpty());
    s.press(1);
    s.press(2);
    // Number 3 is still pressed from before, so 1, 2 and 3 give three pairings.
    EXPECT_EQ(s.marked().size(), 3);
    s.click("Page4", "Cmd_Check_Clear");
    EXPECT_TRUE(s.marked().isEmpty());
    // Clearing must release the buttons as well as the marks, or the next press would bring old
    // numbers back into play.
    EXPECT_FALSE(s.control<QToolButton>("Page4", "Check1")->isChecked());
}

TEST(StartNumberPage, OkWritesTheShownOrderAndCancelWritesNothing) {
    // Each pass builds its own screen, since OK changes the stored group.
    for (const bool ok : {true, false}) {
        StartNumberScreen s("abcdef");
        auto* list = s.control<QTreeWidget>("Page4", "Lst_Gruppe");
        // Takes the fifth member out and puts it on top, leaving S05, S01, S02, S03, S04, S06.
        list->insertTopLevelItem(0, list->takeTopLevelItem(4));
        s.click("Page4", ok ? "Cmd_P4_ok" : "Cmd_P4_Abbr");
        EXPECT_EQ(s.front(), QStringLiteral("Page1"));
        const QStringList expected =
            ok ? QStringList{QStringLiteral("S05=01"), QStringLiteral("S01=02"),
                             QStringLiteral("S02=03"), QStringLiteral("S03=04"),
                             QStringLiteral("S04=05"), QStringLiteral("S06=06")}
               : ordered(6);
        EXPECT_EQ(s.stored(QStringLiteral("V")), expected) << ok;
        // Page1 must show the outcome too: the new first member after OK, the old one after
        // cancelling.
        EXPECT_EQ(s.rows("Page1", "Lst_Gruppe").front().section(u'|', 0, 0),
                  ok ? QStringLiteral("S05") : QStringLiteral("S01"));
    }
}

// A proposal that cannot place every member leaves the list as it was, so OK still writes
// the whole group.
TEST(StartNumberPage, AFailedProposalLeavesTheListWhole) {
    // Seven of ten members belong to one club, which is more than the proposal can place.
    StartNumberScreen s("aaaaaaabbb");
    const QStringList before = s.names();
    s.click("Page4", "Cmd_Vorschlag");
    EXPECT_EQ(
        s.msgs->last().text,
        QStringLiteral("Nicht möglich !\n\nZu viele vom selben Verein !    Bitte abbrechen !"));
    EXPECT_EQ(s.names(), before);
    // With a partly filled proposal in the list, this click would drop members; the untouched list
    // still stores all ten.
    s.click("Page4", "Cmd_P4_ok");
    EXPECT_EQ(s.stored(QStringLiteral("V")), ordered(10));
}

// Three clubs of two: each club's pair lands on partner numbers of the first round, and the
// seed restoration brings S01's and S02's club back to numbers 1 and 2 in turn (the second one
// wins, both being of club a).
TEST(StartNumberPage, AProposalKeepsEveryMember) {
    StartNumberScreen s("aabbcc");
    s.click("Page4", "Cmd_Vorschlag");
    const QStringList proposed{QStringLiteral("S03"), QStringLiteral("S01"), QStringLiteral("S05"),
                               QStringLiteral("S06"), QStringLiteral("S02"), QStringLiteral("S04")};
    // The draft shows the proposed order, while the next check finds the old numbers still in the
    // file.
    EXPECT_EQ(s.names(), proposed);
    EXPECT_EQ(s.stored(QStringLiteral("V")), ordered(6)) << "nothing written before OK";
    s.click("Page4", "Cmd_P4_ok");
    EXPECT_EQ(s.numbers(QStringLiteral("V")), startNumbers(6));
    // The position in the proposal becomes the number: S03 is stored with 01, S01 with 02, and so
    // on.
    QStringList stored;
    for (int i = 0; i < proposed.size(); ++i)
        stored << proposed[i] + QStringLiteral("=%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(s.stored(QStringLiteral("V")), stored);
}

// The numbers 1 to 20 stand beside the rows, each level with the row whose start number it is.
TEST(StartNumberPage, TheNumbersStandBesideTheirRows) {
    StartNumberScreen s("abcdefg");
    // The row positions compared below depend on a laid-out window, so the screen is shown first.
    s.screen->show();
    auto* numbers = s.page("Page4")->findChild<groups::RowNumbers*>(QStringLiteral("Lbl_Nr"));
    ASSERT_NE(numbers, nullptr);
    auto* list = s.control<QTreeWidget>("Page4", "Lst_Gruppe");
    // k is a start number and counts from 1, while the list counts its rows from 0.
    for (int k = 1; k <= 7; ++k) {
        const QRect row = list->visualItemRect(list->topLevelItem(k - 1));
        // The two widgets have different origins. The row's centre goes from the list's viewport
        // to the screen and from there into the number column, so both heights can be compared.
        const QPoint middle = numbers->mapFromGlobal(list->viewport()->mapToGlobal(row.center()));
        EXPECT_EQ(numbers->numberRect(k).center().y(), middle.y()) << k;
    }
    // The empty rows below go on at the rows' height, down to 20.
    const int height = numbers->numberRect(2).top() - numbers->numberRect(1).top();
    EXPECT_GT(height, 0);
    // From 7 to 20 there are 13 steps, each as high as the step from 1 to 2.
    EXPECT_EQ(numbers->numberRect(20).top() - numbers->numberRect(7).top(), 13 * height);
    EXPECT_GE(numbers->numberRect(1).left(), 0);
    EXPECT_LE(numbers->geometry().right(), list->geometry().left()) << "beside, not over";
}

TEST(StartNumberPage, TheExtraScheduleIsOnlyShown) {
    StartNumberScreen s("abcd");
    auto* extra = s.page("Page4")->findChild<QWidget*>(QStringLiteral("Group2_20sys"));
    ASSERT_NE(extra, nullptr);
    QList<QAbstractButton*> options = extra->findChildren<QAbstractButton*>();
    // Stops here unless there are exactly two options, because the next line takes the second by
    // its index.
    ASSERT_EQ(options.size(), 2);
    options[1]->click();
    auto* proposal = s.control<QPushButton>("Page4", "Cmd_Vorschlag");
    EXPECT_FALSE(proposal->isEnabled());
    // isVisibleTo asks whether the label would show if the page did, so the answer does not depend
    // on the window being on the screen.
    EXPECT_TRUE(s.control<QLabel>("Page4", "Lbl_Warnung")->isVisibleTo(s.page("Page4")));
    EXPECT_EQ(s.control<QListWidget>("Page4", "SysList")->palette().color(QPalette::Base),
              QColor(255, 200, 200));
    // Leaving and coming back must return the page to the normal schedule. The button pointer from
    // above is used again, which relies on the page being kept and not rebuilt.
    s.click("Page4", "Cmd_P4_Abbr");
    s.click("Page1", "Cmd_StartNr");
    EXPECT_TRUE(proposal->isEnabled());
    EXPECT_FALSE(s.control<QLabel>("Page4", "Lbl_Warnung")->isVisibleTo(s.page("Page4")));
}
