/*
 * Opens the group stage screen through the buttons of the real main menu and checks what the two
 * have to agree on: input that is not blocked, one shared window for the display copies, and
 * buttons of the screen that lead to other parts of the program. Screens are found among the
 * application's top-level widgets and helper windows in the process-wide registry. Each test
 * therefore releases Ext_xy_Speichern before and after, and closes the screen while the menu still
 * exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/main_menu.h"
#include "federation/download_chooser.h"
#include "groups/tournament_folder.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/window_checks.h"
#include "shell/display_feed.h"

namespace {

// Returns the visible screen or null. A screen that was closed but not yet deleted is skipped, so
// a second one opened later is not mistaken for it.
QWidget* groupStageScreen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("FORM_RUV_HPT") && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace

TEST(Hauptprogramm, BothButtonsOpenTheScreenModelessAndShareOneDisplayCopyWindow) {
    TournamentFolder tournament;
    platform::ScopedMessages msgs;
    // The registry outlives a single test, so a copy window left from an earlier one would
    // otherwise be picked up here.
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
    shell::MainMenu menu(tournament.folder(), tournament.tmp.path() + QStringLiteral("/prog/"));
    // Shown as the program shows it: modal. A screen it opens must still take input.
    menu.show();

    menu.findChild<QPushButton*>(QStringLiteral("Cmd_Hpt"))->click();
    QPointer<QWidget> first = groupStageScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isModal());
    // Being modeless is not enough: the menu is modal and could still block a window opened from
    // it, so this is asked separately.
    EXPECT_FALSE(platform::blockedByModal(first));
    EXPECT_FALSE(first->findChild<QWidget*>(QStringLiteral("Txt_BarCode"))->isVisibleTo(first));
    QPointer<QWidget> ext = platform::screens().window(QStringLiteral("Ext_xy_Speichern"));
    ASSERT_NE(qobject_cast<shell::ExtSpeichern*>(ext.data()), nullptr);
    EXPECT_FALSE(ext->isVisible());

    first->findChild<QPushButton*>(QStringLiteral("Cmd_ende"))->click();
    // A deferred deletion waits for an event loop, which the test does not run at this point.
    // Delivering the event by hand destroys the closed screen, and the QPointer turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the closed screen is gone";
    EXPECT_FALSE(ext.isNull()) << "the display copies outlive the screen";

    menu.findChild<QPushButton*>(QStringLiteral("Cmd_Hpt_BarCode"))->click();
    QWidget* second = groupStageScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->findChild<QWidget*>(QStringLiteral("Txt_BarCode"))->isVisibleTo(second));
    EXPECT_FALSE(platform::blockedByModal(second));
    // The second screen, opened in scanner mode, has to find the copy window of the first one. The
    // same pointer and the count of one below show that no further window was made.
    EXPECT_EQ(platform::screens().window(QStringLiteral("Ext_xy_Speichern")), ext.data());
    int copies = 0;
    for (QWidget* w : platform::screens().windows())
        copies += qobject_cast<shell::ExtSpeichern*>(w) != nullptr;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(msgs->count(), 0);

    // The screen works in the menu's tables: it must be gone before the menu is.
    second->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}

TEST(Hauptprogramm, TheScreensLateEntryButtonStartsTheParticipantUpdate) {
    TournamentFolder tournament;
    platform::ScopedMessages msgs;
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
    QStringList asked;
    // Stands in for the file dialog and notes the title of each request. Because the choice is
    // cancelled, the test covers the way to the dialog and not the import behind it.
    federation::ScopedFileChooser chooser([&](const federation::FileChoice& c) {
        asked << c.title;
        return QString();  // the operator cancels
    });
    shell::MainMenu menu(tournament.folder(), tournament.tmp.path() + QStringLiteral("/prog/"));
    // Both ways into the screen have to connect the button. The noted titles are cleared per
    // round, so the comparison also fails if a click asks twice or not at all.
    for (const char* button : {"Cmd_Hpt", "Cmd_Hpt_BarCode"}) {
        SCOPED_TRACE(button);
        asked.clear();
        menu.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QPointer<QWidget> screen = groupStageScreen();
        ASSERT_NE(screen, nullptr);
        screen->findChild<QPushButton*>(QStringLiteral("Cmd_Click_tt_Nachmelungen"))->click();
        EXPECT_EQ(
            asked,
            QStringList{QStringLiteral("ÜBERNAHME der Teilnehmer-DownLoad-Datei aus CLICK-TT")});
        // The screen must be gone before the next round, or the lookup by name could return this
        // one instead of the newly opened one.
        screen->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(msgs->count(), 0);
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}

TEST(Hauptprogramm, TheUploadPagesInfoButtonOpensTheServiceHelp) {
    TournamentFolder tournament;
    platform::ScopedMessages msgs;
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
    shell::MainMenu menu(tournament.folder(), tournament.tmp.path() + QStringLiteral("/prog/"));
    menu.findChild<QPushButton*>(QStringLiteral("Cmd_Hpt"))->click();
    QPointer<QWidget> screen = groupStageScreen();
    ASSERT_NE(screen, nullptr);
    screen->findChild<QPushButton*>(QStringLiteral("Cmd_Sonstiges"))->click();
    screen->findChild<QPushButton*>(QStringLiteral("Cmd_Click_tt"))->click();
    // The button is looked up inside Page9, so a Cmd_Info elsewhere on the screen cannot be taken
    // for it.
    auto* info = screen->findChild<QWidget*>(QStringLiteral("Page9"))
                     ->findChild<QPushButton*>(QStringLiteral("Cmd_Info"));
    ASSERT_TRUE(info->isEnabled());
    QString caption;
    // Queued before the click because the timer needs a running event loop, and the one that
    // serves it is that of the help window, inside click(). The callback notes the title and
    // closes the window, which lets click() return. If no such window appears, caption stays empty
    // and the comparison fails.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Form_Info") && w->isVisible()) {
                caption = w->windowTitle();
                w->close();
            }
        }
    });
    info->click();
    EXPECT_EQ(caption, QStringLiteral("Teilnehmer exportieren und Ergebnisse importieren."));
    screen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}
