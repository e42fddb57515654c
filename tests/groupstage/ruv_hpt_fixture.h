/*
 * Gives the tests of the group-stage screen a complete small tournament: a temporary folder, a
 * display folder beside it, an open session and a recorder for messages. A test first lists its
 * groups and saves their tables, then calls open() and load(), and drives the screen by keys and
 * clicks. Results are read from freshly loaded files, once from the tournament folder and once
 * from the display folder, so a score must have been written to count.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "game_table_fixture.h"
#include "group_list_fixture.h"
#include "groups/tournament_folder.h"
#include "groupstage/game_grid.h"
#include "groupstage/ruv_hpt.h"
#include "platform/path_map.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/session.h"

// A tournament folder with groups in tt_ausw, a display folder, the display-copy window under
// its public name, and the group-stage screen opened on them.
class GroupStageScreen : public ::testing::Test {
  protected:
    // Flags, environment and screen registry are global to the process, so each test sets them up
    // afresh. The drive variable is changed before the display folder is asked for, and an earlier
    // window under the same name is released before the new one is bound.
    GroupStageScreen() : session(tournament.folder()) {
        platform::flags() = platform::ProgramFlags{};
        drives_ = qgetenv("RUV_LAUFWERKE");
        qputenv("RUV_LAUFWERKE",
                (tournament.tmp.path() + QStringLiteral("/laufwerke")).toLocal8Bit());
        QDir().mkpath(displayDir());
        platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
        platform::screens().bind(QStringLiteral("Ext_xy_Speichern"),
                                 new shell::ExtSpeichern(tournament.folder(), displayDir()));
    }
    ~GroupStageScreen() override {
        screen.reset();
        platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
        qputenv("RUV_LAUFWERKE", drives_);
    }

    // The display folder of both copy services.
    QString displayDir() const { return platform::displayFolder(); }

    // A row of tt_ausw.
    void listGroup(const QString& code, int winningGames, bool locked = false,
                   bool clickBall = false) {
        listTournamentGroup(tournament, code, winningGames, locked, clickBall);
    }

    // The window is made active because keyboard focus needs an active window. To open a second
    // time, call screen.reset() first; otherwise the new screen is built while the old one still
    // exists.
    void open(const QString& mode = QStringLiteral("OHNE BAR-CODE")) {
        screen = std::make_unique<groupstage::ruv_hpt>(session, mode);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->activateWindow();
        QApplication::processEvents();
        platform::flags().claimScanner(platform::ScannerOwner::GroupStage);
    }

    template <class T>
    T* child(const char* name) {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    template <class T>
    T* onPage(const char* page, const char* name) {
        return screen->findChild<QWidget*>(QString::fromLatin1(page))
            ->findChild<T*>(QString::fromLatin1(name));
    }
    groupstage::GameGrid* grid() { return child<groupstage::GameGrid>("Grid1"); }

    // Double-clicks a group in List1.
    void load(const QString& code) {
        // The first entry that starts with the code wins, so a code that begins another one, such
        // as J1 beside J15, could pick the wrong group. FAIL leaves this helper but not the
        // calling test.
        auto* list = child<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().trimmed().startsWith(code)) {
                screen->loadGroup(i, false);
                return;
            }
        }
        FAIL() << "no list entry " << code.toStdString();
    }

    // Types into the score cell of a grid row and ends with a key.
    void typeScore(int row, const char* digits, Qt::Key end = Qt::Key_Return) {
        grid()->placeCursor(row);
        grid()->setFocus();
        QTest::keyClicks(grid(), QString::fromLatin1(digits));
        QTest::keyClick(grid(), end);
    }

    store::Table onDisk(const QString& code) {
        return store::Table::load(tournament.folder().find(code + QStringLiteral(".dbf")));
    }
    store::Table onDisplay(const QString& code) {
        return store::Table::load(shell::displayPath(displayDir(), shell::displayName(code)));
    }
    bool displayed(const QString& code) {
        return QFile::exists(shell::displayPath(displayDir(), shell::displayName(code)));
    }

    // Runs the action; the exact entry dialog it opens is handed to inspect, then closed.
    void withEntryDialog(const std::function<void()>& action,
                         const std::function<void(QDialog*)>& inspect) {
        EXPECT_TRUE(entryDialogOpenedBy(action, inspect)) << "no exact entry dialog opened";
    }
    // Whether the action opened an exact entry dialog; it is handed to inspect, then closed.
    bool entryDialogOpenedBy(const std::function<void()>& action,
                             const std::function<void(QDialog*)>& inspect = {}) {
        bool seen = false;
        // Queued before the action, because the dialog holds the action up until it is closed. The
        // timer then fires inside the dialog's own event loop, where inspect can work on it. If
        // inspect has already closed the dialog, the reject is skipped.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(w);
                if (d && d->isVisible() &&
                    d->objectName() == QLatin1String("Form_Ergebniseingabe")) {
                    seen = true;
                    if (inspect) inspect(d);
                    if (d->isVisible()) d->reject();
                }
            }
        });
        action();
        return seen;
    }

    // The session is built on the tournament's folder and the screen on the session, so this order
    // is needed for construction and, reversed, for destruction.
    QByteArray drives_;
    TournamentFolder tournament;
    store::Session session;
    platform::ScopedMessages msgs;
    std::unique_ptr<groupstage::ruv_hpt> screen;
};
