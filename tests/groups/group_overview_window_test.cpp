/*
 * Opens the group overview window on a tournament folder with the groups J15A, J15B and M15 (5, 3
 * and 4 players) and checks its grid, line spinner, prefix filter, player menu and signals. In the
 * grid, column 0 holds the group code, column 1 the mark for players that do not fit, and column 2
 * the player lines. The window exists once under a public name, so each test builds its own
 * OpenWindow, whose destructor releases the window before the next test opens one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <vector>

#include "drawn_lines.h"
#include "groups/group_overview_window.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "tournament_folder.h"

using groups::GruppenExtern;

namespace {

template <class T>
T* child(QWidget& w, const char* name) {
    return namedChild<T>(&w, name);
}

// Holds the folder and the window opened on it. The QPointer does not own the window and turns
// null when that is deleted, which the first test uses to see that closing destroys it.
struct OpenWindow {
    TournamentFolder f;
    QPointer<GruppenExtern> window;
    OpenWindow() {
        addGroup(f.folder(), QStringLiteral("J15A"), 5);
        addGroup(f.folder(), QStringLiteral("J15B"), 3);
        addGroup(f.folder(), QStringLiteral("M15"), 4);
        window = GruppenExtern::open(f.folder());
    }
    // Deletions posted with deleteLater wait for an event loop, and none runs between tests;
    // sending them here ends the window while its folder f still exists. In the first test the
    // window is already gone by now, so the release must also cope with that.
    ~OpenWindow() {
        platform::screens().release(QLatin1String(groups::kExtXyGruppen));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTableWidget* grid() { return child<QTableWidget>(*window, "Grid1"); }
    QStringList codes() {
        QStringList out;
        for (int r = 0; r < grid()->rowCount(); ++r) out << grid()->item(r, 0)->text();
        return out;
    }
    // The leading :: is needed: inside the struct the plain name would find this member and not
    // the free function.
    std::vector<int> drawnLines(int r) { return ::drawnLines(grid(), r, 2); }
    // Right press on the k-th drawn text line of grid row r.
    void rightClick(int r, int k) {
        const QPoint at = pointOnLine(grid(), r, 2, k);
        ASSERT_GE(at.y(), 0) << "no text drawn in row " << r;
        // No release is sent, and the callers look for the menu right afterwards, so it has to
        // open on the press and must not block.
        QTest::mousePress(grid()->viewport(), Qt::RightButton, {}, at);
    }
    QString menuTitle() {
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("Menu_Spieler"));
        // The first entry is the player's name, used as a heading. Without a menu the result is an
        // empty string, which lets a comparison fail instead of crashing.
        return menu ? menu->actions().at(0)->text() : QString();
    }
};

}  // namespace

TEST(GroupOverviewWindow, OneWindowUnderItsPublicName) {
    OpenWindow o;
    ASSERT_TRUE(o.window);
    EXPECT_EQ(GruppenExtern::instance(), o.window.data());
    EXPECT_EQ(o.window->objectName(), QStringLiteral("Gruppen_Extern"));
    EXPECT_EQ(o.window->windowTitle(), QStringLiteral("Anzeige d. Gruppen Belegung"));
    EXPECT_EQ(o.window->width(), 358);
    EXPECT_EQ(o.window->maximumWidth(), 358);
    EXPECT_FALSE(o.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(GruppenExtern::open(o.f.folder()), o.window.data());

    o.window->close();
    // Closing just schedules the deletion; it happens when the posted event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.window);
    EXPECT_EQ(GruppenExtern::instance(), nullptr);
    // Its buffer table was left with the rows it showed.
    EXPECT_EQ(o.f.load(QStringLiteral("Gru_Anzeige.dbf")).recordCount(), 3);
}

TEST(GroupOverviewWindow, ShowsEachGroupWithTheLinesChosen) {
    OpenWindow o;
    QTableWidget* grid = o.grid();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Gruppe"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(),
              QStringLiteral("      Name             Verein        TTR"));
    EXPECT_EQ(o.codes(), QStringList({"J15A", "J15B", "M15"}));
    // Four lines give 72 here and three give 54 below, so a line takes 18 pixels.
    EXPECT_EQ(grid->rowHeight(0), 72);
    EXPECT_EQ(grid->item(0, 2)->text().split(u'\n').value(1).trimmed(),
              QStringLiteral("Spieler 2            Verein 2"));
    EXPECT_FALSE(grid->item(0, 1)->text().isEmpty());  // five players, four lines
    EXPECT_TRUE(grid->item(2, 1)->text().isEmpty());

    auto* spinner = child<QSpinBox>(*o.window, "Spinner_Anz");
    EXPECT_EQ(spinner->value(), 4);
    EXPECT_EQ(spinner->minimum(), 3);
    EXPECT_EQ(spinner->maximum(), 20);
    spinner->setValue(3);
    EXPECT_EQ(o.grid()->rowHeight(0), 54);
    // M15 has four players: all fit into four lines, but with three lines one is left over and the
    // mark appears.
    EXPECT_FALSE(o.grid()->item(2, 1)->text().isEmpty());
}

TEST(GroupOverviewWindow, ThePrefixFilter) {
    OpenWindow o;
    auto* combo = child<QComboBox>(*o.window, "Combo1");
    auto* aus = child<QPushButton>(*o.window, "Cmd_Filter_aus");
    EXPECT_FALSE(aus->isEnabled());
    ASSERT_EQ(combo->count(), 2);  // "J15" and "M1"
    // Calling the signal stands in for the user's choice; it runs the connected slots but does not
    // itself change the combo's current entry.
    combo->activated(combo->findText(QStringLiteral("J15")));
    EXPECT_EQ(o.codes(), QStringList({"J15A", "J15B"}));
    EXPECT_TRUE(aus->isEnabled());

    // Opening a hidden group for editing lifts the filter for good.
    EXPECT_TRUE(o.window->Gruppe_markieren(QStringLiteral("M15 "), true));
    EXPECT_EQ(o.codes(), QStringList({"J15A", "J15B", "M15"}));
    EXPECT_TRUE(combo->currentText().isEmpty());
    EXPECT_FALSE(aus->isEnabled());
    // The highlighted group has its own background colour; the other rows keep the normal one.
    EXPECT_EQ(o.grid()->item(2, 0)->background().color(), QColor(255, 190, 255));
    EXPECT_EQ(o.grid()->item(0, 0)->background().color(), QColor(200, 255, 255));

    combo->activated(combo->findText(QStringLiteral("M1")));
    QTest::mouseClick(aus, Qt::LeftButton);
    EXPECT_EQ(o.codes().size(), 3);
    EXPECT_FALSE(aus->isEnabled());

    // A new group adds its prefix to the list.
    o.window->Spi_nach_Gruppe(QStringLiteral("D1  "), 1, QStringLiteral("Neu"), {}, {});
    // D1 has the prefix "D", which joins "J15" and "M1".
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(o.codes().last(), QStringLiteral("D1"));
}

TEST(GroupOverviewWindow, DoubleClickOpensTheGroupForEditing) {
    OpenWindow o;
    QSignalSpy chosen(o.window.data(), &GruppenExtern::gruppeGewaehlt);
    emit o.grid()->cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), QStringLiteral("J15B"));
    // The window highlights the row by itself; the test has not called Gruppe_markieren.
    EXPECT_EQ(o.grid()->item(1, 0)->background().color(), QColor(255, 190, 255));
}

TEST(GroupOverviewWindow, RightClickOnAPlayerOffersRemovingOrMovingIt) {
    OpenWindow o;
    // The clicks aim at the pixels of drawn text, so the grid has to be on screen with its real
    // size.
    o.window->show();
    QSignalSpy removed(o.window.data(), &GruppenExtern::spielerEntfernen);
    QSignalSpy moved(o.window.data(), &GruppenExtern::spielerVerschieben);

    o.rightClick(1, 4);  // J15B has three players: line 4 is empty
    EXPECT_EQ(o.window->findChild<QMenu*>(QStringLiteral("Menu_Spieler")), nullptr);

    o.rightClick(1, 2);
    QMenu* menu = o.window->findChild<QMenu*>(QStringLiteral("Menu_Spieler"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // A separator has no text and is written as "-". It counts as an action, so removing is at
    // index 1 and moving at index 3.
    for (QAction* a : menu->actions())
        entries << (a->text().isEmpty() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entries, QStringList({"Spieler 2", "Spieler entfernen", "-", "Spieler verschieben"}));
    menu->actions().at(3)->trigger();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(0).toString(), QStringLiteral("J15B"));
    EXPECT_EQ(moved.first().at(1).toInt(), 2);
    // Besides being sent with the signal, the group and position clicked can be read from the
    // window afterwards.
    EXPECT_EQ(o.window->_Gruppe, QStringLiteral("J15B"));
    EXPECT_EQ(o.window->_Nr, 2);

    o.rightClick(0, 1);
    menu = o.window->findChild<QMenu*>(QStringLiteral("Menu_Spieler"));
    ASSERT_NE(menu, nullptr);
    menu->actions().at(1)->trigger();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(1).toInt(), 1);
}

TEST(GroupOverviewWindow, RenewingAGroupReadsTheParticipantsAgain) {
    OpenWindow o;
    store::Table t = o.f.load(QStringLiteral("tt_alle.dbf"));
    // 5 - n turns the start numbers 01 to 04 of M15 into 04 to 01, so Spieler 4 becomes the first
    // and Spieler 1 the last.
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.trimmed(r, "gruppe") == u"M15")
            t.setText(r, "lfdnr",
                      QString::number(5 - t.trimmed(r, "lfdnr").toInt()).rightJustified(2, u'0'));
    }
    // Must come before the renewal: the window is given just the group code and can see the new
    // numbers only in the saved table.
    t.save();
    o.window->Gruppe_erneuern(QStringLiteral("M15"));
    EXPECT_TRUE(o.grid()->item(2, 2)->text().startsWith(QStringLiteral("Spieler 4")));
    // Position 1 is now Spieler 4; without it Spieler 3 moves up to the first line.
    o.window->Spi_entf_Gruppe(QStringLiteral("M15"), 1);
    EXPECT_TRUE(o.grid()->item(2, 2)->text().startsWith(QStringLiteral("Spieler 3")));
}

// A row shows exactly the lines chosen, and a right click on a drawn line names the player
// drawn there, for every line shown and at every number of lines.
TEST(GroupOverviewWindow, TheClickedLineIsThePlayerDrawnThere) {
    OpenWindow o;
    o.window->show();
    auto* spinner = child<QSpinBox>(*o.window, "Spinner_Anz");
    // The window opens with 4 lines, so the first pass checks it as opened. With 3 lines two of
    // the five players are hidden, and with 5 all are shown.
    for (const int lines : {4, 3, 5}) {
        spinner->setValue(lines);
        // J15A has five players.
        EXPECT_EQ(static_cast<int>(o.drawnLines(0).size()), std::min(lines, 5)) << lines;
        for (int k = 1; k <= std::min(lines, 5); ++k) {
            o.rightClick(0, k);
            EXPECT_EQ(o.menuTitle(), QStringLiteral("Spieler %1").arg(k))
                << lines << " lines, line " << k;
            // Deleted so that the next search by name cannot return this menu in place of the new
            // one.
            delete o.window->findChild<QMenu*>(QStringLiteral("Menu_Spieler"));
        }
    }
}
