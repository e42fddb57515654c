// Which window a box, a preview, a dialog or a picker belongs to, driven as the operator meets
// them: the eight-player knock-out window opened from the main menu through the special-systems
// selector, over a tournament with two groups played out; each window it opens is answered as it
// comes up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "app/main_menu.h"
#include "app/start_program.h"
#include "followup/group_wahl.h"
#include "followup/top/evaluation_marks.h"
#include "knockout/common/discipline_kind.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/main_consolation_setup.h"
#include "knockout/output/sheet_code.h"
#include "platform/path_map.h"
#include "platform/preview_window.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/window_checks.h"
#include "platform/window_owner.h"
#include "platform/window_placement.h"
#include "store/dbf_table.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

namespace {

bool isNewWindow(const QWidget* w, const QList<QWidget*>& before) {
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && !before.contains(w) && (type == Qt::Dialog || type == Qt::Window);
}

// A window that came up, and the window the window system was told it belongs to.
struct Seen {
    QString kind;
    QWindow* transientParent = nullptr;
};

class OwnedWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        drivesBefore_ = qgetenv("RUV_LAUFWERKE");
        qputenv("RUV_LAUFWERKE", tmp_.path().toUtf8());
        env_.workDir = tmp_.file(QStringLiteral("turnier"));
        QDir().mkpath(env_.workDir);
        env_.displayDir = platform::displayFolder();
        QDir().mkpath(env_.displayDir);
        setupMessages_.emplace();
        shell::startUp(env_);
        platform::installWindowOwnership();
        const store::WorkFolder work(env_.workDir);
        main_consolation::addDisciplines(work, knockout::DrawKind::Ko8, {"Jungen 15"});
        main_consolation::addGroups(work, env_.displayDir, {6, 6});
        main_consolation::assignGroups(
            work, {{"H01", "A", 4}, {"H01", "B", 4}, {"T01", "A", -5}, {"T01", "B", -5}});

        menu_ = new shell::MainMenu(work, tmp_.path() + QStringLiteral("/prog/"));
        menu_->setWindowModality(Qt::ApplicationModal);
        menu_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu_));
        press(menu_, "Cmd_Spezial");
        selector_ = platform::screens().findForm(QStringLiteral("erg_uebern"));
        ASSERT_NE(selector_, nullptr);
        press(selector_, "Cmd_Hpt8_Tro8");
        ko_ = platform::screens().findForm(QStringLiteral("FORM_8HAUPT_8TROST"));
        ASSERT_NE(ko_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ko_));
        // Both draws built from the groups, as the operator does before play.
        press(ko_, "Cmd_Gruppen");
        press(ko_, "Cmd_HPT");
        press(ko_, "Cmd_Gruppen");
        press(ko_, "Cmd_Trost");
        ASSERT_TRUE(QTest::qWaitForWindowActive(ko_));
        // From here on the real message boxes.
        setupMessages_.reset();
    }

    void TearDown() override {
        platform::screens().releaseAllExcept(QStringLiteral("FORM_START"));
        delete menu_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        platform::flags() = platform::ProgramFlags{};
        followup::aWahl().clear();
        followup::programMarks().resetAll();
        qputenv("RUV_LAUFWERKE", drivesBefore_);
    }

    // A button of a window clicked with the mouse, as far as it is on screen.
    static void press(QWidget* window, const char* member) {
        auto* b = namedChild<QAbstractButton>(window, member);
        ASSERT_TRUE(b->isVisible()) << member;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Runs the step, answering every window that comes up meanwhile with `answer` (which closes
    // it); returns what came up, in order.
    std::vector<Seen> answered(const std::function<void()>& step,
                               const std::function<QString(QWidget*)>& answer) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        std::vector<Seen> seen;
        QList<QPointer<QWidget>> handled;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!isNewWindow(w, before) || handled.contains(w)) continue;
                handled.append(w);
                seen.push_back({QString(), w->windowHandle()->transientParent()});
                seen.back().kind = answer(w);
                return;
            }
        });
        poll.start();
        step();
        // Modeless windows are answered after the step has returned.
        for (int i = 0; i < 50; ++i) {
            bool open = false;
            for (QWidget* w : QApplication::topLevelWidgets()) open |= isNewWindow(w, before);
            if (!open && !seen.empty()) break;
            QTest::qWait(10);
        }
        poll.stop();
        return seen;
    }

    void expectOwnedByTheKnockOutWindow(const std::vector<Seen>& seen, const QStringList& kinds) {
        QStringList came;
        for (const Seen& s : seen) {
            came << s.kind;
            EXPECT_EQ(s.transientParent, ko_->windowHandle())
                << s.kind.toStdString() << " is not told to belong to the knock-out window";
        }
        EXPECT_EQ(came, kinds);
        // Back in the window the operator works in, not in the menu beneath it.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == ko_.data(); }, 1000))
            << "active: "
            << (QApplication::activeWindow()
                    ? qPrintable(QApplication::activeWindow()->objectName())
                    : "none");
    }

    TempFolder tmp_;
    QByteArray drivesBefore_;
    shell::StartEnvironment env_;
    std::optional<platform::ScopedMessages> setupMessages_;
    QPointer<shell::MainMenu> menu_;
    QPointer<QWidget> selector_;
    QPointer<QWidget> ko_;
};

// The knock-out windows' own answers to what comes up from them.
QString closeByButton(QWidget* w, const char* button) {
    QTest::mouseClick(namedChild<QAbstractButton>(w, button), Qt::LeftButton);
    return w->objectName();
}

TEST_F(OwnedWindows, TheHtmlPageDialogAndItsMessageBelongToTheKnockOutWindow) {
    const QString page = tmp_.file(QStringLiteral("felder.html"));
    const auto seen = answered([this] { press(ko_, "Cmd_Htlm"); },
                               [&](QWidget* w) -> QString {
                                   if (auto* d = qobject_cast<QFileDialog*>(w)) {
                                       d->selectFile(page);
                                       static_cast<QDialog*>(d)->accept();
                                       return QStringLiteral("Dateiname:");
                                   }
                                   auto* box = qobject_cast<QMessageBox*>(w);
                                   if (!box) return w->objectName();
                                   QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
                                   return QStringLiteral("Meldung");
                               });
    // The box comes up while the file dialog has just closed and no window is active.
    expectOwnedByTheKnockOutWindow(seen, {QStringLiteral("Dateiname:"), QStringLiteral("Meldung")});
    EXPECT_TRUE(QFileInfo::exists(page));
}

// Without a window manager a click activates no window: the menu can stay the active window
// while the operator works with the mouse in the knock-out window over it. A box that comes up
// then belongs to the knock-out window, and closing it hands him back there.
TEST_F(OwnedWindows, ABoxAfterAClickInAWindowUnderAnActiveMenuBelongsToThatWindow) {
    menu_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu_));
    QTest::qWait(50);
    // A click on the discipline heading moves no focus and so asks for no activation.
    auto* heading = namedChild<QWidget>(ko_, "Ueberschrift");
    ASSERT_EQ(heading->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(heading, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), menu_.data());
    const auto seen =
        answered([] { platform::messages().tell(QStringLiteral("Hinweis")); },
                 [](QWidget* w) {
                     QTest::mouseClick(qobject_cast<QMessageBox*>(w)->buttons().constFirst(),
                                       Qt::LeftButton);
                     return QStringLiteral("Meldung");
                 });
    expectOwnedByTheKnockOutWindow(seen, {QStringLiteral("Meldung")});
}

TEST_F(OwnedWindows, ThePreviewOfTheDrawsBelongsToTheKnockOutWindow) {
    const auto seen = answered([this] { press(ko_, "Cmd_Drucken"); },
                               [](QWidget* w) { return closeByButton(w, "Cmd_Schliessen"); });
    ASSERT_FALSE(seen.empty());
    expectOwnedByTheKnockOutWindow(seen,
                                   QStringList(int(seen.size()), QStringLiteral("PreviewForm")));
}

TEST_F(OwnedWindows, TheDisciplinePickerBelongsToTheKnockOutWindow) {
    const auto seen = answered([this] { press(ko_, "Cmd_Disziplin"); },
                               [](QWidget* w) { return closeByButton(w, "Cmd_Abbr"); });
    expectOwnedByTheKnockOutWindow(seen, {QStringLiteral("Form_AkCode")});
}

TEST_F(OwnedWindows, ThePlayerPickerOfASlotBelongsToTheKnockOutWindow) {
    auto* slot = ko_->findChild<QWidget*>(QStringLiteral("Cont_Haupt"))
                     ->findChild<knockout::SlotLabel*>(QStringLiteral("R1"));
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->isVisible());
    QTest::mousePress(slot, Qt::RightButton, {}, slot->rect().center());
    auto* menu = ko_->findChild<QMenu*>(QStringLiteral("Menu_Feld"));
    ASSERT_NE(menu, nullptr);
    QAction* place = nullptr;
    for (QAction* a : menu->actions())
        if (QString(a->text()).remove(u'&') == QLatin1String("Teilnehmer setzen")) place = a;
    ASSERT_NE(place, nullptr);
    const auto seen = answered(
        [&] {
            place->trigger();
            menu->close();
        },
        [](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape);
            return w->objectName();
        });
    expectOwnedByTheKnockOutWindow(seen, {QStringLiteral("FORM_SPIELERWAHL")});
}

// The windows raised while it is in place, in order.
class RaiseSpy : public QObject {
  public:
    RaiseSpy() { qApp->installEventFilter(this); }
    ~RaiseSpy() override { qApp->removeEventFilter(this); }
    QList<QWidget*> raised;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow())
            raised.append(static_cast<QWidget*>(o));
        return false;
    }
};

// The menu brought to the front (by a click, or by the window system) stays beneath the windows
// opened from it: they are raised over it again, the one the operator used last on top.
TEST_F(OwnedWindows, TheMenuComingToTheFrontPutsItsWindowsBackAboveIt) {
    RaiseSpy spy;
    menu_->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.raised.contains(ko_.data()); }, 1000));
    EXPECT_EQ(QApplication::activeWindow(), menu_.data()) << "the menu keeps the keyboard";
    EXPECT_FALSE(spy.raised.contains(menu_.data()));
    EXPECT_EQ(spy.raised.last(), ko_.data()) << "the window used last ends on top";
    EXPECT_EQ(platform::ownerOf(ko_), selector_.data()) << "opened from the selector";
}

// The active window, once the window system has handed the activation on.
bool activeIs(const QWidget* w) {
    // As long as a busy machine takes: the wait ends as soon as it holds.
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// The selector brought forward over the eight-player window opens another knock-out window by
// its button, as the operator does to play both.
QPointer<QWidget> openFromTheSelector(QWidget* selector, const char* button, const char* form) {
    selector->activateWindow();
    if (!activeIs(selector)) return nullptr;
    QTest::mouseClick(namedChild<QAbstractButton>(selector, button), Qt::LeftButton);
    QApplication::processEvents();
    QPointer<QWidget> opened = platform::screens().findForm(QLatin1String(form));
    if (!opened || !activeIs(opened)) return nullptr;
    return opened;
}

QPointer<QWidget> openSixteenFromTheSelector(QWidget* selector) {
    return openFromTheSelector(selector, "Cmd_Haupt_Trost", "FORM_HAUPT_TROST");
}

// Opening the sixteen-player window brings the eight-player window forward with it. When the
// menu then comes to the front, the two knock-out windows go back above the selector, not
// beneath it.
TEST_F(OwnedWindows, TheMenuComingToTheFrontKeepsTheWindowsUsedTogetherAboveTheSelector) {
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    ASSERT_NE(sixteen, nullptr);
    RaiseSpy spy;
    menu_->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.raised.contains(sixteen.data()); }, 1000));
    const qsizetype selector = spy.raised.lastIndexOf(selector_.data());
    const qsizetype eight = spy.raised.lastIndexOf(ko_.data());
    ASSERT_GE(eight, 0);
    EXPECT_LT(selector, eight) << "the eight-player window ends beneath the selector";
    EXPECT_LT(eight, spy.raised.lastIndexOf(sixteen.data()));
}

// With the sixteen- and the eight-player window open side by side, closing the one returns the
// operator to the other: the selector they were opened from would come up over it and cover it.
// Closing the last returns him to the selector.
TEST_F(OwnedWindows, ClosingOneOfTwoKnockOutWindowsUsedTogetherReturnsToTheOther) {
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    ASSERT_NE(sixteen, nullptr);
    ko_->activateWindow();
    ASSERT_TRUE(activeIs(ko_));
    press(ko_, "Cmd_Beenden");
    ASSERT_TRUE(QTest::qWaitFor([this] { return ko_.isNull() || !ko_->isVisible(); }));
    EXPECT_TRUE(activeIs(sixteen))
        << "active: "
        << qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                   : QStringLiteral("none"));
    press(sixteen, "Cmd_Beenden");
    EXPECT_TRUE(activeIs(selector_));
}

// Where no window manager runs, the window system activates a window clicked only after the
// click: the eight-player window's closing button, clicked while the sixteen-player window is
// still the active one, closes the window the operator works in, and hands him to the other.
TEST_F(OwnedWindows, AWindowClosedByAClickBeforeItsActivationHandsTheOperatorBack) {
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    ASSERT_NE(sixteen, nullptr);
    RaiseSpy spy;
    press(ko_, "Cmd_Beenden");
    ASSERT_TRUE(QTest::qWaitFor([this] { return ko_.isNull() || !ko_->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.raised.contains(sixteen.data()); }, 1000))
        << "the sixteen-player window is not brought forward";
    EXPECT_TRUE(activeIs(sixteen));
}

// The table window beside the knock-out windows belongs to the modal menu, or it would take no
// input. It is its window from the start: given to the menu only once shown, it would be unmapped
// and mapped again at once, which a busy window manager can miss, leaving it off the screen while
// the program takes it for shown.
TEST_F(OwnedWindows, TheTableWindowIsShownOnceAndOnTheMenuFromTheStart) {
    platform::screens().release(QLatin1String(knockout::kTischanzeigeSpezial));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(knockout::Tisch_Belegung::instance(), nullptr);
    struct Shows : QObject {
        QStringList seen;  // "shown" or "hidden", with the parent the window had then
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* w = qobject_cast<knockout::Tisch_Belegung*>(o);
            if (w && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
                seen << QStringLiteral("%1 on %2")
                            .arg(e->type() == QEvent::Show ? QStringLiteral("shown")
                                                           : QStringLiteral("hidden"),
                                 w->parentWidget() ? w->parentWidget()->objectName()
                                                   : QStringLiteral("nothing"));
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    qApp->removeEventFilter(&shows);
    ASSERT_NE(sixteen, nullptr);
    const knockout::Tisch_Belegung* tables = knockout::Tisch_Belegung::instance();
    ASSERT_NE(tables, nullptr);
    EXPECT_TRUE(tables->isVisible());
    EXPECT_EQ(shows.seen.join(QStringLiteral(", ")).toStdString(), "shown on Form_Start");
}

// The operator leaves the selector while the eight-player window is still open: he goes on in
// that window, in front, not in the menu beneath it, which would take his keys from under it.
TEST_F(OwnedWindows, LeavingTheSelectorHandsTheOperatorToTheKnockOutWindowStillOpen) {
    selector_->activateWindow();
    ASSERT_TRUE(activeIs(selector_));
    press(selector_, "Cmd_Beenden");
    ASSERT_TRUE(QTest::qWaitFor([this] { return selector_.isNull() || !selector_->isVisible(); }));
    EXPECT_TRUE(activeIs(ko_)) << "active: "
                               << qPrintable(QApplication::activeWindow()
                                                 ? QApplication::activeWindow()->objectName()
                                                 : QStringLiteral("none"));
}

// The selector's button of a knock-out window already open brings that window forward: the
// selector he clicked in would cover it otherwise.
TEST_F(OwnedWindows, TheSelectorsButtonOfAnOpenKnockOutWindowBringsItForward) {
    selector_->activateWindow();
    ASSERT_TRUE(activeIs(selector_));
    RaiseSpy spy;
    press(selector_, "Cmd_Hpt8_Tro8");
    EXPECT_TRUE(spy.raised.contains(ko_.data())) << "the window is not raised";
    EXPECT_TRUE(activeIs(ko_)) << "active: "
                               << qPrintable(QApplication::activeWindow()
                                                 ? QApplication::activeWindow()->objectName()
                                                 : QStringLiteral("none"));
}

// With the selector in front, every knock-out window keeps a stretch of its title bar in view to
// bring it back; the selector's BEENDEN stays clear of the table window's column.
TEST_F(OwnedWindows, TheSelectorInFrontLeavesTheKnockOutWindowsTitleBarsInView) {
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    ASSERT_NE(sixteen, nullptr);
    selector_->activateWindow();
    ASSERT_TRUE(activeIs(selector_));
    const QRect over = selector_->frameGeometry();
    for (const QWidget* w : {ko_.data(), sixteen.data()}) {
        EXPECT_GE(platform::titleInView(w->frameGeometry(), over, platform::kTitleBarAllowance),
                  platform::kTitleInView)
            << w->objectName().toStdString() << " at " << w->frameGeometry().y()
            << " under the selector at " << over.y();
    }
    const auto* end = namedChild<QWidget>(selector_, "Cmd_Beenden");
    const QRect button(end->mapToGlobal(QPoint(0, 0)), end->size());
    const QWidget* tables = knockout::Tisch_Belegung::instance();
    ASSERT_NE(tables, nullptr);
    EXPECT_FALSE(button.intersects(tables->frameGeometry()))
        << "BEENDEN at " << button.x() << "," << button.y() << " under the table window at "
        << tables->frameGeometry().x();
}

// Top24 variant A opened from the selector beside the eight-player window, each with its table
// window.
QPointer<QWidget> openTop24aFromTheSelector(QWidget* selector) {
    return openFromTheSelector(selector, "Cmd_Top24_a_KO", "FORM_TOP24A");
}

// The table windows of two knock-out windows open together share the column at the right edge:
// neither hides the other.
TEST_F(OwnedWindows, TheTableWindowsOfTwoKnockOutWindowsDoNotHideEachOther) {
    const QPointer<QWidget> top24a = openTop24aFromTheSelector(selector_);
    ASSERT_NE(top24a, nullptr);
    const QWidget* eight = knockout::Tisch_Belegung::instance();
    const QWidget* top = knockout::Tisch48_Belegung::instance();
    ASSERT_NE(eight, nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(eight->isVisible() && top->isVisible());
    EXPECT_FALSE(eight->frameGeometry().intersects(top->frameGeometry()))
        << "at " << eight->frameGeometry().y() << " and " << top->frameGeometry().y();
    const QRect screen = top->screen()->availableGeometry();
    for (const QWidget* w : {eight, top}) {
        const QRect f = w->frameGeometry();
        EXPECT_TRUE(screen.contains(f)) << "leaves the screen at " << f.x() << "," << f.y() << " "
                                        << f.width() << "x" << f.height();
    }
}

// The title bar's X closes a Top window as its BEENDEN does: its table window goes with it.
TEST_F(OwnedWindows, ATopWindowClosedByItsTitleBarTakesItsTableWindowWithIt) {
    const QPointer<QWidget> top24a = openTop24aFromTheSelector(selector_);
    ASSERT_NE(top24a, nullptr);
    const QPointer<QWidget> tables = knockout::Tisch48_Belegung::instance();
    ASSERT_NE(tables, nullptr);
    top24a->close();  // what the window system does on the title bar's X
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(tables.isNull() || !tables->isVisible()) << "the table window stays open";
    EXPECT_EQ(knockout::Tisch48_Belegung::instance(), nullptr);
}

// The code on the umpire sheet of the eight-player main draw's first-round match between two
// slots of discipline 1, section "A".
QString eightPlayerSheet(const QString& workDir, const QString& slotA, const QString& slotB) {
    const store::Table t = store::Table::load(workDir + QStringLiteral("/KO_Hpt8_Tro8.dbf"));
    QHash<QString, int> numbers;
    for (int row = 0; row < std::min(32, t.recordCount()); ++row)
        if (t.trimmed(row, "D_1") == QLatin1String("H"))
            numbers.insert(t.trimmed(row, "FD1"), static_cast<int>(t.intOr0(row, "LFD_NR")));
    return knockout::output::mainConsolationSheetCode(1, numbers.value(slotA), numbers.value(slotB),
                                                      QLatin1Char('A'));
}

// The sixteen-player window's scanner reads a sheet of the eight-player window: that window
// comes forward and asks for the table at once. Its activation comes through while the table
// choice is open, which the toolkit then passes over; once the table is chosen the operator
// works in the eight-player window all the same, and its scanner box takes the next code.
TEST_F(OwnedWindows, AScannedCallHandedToTheOtherWindowLeavesTheOperatorThere) {
    const QPointer<QWidget> sixteen = openSixteenFromTheSelector(selector_);
    ASSERT_NE(sixteen, nullptr);
    press(sixteen, "Cmd_BarCode");
    auto* box = namedChild<QLineEdit>(sixteen, "Txt_BarCode");
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    const QString code = eightPlayerSheet(env_.workDir, QStringLiteral("R5"), QStringLiteral("R7"));
    // The table choice answered with its first table as soon as it is open.
    QString chosen;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->objectName() != QLatin1String("Menu_Tisch")) return;
        for (QAction* a : menu->actions()) {
            if (a->data().toInt() <= 0) continue;
            chosen = a->text();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    });
    answer.start();
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
    answer.stop();
    ASSERT_FALSE(chosen.isEmpty()) << "no table choice came up for " << code.toStdString();
    auto* call = ko_->findChild<QWidget*>(QStringLiteral("Cont_Haupt"))
                     ->findChild<knockout::SlotLabel*>(QStringLiteral("R6"));
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->text().startsWith(QLatin1String("<Tisch:"))) << call->text().toStdString();
    EXPECT_TRUE(activeIs(ko_)) << "active: "
                               << qPrintable(QApplication::activeWindow()
                                                 ? QApplication::activeWindow()->objectName()
                                                 : QStringLiteral("none"));
    auto* next = namedChild<QLineEdit>(ko_, "Txt_BarCode");
    EXPECT_TRUE(QTest::qWaitFor([next] { return next->hasFocus(); }))
        << "the keys go to "
        << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("nothing"));
}

}  // namespace
