/*
 * Test fixture that runs a participant screen on its own entry folder and gives tests short calls
 * to find widgets, type into them and read back what the list and grid hold. The folder comes
 * first, then the session on it, then the message recorder; the screen exists only once a test
 * calls open(). The widget and list helpers go through the screen pointer, so open() has to come
 * before them, while onDiskName() reads from the folder alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/main_menu.h"
#include "participants/entry_folder.h"
#include "participants/participant_grid.h"
#include "participants/participant_screen.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/club.h"
#include "support/item_rows.h"
#include "support/menu_pick.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/typed_keys.h"

// The entry screen driven as an operator would: a shown, active screen on a working folder, with
// the recorded messages.
using namespace participants;

// The screen on a working folder, shown and active, with recording hooks.
struct Screen : ::testing::Test {
    explicit Screen(std::vector<ParticipantRow> people = club()) : f(people) {}
    EntryFolder f;
    // Built from f.folder(), so it has to stay below f: members are built in the order they are
    // declared.
    store::Session session{f.folder()};
    platform::ScopedMessages msgs;
    // The last member, so it is destroyed first, while the session it was created on still exists.
    std::unique_ptr<ParticipantScreen> screen;

    // The ASSERT_ macros leave only this function; after a failure the calling test runs on unless
    // it checks for that itself.
    void open(ParticipantScreenActions actions = {}) {
        screen = ParticipantScreen::create(session, std::move(actions));
        ASSERT_NE(screen, nullptr);
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    template <class T = QWidget>
    T* c(const char* name) const {
        return namedChild<T>(screen, name);
    }
    QLineEdit* field(const char* name) const { return c<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return c<QPushButton>(name); }
    // Tries a label, then a line edit, then a button of that name. If none has it, the test fails
    // and the text is empty.
    QString text(const char* name) const {
        if (auto* l = screen->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* e = screen->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        if (auto* b = screen->findChild<QAbstractButton*>(QString::fromLatin1(name)))
            return b->text();
        ADD_FAILURE() << name;
        return {};
    }
    // The name of the current participant, as the list knows it.
    QString current() const {
        const auto row = screen->list().current();
        return row ? screen->list().table().text(*row, "name").trimmed() : QStringLiteral("<none>");
    }
    QStringList shownNames() const {
        QStringList out;
        // The grid model decides which rows appear and in what order; the names come from the
        // list's table by row.
        for (int r : screen->gridModel()->shownRows())
            out << screen->list().table().text(r, "name").trimmed();
        return out;
    }
    // The operator moves into a field with the Tab key.
    static void enter(QWidget* w) { w->setFocus(Qt::TabFocusReason); }
    static void type(QLineEdit* e, const QString& text) {
        enter(e);
        // With everything selected, the first key typed replaces the old content instead of adding
        // to it.
        e->selectAll();
        keys(e, text);
    }
    bool newMode() const { return button("Check_Neu")->isChecked(); }
    QColor storeColour() const { return button("Cmd_ok")->palette().color(QPalette::ButtonText); }
    QString onDiskName(int row) const { return f.onDisk().text(row, "name").trimmed(); }
};

struct EmptyScreen : Screen {
    EmptyScreen() : Screen({}) {}
};
