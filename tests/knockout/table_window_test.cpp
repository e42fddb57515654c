#include <gtest/gtest.h>

#include <QScreen>
#include <array>
#include <memory>
#include <optional>

#include "engine_fixture.h"
#include "knockout_stand_in.h"
#include "platform/screen_fit.h"
#include "platform/window_checks.h"
#include "shell/table_defs.h"
#include "table_window_fixture.h"

using knockout::Tisch48_Belegung;
using knockout::Tisch_Belegung;
using namespace table_windows;

namespace {

const QString kHpt = QLatin1String(tables::kHptTroTisch);
const QString kTop48 = QStringLiteral("Top48Tisch.dbf");
const QString kTop24a = QStringLiteral("Top24aTisch.dbf");
// choose() compares these captions with the whole text of a menu entry, so any change to the
// wording in the menu ends in its "no entry" failure.
const QString kWinner = QStringLiteral("Gewinner eintragen");
const QString kBack = QStringLiteral("Spiel geht zurück");

// Top24aTisch: the Top48 tables without the half.
const store::Layout& top24aTisch() {
    // Built on the first call and then shared, so the returned reference stays valid for the whole
    // run. The erase works on a copy; the Top48 layout itself keeps its D_2 field.
    static const store::Layout l = [] {
        store::Layout out = knockout::engine::testing::top48TischLayout();
        // With D_2 gone, occupy() skips the half because it asks hasField() first, and the same
        // Match struct serves both layouts.
        std::erase_if(out, [](const store::FieldDef& f) {
            return f.name.compare(u"D_2", Qt::CaseInsensitive) == 0;
        });
        return out;
    }();
    return l;
}

// The colour drawn behind a row's boxes, beside the player names.
QColor drawnColour(knockout::TableWindow* w, int row) {
    // The row is rendered to an image, so the tests see the colour really painted and not a
    // palette entry. The sample lies 20 pixels in from the right edge and a quarter of the way
    // down; a box moved over that spot would be sampled instead of the background.
    const QImage drawn = frameOf(w, row)->grab().toImage();
    return drawn.pixelColor(drawn.width() - 20, drawn.height() / 4);
}

using TableWindows = TableWindowTest;

}  // namespace

// Takes the openings in turn: no table at all, only the Top24a table, then the Top48 table, then
// the main one. Each step relies on the files the steps before it left in the folder.
TEST_F(TableWindows, EachOpensOnlyOverItsOwnOccupancyTable) {
    EXPECT_EQ(Tisch_Belegung::open(tmp.folder()), nullptr);
    EXPECT_EQ(Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48")), nullptr);
    EXPECT_EQ(Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top24a")), nullptr);

    // The other system's table is no stand-in for the own one.
    makeTables(kTop24a, top24aTisch(), 24);
    EXPECT_EQ(Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48")), nullptr);
    // A refused opening must leave the name free, or the next opening would find it taken.
    EXPECT_FALSE(platform::screens().holds(QLatin1String(knockout::kTischanzeige48Spezial)));
    Tisch48_Belegung* top24 = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top24a"));
    ASSERT_NE(top24, nullptr);
    EXPECT_EQ(top24->windowTitle(), QStringLiteral("Tischbelegung  Top24  KO"));
    EXPECT_EQ(top24->xTop24_48(), QStringLiteral("Top24a"));
    // Top24a and Top48 windows share this one registry name. Without the release, the Top48
    // opening below would get the Top24a window back.
    platform::screens().release(QLatin1String(knockout::kTischanzeige48Spezial));
    // The window is deleted through a deferred-delete event, which Qt handles only on return to an
    // event loop. The test never returns to one, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    makeTables(kTop48, knockout::engine::testing::top48TischLayout(), 24);
    Tisch48_Belegung* top48 = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48"));
    ASSERT_NE(top48, nullptr);
    EXPECT_EQ(top48->windowTitle(), QStringLiteral("Tischbelegung  Top48  KO"));
    EXPECT_EQ(top48->objectName(), QStringLiteral("_tischbelegung_spezial"));
    EXPECT_TRUE(top48->isVisible());
    EXPECT_EQ(Tisch48_Belegung::instance(), top48);
    // At most one: a second opening shows the window the name holds.
    EXPECT_EQ(Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top24a")), top48);

    // The Top48 window is still open here. The main table window has a registry name of its own,
    // so both can stand side by side.
    makeTables(kHpt, tables::hptTroTisch(), 24);
    Tisch_Belegung* hpt = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(hpt, nullptr);
    EXPECT_EQ(hpt->windowTitle(), QStringLiteral("Tischbelegung  Spezial KO"));
    // Both windows carry the same object name, so only the registry name checked next tells them
    // apart.
    EXPECT_EQ(hpt->objectName(), QStringLiteral("_tischbelegung_spezial"));
    EXPECT_EQ(platform::screens().window(QStringLiteral("Tischanzeige_Spezial")), hpt);
    EXPECT_EQ(Tisch_Belegung::open(tmp.folder()), hpt);

    // Releasing the name closes the window.
    QPointer<Tisch_Belegung> guard(hpt);
    platform::screens().release(QStringLiteral("Tischanzeige_Spezial"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QPointer turns null when its object is destroyed, so the check never touches the deleted
    // window through hpt.
    EXPECT_FALSE(guard);
}

// Top right of the work area, 32 pixels a table plus 20, never below the work area.
TEST_F(TableWindows, StandAtTheTopRightAsHighAsTheirTables) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected heights below hold only for a work area of this height, so another screen size
    // stops the test here and not in misleading failures further down.
    ASSERT_EQ(area.height(), 1024);
    struct Case {
        int tables;
        int height;  // 0: as high as the work area leaves room for
    };
    // 24 tables give 24 * 32 + 20 = 788 and 30 give 980, both within 1024. 40 would need 1300, so
    // that window is cut to the work area and only bounds can be checked.
    for (const Case c : {Case{24, 788}, Case{30, 980}, Case{40, 0}}) {
        SCOPED_TRACE(c.tables);
        makeTables(kHpt, tables::hptTroTisch(), c.tables);
        Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
        ASSERT_NE(w, nullptr);
        if (c.height) {
            EXPECT_EQ(w->height(), c.height);
        } else {
            // Taller than 30 tables, but title bar and all within the work area.
            EXPECT_GT(w->height(), 980);
            EXPECT_LE(w->frameGeometry().height(), area.height());
        }
        // The window's inner height alone has to leave room for a title bar, whether or not the
        // platform running the test draws a frame.
        EXPECT_LE(w->height() + platform::kTitleBarAllowance, area.height());
        // QRect::right() is the last column inside the area, hence the + 1. With an area of
        // columns 0 to 1279, a window 220 wide starts at column 1060.
        EXPECT_EQ(w->frameGeometry().left(), area.right() + 1 - 220);
        EXPECT_EQ(w->frameGeometry().top(), area.top());
        // Wider at its place (as a window system's border makes it), it still ends at the edge.
        w->resize(225, w->height());
        // Five pixels wider means the left edge has to move five pixels left; a window that kept
        // its left edge would stick out past the area.
        EXPECT_EQ(w->frameGeometry().right(), area.right());
        EXPECT_EQ(w->maximumWidth(), 225);
        EXPECT_LE(w->width(), 225);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        auto* grid = namedChild<QTableWidget>(w, "Grid1");
        EXPECT_EQ(grid->rowCount(), c.tables);
        // The last row is measured, as it is the one that would differ if only the first rows got
        // their height.
        EXPECT_EQ(grid->rowHeight(c.tables - 1), 32);
        EXPECT_TRUE(platform::placementFaults(w).isEmpty());
        // Without the release the next round would be handed this window, with the old number of
        // rows.
        platform::screens().release(QLatin1String(knockout::kTischanzeigeSpezial));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The colour follows the match's draw size. occupy() sets the logical field _8er only for the
// exact text "8er", so the row with "16er" and the free one both stay grey.
TEST_F(TableWindows, EightPlayerRowsAreYellowTheOthersGrey) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    // Tables count from 1 and grid rows from 0: the match at table 1 is looked for in row 0.
    occupy(kHpt, 1, {"Acht A", "Acht B", "R1", "H", {}, 2, "Mädchen U13", "8er"});
    occupy(kHpt, 2, {"Sechzehn A", "Sechzehn B", "R3", "D", {}, 1, "Jungen U15", "16er"});
    Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(w, nullptr);
    // The file holds the number padded to two places, " 1"; the box shows it without the blank.
    EXPECT_EQ(boxText(w, 0, "Tisch"), QStringLiteral("1"));
    EXPECT_EQ(boxText(w, 0, "Spieler1"), QStringLiteral("Acht A"));
    EXPECT_EQ(boxText(w, 1, "Spieler2"), QStringLiteral("Sechzehn B"));
    EXPECT_EQ(boxText(w, 2, "Spieler1"), QString());
    const QColor yellow(255, 255, 0), grey(228, 228, 228);
    for (const auto& [row, colour] : {std::pair{0, yellow}, {1, grey}, {2, grey}}) {
        EXPECT_EQ(drawnColour(w, row), colour) << row;
    }

    // The Top tables have no row colours.
    makeTables(kTop48, knockout::engine::testing::top48TischLayout(), 24);
    Tisch48_Belegung* top = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48"));
    ASSERT_NE(top, nullptr);
    // A frame that does not fill its own background cannot show a row colour, so no pixel needs to
    // be sampled here.
    EXPECT_FALSE(frameOf(top, 0)->autoFillBackground());
}

// Which owner gets the match: by the row's draw size, exactly by form name, after its part was
// chosen; a free table or a closed owner gets nothing, although the menu is shown.
TEST_F(TableWindows, ARightClickHandsTheMatchToTheWindowThatOwnsIt) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* what;
        Match match;
        bool sixteenOpen, eightOpen;
        const char* box;  // where the right button goes; nullptr: the row's frame
        QString entry;
        QStringList sixteen, eight;  // the calls each owner sees
    };
    // All texts empty and D_0 zero: writing this match over a row frees the table again.
    const Match free;
    const Match sixteenConsolation{"Anna", "Berta", "R5", "D", {}, 3, "Jungen U15", "16er"};
    const Match sixteenMain{"Carl", "Dora", "S14", "H", {}, 1, "Herren", "16er"};
    const Match eight{"Emil", "Frida", "P9", "D", {}, 2, "Mädchen U13", "8er"};
    // The first expected call lists the part as D_0, D_1, D_2, the remark in quotes and the draw
    // size, with "-" for an empty D_2; the second names the entry and the field. So the
    // consolation match with D_0 3, "D" and field R5 gives "select 3 D - 'Jungen U15' 16er", then
    // "rc_gewinner R5".
    const Case cases[] = {
        {"free table, winner", free, true, true, nullptr, kWinner, {}, {}},
        {"free table, take-back", free, true, true, "Spieler1", kBack, {}, {}},
        {"sixteen closed, eight open", sixteenMain, false, true, nullptr, kWinner, {}, {}},
        {"sixteen, consolation",
         sixteenConsolation,
         true,
         true,
         nullptr,
         kWinner,
         {"select 3 D - 'Jungen U15' 16er", "rc_gewinner R5"},
         {}},
        {"sixteen, main, on a box",
         sixteenMain,
         true,
         true,
         "Spieler2",
         kBack,
         {"select 1 H - 'Herren' 16er", "rc_spielzurueck S14"},
         {}},
        {"eight, on the table number",
         eight,
         true,
         true,
         "Tisch",
         kWinner,
         {},
         {"select 2 D - 'Mädchen U13' 8er", "rc_gewinner P9"}},
        {"eight closed", eight, true, false, nullptr, kWinner, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One window serves all the cases, so each round overwrites table 3 in the file and has
        // the window read it again.
        occupy(kHpt, 3, c.match);
        w->refresh();
        std::unique_ptr<KnockoutStandIn> sixteen, eightOwner;
        if (c.sixteenOpen) sixteen = std::make_unique<KnockoutStandIn>(knockout::kFormHauptTrost);
        if (c.eightOpen)
            eightOwner = std::make_unique<KnockoutStandIn>(knockout::kForm8Haupt8Trost);
        std::optional<int> drawOption;
        // The draw is read at the moment the winner entry is called. A part selected only
        // afterwards would leave the same final state but a different value here.
        if (sixteen)
            sixteen->onWinner = [&](const QString&) {
                drawOption = sixteen->selected->drawOption();
            };
        // Set by hand so that the false checked after the choice proves that using the menu ended
        // the pause, whatever the flag was before.
        platform::flags().BCode_Pause = true;
        QMenu* menu = rightClick(w, 2, c.box);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QStringLiteral("Tisch: 3"));
        EXPECT_EQ(entries(menu),
                  QStringList({"Tisch: 3", "Gewinner eintragen", "-", "Spiel geht zurück"}));
        // Even a free table's menu offers everything; such a choice simply reaches nobody.
        for (QAction* a : menu->actions()) EXPECT_TRUE(a->isEnabled());
        choose(menu, c.entry);
        EXPECT_FALSE(menu->isVisible());
        if (sixteen) {
            // The whole lists are compared, so an extra call or a swapped order fails too. An open
            // owner that should get nothing is held to an empty list.
            EXPECT_EQ(sixteen->calls, c.sixteen);
        }
        if (eightOwner) {
            EXPECT_EQ(eightOwner->calls, c.eight);
        }
        EXPECT_FALSE(platform::flags().BCode_Pause);
        // The consolation row switched the sixteen-player window to its consolation draw.
        if (c.match.feldname == u"R5") {
            // The optional equals 2 only when it holds a value, so this also fails if the winner
            // entry was never called.
            EXPECT_EQ(drawOption, 2);
        }
    }
}

// The Top48 part of a table's match is chosen before the winner entry opens; the Top24 variant
// A window is found by its exact form name only.
TEST_F(TableWindows, TheTopWindowsShowTheMatchesPartFirst) {
    makeTables(kTop48, knockout::engine::testing::top48TischLayout(), 24);
    occupy(kTop48, 7, {"Gerda", "Hilde", "F29", "D", "un", 0, {}, {}});
    Tisch48_Belegung* w = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48"));
    ASSERT_NE(w, nullptr);
    {
        KnockoutStandIn top24a(knockout::kFormTop24a);
        KnockoutStandIn top48(knockout::kFormTop48);
        std::optional<std::array<int, 3>> atEntry;
        top48.onWinner = [&](const QString&) {
            const knockout::TablePartition& p = *top48.selected;
            atEntry = std::array{p.drawOption(), p.halfOption(), p.top48Offset()};
        };
        choose(rightClick(w, 6), kWinner);
        EXPECT_EQ(top48.calls, QStringList({"select 0 D un '' -", "rc_gewinner F29"}));
        // All three values were captured on entry: draw and half option from "D" and "un", and the
        // offset that goes with them. Had the part been chosen too late, the values would differ
        // or be absent.
        EXPECT_EQ(atEntry, (std::array{2, 2, 240}));
        EXPECT_TRUE(top24a.calls.isEmpty());
    }
    {
        // Only the Top24 A window open: the Top48 table's match is not its own.
        KnockoutStandIn top24a(knockout::kFormTop24a);
        choose(rightClick(w, 6), kWinner);
        EXPECT_TRUE(top24a.calls.isEmpty());
    }
    // The Top24a window opens under the same name, so the Top48 one has to go first.
    platform::screens().release(QLatin1String(knockout::kTischanzeige48Spezial));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    makeTables(kTop24a, top24aTisch(), 24);
    occupy(kTop24a, 2, {"Ida", "Jana", "S3", "D", {}, 0, {}, {}});
    w = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top24a"));
    ASSERT_NE(w, nullptr);
    KnockoutStandIn top24("FORM_TOP24");
    choose(rightClick(w, 1), kBack);
    EXPECT_TRUE(top24.calls.isEmpty());
    KnockoutStandIn top24a(knockout::kFormTop24a);
    choose(rightClick(w, 1), kBack);
    EXPECT_EQ(top24a.calls, QStringList({"select 0 D - '' -", "rc_spielzurueck S3"}));
    // One sex takes 64 rows of the Top24a draw and the women follow the men, so "D" starts at
    // offset 64.
    EXPECT_EQ(top24a.selected->top24aOffset(), 64);
    EXPECT_TRUE(top24.calls.isEmpty());
}

// Two windows are open under one form name. The later one gets the match, and it must be back from
// its minimised state before the entry is called.
TEST_F(TableWindows, TheNewestOwnerTakesTheMatchAndIsRestoredFirst) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    occupy(kHpt, 5, {"Anna", "Berta", "R7", "H", {}, 1, "Herren", "16er"});
    Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(w, nullptr);
    KnockoutStandIn older(knockout::kFormHauptTrost);
    KnockoutStandIn newer(knockout::kFormHauptTrost);
    newer.showMinimized();
    ASSERT_TRUE(newer.isMinimized());
    // Starts as true so that a callback that never ran fails the check as well.
    bool minimisedAtEntry = true;
    newer.onWinner = [&](const QString&) { minimisedAtEntry = newer.isMinimized(); };
    choose(rightClick(w, 4), kWinner);
    EXPECT_TRUE(older.calls.isEmpty());
    // Two calls are the selection of the part and the winner entry; the older window must see
    // neither.
    EXPECT_EQ(newer.calls.size(), 2);
    EXPECT_FALSE(minimisedAtEntry);
    EXPECT_FALSE(newer.isMinimized());
}

TEST_F(TableWindows, NothingChosenOrNoTableFileDoesNothing) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    occupy(kHpt, 1, {"Anna", "Berta", "R1", "H", {}, 1, "Herren", "16er"});
    Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(w, nullptr);
    KnockoutStandIn sixteen(knockout::kFormHauptTrost);

    // Raised before the menu opens, because leaving it with Escape has to end the pause just as a
    // choice does.
    platform::flags().BCode_Pause = true;
    QMenu* menu = rightClick(w, 0);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(platform::flags().BCode_Pause);
    EXPECT_TRUE(sixteen.calls.isEmpty());

    // The table's file went away under the window: no menu.
    ASSERT_TRUE(tmp.folder().removeTable(kHpt));
    platform::flags().BCode_Pause = true;
    EXPECT_EQ(rightClick(w, 0), nullptr);
    // The pause ends although no menu came up; otherwise the scanner timers would go on waiting
    // after a click that led nowhere.
    EXPECT_FALSE(platform::flags().BCode_Pause);
    EXPECT_TRUE(sixteen.calls.isEmpty());
}

// While a table window is active the scanner timers wait; which gestures end the wait differs.
TEST_F(TableWindows, TheScannerPauseWhileATableWindowIsActive) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    makeTables(kTop48, knockout::engine::testing::top48TischLayout(), 24);
    struct Case {
        const char* what;
        bool top48;
        const char* gesture;
        bool ends;
    };
    // A left click ends the pause in both windows. The middle button and a change of focus end it
    // in the main table window but not in the Top48 one. The double click is tried on the Top48
    // window alone.
    const Case cases[] = {
        {"click", false, "left", true},    {"click", true, "left", true},
        {"middle", false, "middle", true}, {"middle", true, "middle", false},
        {"focus", false, "focus", true},   {"focus", true, "focus", false},
        {"double", true, "double", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.top48 ? " Top48" : " Spezial"));
        // The two window classes are siblings, so one arm needs the cast to give the conditional a
        // common pointer type.
        knockout::TableWindow* w = c.top48
                                       ? static_cast<knockout::TableWindow*>(Tisch48_Belegung::open(
                                             tmp.folder(), QStringLiteral("Top48")))
                                       : Tisch_Belegung::open(tmp.folder());
        ASSERT_NE(w, nullptr);
        // Lowered after opening, so that the true below comes from the window becoming active.
        platform::flags().BCode_Pause = false;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_TRUE(platform::flags().BCode_Pause);

        QWidget* row = frameOf(w, 0);
        // A std::string makes the comparisons below compare text; on the bare pointers == would
        // compare addresses.
        const std::string g = c.gesture;
        if (g == "left") QTest::mouseClick(row, Qt::LeftButton);
        if (g == "middle") QTest::mouseClick(row, Qt::MiddleButton);
        if (g == "double") {
            // The double click alone, without the presses before it.
            QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5),
                          row->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            // A left click ends the pause by itself, so presses sent ahead of the double click
            // would hide whether the double click does.
            QApplication::sendEvent(row, &e);
        }
        // The first row must really hold the focus, so that the move to the second row takes it
        // away from there.
        if (g == "focus") {
            row->setFocus();
            ASSERT_TRUE(row->hasFocus());
            frameOf(w, 1)->setFocus();
        }
        EXPECT_EQ(platform::flags().BCode_Pause, !c.ends);
        // Released by pointer, as the loop does not know which of the two names holds the window.
        platform::screens().release(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows one open window through an occupied table, a freed one, added tables and an unreadable
// file.
TEST_F(TableWindows, ARefreshShowsTheTablesAsTheyAreNow) {
    makeTables(kHpt, tables::hptTroTisch(), 24);
    Tisch_Belegung* w = Tisch_Belegung::open(tmp.folder());
    ASSERT_NE(w, nullptr);
    occupy(kHpt, 4, {"Anna", "Berta", "R1", "H", {}, 1, "Herren", "8er"});
    EXPECT_EQ(boxText(w, 3, "Spieler1"), QString());  // until the owner refreshes
    w->refresh();
    EXPECT_EQ(boxText(w, 3, "Spieler1"), QStringLiteral("Anna"));
    EXPECT_EQ(drawnColour(w, 3), QColor(255, 255, 0));

    // The occupancy grew to table 30.
    {
        store::Table t = store::Table::load(tmp.file(kHpt));
        // appendBlank() returns the index of the new record: the first one added has index 24 and
        // becomes table 25, the last has index 29 and becomes table 30.
        while (t.recordCount() < 30) {
            const int r = t.appendBlank();
            t.setText(r, "Tisch", QString::number(r + 1));
        }
        // occupy() loads its own copy from disk, so the added records have to be saved before it
        // runs.
        t.save();
    }
    // The empty match clears the names and _8er, which turns the row from yellow back to grey.
    occupy(kHpt, 4, {});
    occupy(kHpt, 30, {"Carl", "Dora", "R3", "H", {}, 1, "Herren", "16er"});
    w->refresh();
    EXPECT_EQ(namedChild<QTableWidget>(w, "Grid1")->rowCount(), 30);
    EXPECT_EQ(boxText(w, 3, "Spieler1"), QString());
    EXPECT_EQ(drawnColour(w, 3), QColor(228, 228, 228));
    EXPECT_EQ(boxText(w, 29, "Tisch"), QStringLiteral("30"));
    EXPECT_EQ(boxText(w, 29, "Spieler2"), QStringLiteral("Dora"));

    // A table it cannot read leaves the rows as they were.
    writeFile(tmp.file(kHpt), "no table");
    // The file now exists but is no table. The refresh must keep the old rows and not empty the
    // grid.
    w->refresh();
    EXPECT_EQ(boxText(w, 29, "Spieler2"), QStringLiteral("Dora"));
}
