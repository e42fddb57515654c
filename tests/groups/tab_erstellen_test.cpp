#include <gtest/gtest.h>

#include <algorithm>

#include "support/qt_print.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/main_menu.h"
#include "group_screen_fixture.h"
#include "groups/group_registration.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"

using groups::TabErstellen;

namespace {

void addNamed(const store::WorkFolder& work, const QString& code, int n) {
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "name", QStringLiteral("%1 Spieler %2").arg(code).arg(i));
    }
    t.save();
}

void escape(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(GroupScreen, OpensOnTheHubWithTheGroupListMarkedFromTheBuiltGroups) {
    GroupScreen s;
    addNamed(s.f.folder(), QStringLiteral("A1"), 6);
    addNamed(s.f.folder(), QStringLiteral("B2"), 5);
    ASSERT_TRUE(groups::registerBuiltGroup(s.f.folder(), QStringLiteral("A1  "), 6, 3, false));
    // Registered, but held by nobody any more: not listed.
    ASSERT_TRUE(groups::registerBuiltGroup(s.f.folder(), QStringLiteral("C3  "), 4, 3, false));
    TabErstellen& screen = s.open();

    EXPECT_EQ(screen.objectName(), QStringLiteral("tab_erstellen"));
    EXPECT_EQ(platform::screens().window(QLatin1String(groups::kTabXyErstellen)), &screen);
    EXPECT_TRUE(screen.windowTitle().isEmpty());
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(screen.height(), 574);
    EXPECT_EQ(screen.width(), 795);
    EXPECT_EQ(s.front(), QStringLiteral("Page5"));
    EXPECT_TRUE(screen.aGruppe1());
    const QStringList expected = {QStringLiteral("A1| 6|/"), QStringLiteral("B2| 5|")};
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl"), expected);
    EXPECT_EQ(s.rows("Page2", "List1"), expected);
}

TEST(GroupScreen, WithoutGroupsTheListsStayEmpty) {
    GroupScreen s;
    addParticipants(s.f.folder(), {person(QStringLiteral("Frei, Fritz"))});
    TabErstellen& screen = s.open();
    EXPECT_FALSE(screen.aGruppe1());
    EXPECT_TRUE(s.rows("Page1", "Lst_GWahl").isEmpty());
    EXPECT_TRUE(s.rows("Page2", "List1").isEmpty());
}

// Each hub button leads to its page, each page's end button back; the widths follow the pages.
TEST(GroupScreen, HubLeadsToEachPageAndBack) {
    GroupScreen s;
    addNamed(s.f.folder(), QStringLiteral("A1"), 4);
    TabErstellen& screen = s.open();
    struct Step {
        const char* page;
        const char* button;
        const char* expectPage;
        int width;
    };
    // The group page keeps its 910 pixels unless its lists need more to show names and clubs
    // whole in the font at hand, as far as the screen leaves room right of the window's left
    // edge, frame included (0 stands for that width below).
    const int groupWidth = 0;
    const Step steps[] = {
        {"Page5", "Cmd_Zuordnen", "Page1", groupWidth}, {"Page1", "Cmd_StartNr", "Page4", 795},
        {"Page4", "Cmd_P4_Abbr", "Page1", groupWidth},  {"Page1", "Cmd_Ende", "Page5", 795},
        {"Page5", "Cmd_Gr_erstellen", "Page2", 795},    {"Page2", "CmdEndGroup", "Page5", 795},
        {"Page5", "Cmd_Ausdrucke", "Page3", 795},       {"Page3", "Command1", "Page5", 795},
        {"Page5", "Cmd_Excel", "Page6", 795},           {"Page6", "Cmd_Beenden", "Page5", 795},
    };
    for (const Step& st : steps) {
        s.click(st.page, st.button);
        EXPECT_EQ(s.front(), QLatin1String(st.expectPage)) << st.button;
        const int want =
            st.width > 0
                ? st.width
                : std::max(910, std::min(s.page("Page1")->sizeHint().width(),
                                         1280 - screen.x() - platform::frameSidesWidth(&screen)));
        EXPECT_EQ(screen.width(), want) << st.button;
        EXPECT_EQ(screen.minimumWidth(), want) << st.button;
        EXPECT_EQ(screen.maximumWidth(), want) << st.button;
        EXPECT_LE(screen.frameGeometry().right(), 1279) << st.button;
    }
    // Escape is the end button of the page in front; on the hub it closes the screen.
    s.click("Page5", "Cmd_Zuordnen");
    escape(s.page("Page1"));
    EXPECT_EQ(s.front(), QStringLiteral("Page5"));
    EXPECT_TRUE(screen.isVisible());
    screen.reject();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST(GroupScreen, OnlyTheHubClosesTheScreen) {
    GroupScreen s;
    TabErstellen& screen = s.open();
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    s.click("Page5", "Cmd_Beenden");
    EXPECT_FALSE(screen.isVisible());
}

TEST(GroupScreen, TheMainMenuMovesUnderTheScreenAndBackWhenItCloses) {
    GroupScreen s;
    // The registry deletes what it releases.
    QPointer<QWidget> menu = new QWidget;
    menu->setObjectName(QStringLiteral("Form_Start"));
    platform::screens().bind(QStringLiteral("Morvane"), menu);
    // Another window of the menu's form name is not the menu: only the public name counts.
    QWidget other;
    other.setObjectName(QStringLiteral("Form_Start"));
    platform::screens().add(&other);
    other.move(500, 400);
    other.show();
    const QPoint otherHome = other.pos();
    menu->move(40, 30);
    menu->show();
    const QPoint home = menu->pos();
    TabErstellen& screen = s.open();
    screen.move(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(menu->pos(), screen.pos());
    s.click("Page5", "Cmd_Beenden");
    EXPECT_EQ(menu->pos(), home);
    EXPECT_EQ(other.pos(), otherHome);

    // Without a window under the name nothing is moved.
    platform::screens().release(QStringLiteral("Morvane"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
    s.open().move(320, 220);
    QApplication::processEvents();
    EXPECT_EQ(other.pos(), otherHome);
}

TEST(GroupScreen, AnExportWithoutChosenGroupsIsRefused) {
    GroupScreen s;
    s.open();
    s.click("Page5", "Cmd_Excel");
    s.click("Page6", "Cmd_Liste");
    EXPECT_EQ(s.msgs->last().text, QStringLiteral("keine Gruppe ausgewählt !"));
    EXPECT_EQ(s.msgs->last().title, QStringLiteral("ACHTUNG:"));
}

// The menu's button opens the screen modally in the menu's tables; the menu stays beneath it
// while it is open and stands where it stood once it closes.
TEST(GroupScreen, TheMainMenuOpensTheScreenAndComesBackToItsPlace) {
    GroupScreen s;
    addNamed(s.f.folder(), QStringLiteral("A1"), 3);
    QDir().mkpath(s.f.tmp.path() + QStringLiteral("/prog"));
    shell::MainMenu menu(s.f.folder(), s.f.tmp.path() + QStringLiteral("/prog/"));
    menu.move(40, 30);
    const QPoint home = menu.pos();
    QPoint menuWhileOpen;
    QPoint screenWhileOpen;
    QStringList groupsShown;
    QTimer::singleShot(0, [&] {
        auto* screen =
            platform::screens().windowAs<TabErstellen>(QLatin1String(groups::kTabXyErstellen));
        ASSERT_NE(screen, nullptr);
        screen->move(320, 210);
        QApplication::processEvents();
        menuWhileOpen = menu.pos();
        screenWhileOpen = screen->pos();
        auto* list = screen->findChild<QWidget*>(QStringLiteral("Page1"))
                         ->findChild<QTreeWidget*>(QStringLiteral("Lst_GWahl"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            groupsShown << list->topLevelItem(i)->text(0);
        screen->findChild<QWidget*>(QStringLiteral("Page5"))
            ->findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))
            ->click();
    });
    menu.findChild<QPushButton*>(QStringLiteral("Cmd_Gruppen_erstellen"))->click();
    EXPECT_EQ(groupsShown, QStringList{QStringLiteral("A1  ")});
    EXPECT_EQ(menuWhileOpen, screenWhileOpen);
    EXPECT_EQ(menu.pos(), home);
    EXPECT_EQ(platform::screens().window(QLatin1String(groups::kTabXyErstellen)), nullptr);
}

// No scanner timer of a screen behind may take the focus while this screen is active.
TEST(GroupScreen, ActivationClearsTheScannerOwnersBehindIt) {
    using platform::ScannerOwner;
    // Each owner in turn, as only one screen owns the scanner at a time.
    const std::pair<ScannerOwner, bool> cases[] = {{ScannerOwner::GroupStage, false},
                                                   {ScannerOwner::MainConsolation8, false},
                                                   {ScannerOwner::MainConsolation16, false},
                                                   {ScannerOwner::Top48, true}};
    platform::ProgramFlags& flags = platform::flags();
    for (const auto& [owner, kept] : cases) {
        GroupScreen s;
        flags.claimScanner(owner);
        TabErstellen& screen = s.open();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        EXPECT_FALSE(flags.BCode_RUV());
        EXPECT_FALSE(flags.BCode_8er());
        EXPECT_FALSE(flags.BCode_16er());
        EXPECT_EQ(flags.BCode_T48(), kept);
        flags.clearScannerOwners();
    }
}
