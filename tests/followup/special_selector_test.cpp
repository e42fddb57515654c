// The special-systems selector: its knock-out buttons with stand-in knock-out windows, its TOP
// page buttons, and the page itself.
#include "followup/special_selector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "followup/erg_uebern.h"
#include "followup/knockout_launch.h"
#include "followup/knockout_openers.h"
#include "followup/special_page.h"
#include "followup_fixture.h"
#include "platform/not_available.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/window_checks.h"

namespace {

// A knock-out window as the selector meets it: its form name, the off-screen focus holder, the
// scanner toggle and the hand-over of the 8- and 16-player windows.
class StandInWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Bar_Code8_Aktiv MEMBER barCode8Aktiv)
  public:
    explicit StandInWindow(const QString& formName) {
        setObjectName(formName);
        dummy = new QLineEdit(this);
        dummy->setObjectName(QStringLiteral("Dummy"));
        auto* sheets = new QPushButton(QStringLiteral("Schiri-Zettel"), this);
        sheets->setObjectName(QStringLiteral("Cmd_Schiri_Zettel"));
        toggle = new QPushButton(this);
        toggle->setObjectName(QStringLiteral("Cmd_BarCode"));
        connect(toggle, &QPushButton::clicked, this, [this] {
            ++toggled;
            toggle->setText(QStringLiteral("Ein"));
        });
        resize(400, 300);
    }
    Q_INVOKABLE void BarCode_aktivieren() { ++activated; }

    bool barCode8Aktiv = false;
    int activated = 0;
    int toggled = 0;
    QLineEdit* dummy = nullptr;
    QPushButton* toggle = nullptr;
};

const followup::SelectorButtonDef& buttonNamed(const char* name) {
    for (const auto& b : followup::knockoutButtons()) {
        if (QLatin1String(b.name) == QLatin1String(name)) return b;
    }
    throw std::logic_error(name);
}

// Every stand-in window goes when the test ends; the openers and flags are put back.
class Selector : public ::testing::Test {
  protected:
    void TearDown() override {
        for (const char* w :
             {followup::kWindowTop24a, followup::kWindowTop24b, followup::kWindowTop48,
              followup::kWindowHauptTrost, followup::kWindow8Haupt8Trost})
            followup::setKnockoutOpener(QString::fromLatin1(w), {});
        platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
        windows.clear();
        platform::flags() = platform::ProgramFlags{};
    }

    StandInWindow* openStandIn(const QString& formName, bool minimised = false) {
        windows.push_back(std::make_unique<StandInWindow>(formName));
        StandInWindow* w = windows.back().get();
        platform::screens().add(w);
        if (minimised)
            w->showMinimized();
        else
            w->show();
        return w;
    }

    // Opening a window counts; the opened window is a stand-in.
    void offerOpener(const char* window) {
        followup::setKnockoutOpener(QString::fromLatin1(window), [this, window] {
            ++opened;
            return openStandIn(QString::fromLatin1(window));
        });
    }

    void markGroups(const QStringList& codes) {
        for (const QString& c : codes) marks.mark(f.folder(), c);
    }

    FollowUpFolder f;
    followup::EvaluationMarks marks;
    platform::ScopedMessages messages;
    std::vector<std::unique_ptr<StandInWindow>> windows;
    int opened = 0;
};

const QString kSecondLine =
    QStringLiteral("\n\nGleichzeitiges öffnen nur die 8/16er Haupt/Trost KO-Felder !");

}  // namespace

// At most one of Top24 A, Top24 B and Top48 is open, each knock-out window at most once; the
// names are compared whole, so "FORM_TOP24" never stands for "FORM_TOP24A".
TEST_F(Selector, AnOpenKnockoutWindowIsOnlyRestored) {
    const QString a =
        QStringLiteral("          Top24 Variante A   zuerst schließen !") + kSecondLine;
    const QString b =
        QStringLiteral("          Top24 Variante B   zuerst schließen !") + kSecondLine;
    const QString t = QStringLiteral("          Top48  zuerst schließen !") + kSecondLine;
    const struct {
        const char* button;
        QStringList open;  // form names as the windows are created, in this order
        int found;         // index into open, -1: nothing found, the button opens its window
        QString message;
    } cases[] = {
        {"Cmd_Top24_a_KO", {"Form_Top24a"}, 0, {}},
        {"Cmd_Top24_a_KO", {"Form_Top24"}, 0, b},
        {"Cmd_Top24_a_KO", {"Form_Top48"}, 0, t},
        {"Cmd_Top24_b_KO", {"Form_Top24a"}, 0, a},
        {"Cmd_Top24_b_KO", {"Form_Top24"}, 0, {}},
        {"Cmd_Top24_b_KO", {"Form_Top48"}, 0, t},
        {"Cmd_Top48", {"Form_Top24a"}, 0, a},
        {"Cmd_Top48", {"Form_Top24"}, 0, b},
        {"Cmd_Top48", {"Form_Top48"}, 0, {}},
        {"Cmd_Hpt8_Tro8", {"Form_8Haupt_8Trost"}, 0, {}},
        {"Cmd_Haupt_Trost", {"Form_Haupt_Trost"}, 0, {}},
        // The main and consolation windows stand beside each other and beside the other three.
        {"Cmd_Hpt8_Tro8", {"Form_Haupt_Trost", "Form_Top24a"}, -1, {}},
        {"Cmd_Top48", {"Form_Haupt_Trost", "Form_8Haupt_8Trost"}, -1, {}},
        {"Cmd_Haupt_Trost", {"Form_Top48", "Form_8Haupt_8Trost"}, -1, {}},
        // The first open window in the program's order decides.
        {"Cmd_Top24_b_KO", {"Form_Haupt_Trost", "Form_Top48", "Form_Top24a"}, 1, t},
        // Names that only begin alike are other windows.
        {"Cmd_Top24_b_KO", {"Form_Top24ab", "Form_Top2"}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + c.open.join(u',').toStdString());
        std::vector<StandInWindow*> open;
        for (const QString& name : c.open) open.push_back(openStandIn(name, true));
        offerOpener(buttonNamed(c.button).window);
        markGroups({QStringLiteral("J15A")});
        const followup::KnockoutLaunch done =
            followup::launchKnockout(buttonNamed(c.button), f.folder(), marks);
        if (c.found < 0) {
            EXPECT_EQ(done, followup::KnockoutLaunch::Opened);
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(messages->count(), 0);
            for (StandInWindow* w : open) EXPECT_TRUE(w->isMinimized());
        } else {
            EXPECT_EQ(done, followup::KnockoutLaunch::Restored);
            EXPECT_EQ(opened, 0);
            for (std::size_t i = 0; i < open.size(); ++i)
                EXPECT_EQ(open[i]->isMinimized(), static_cast<int>(i) != c.found) << i;
            if (c.message.isEmpty()) {
                EXPECT_EQ(messages->count(), 0);
            } else {
                ASSERT_EQ(messages->count(), 1);
                const platform::Message& m = messages->last();
                EXPECT_EQ(m.text, c.message);
                EXPECT_EQ(m.kind, platform::Message::Kind::Timed);
                EXPECT_EQ(m.timeoutMs, 5000);
                EXPECT_EQ(m.buttons, platform::Buttons::Ok);
                EXPECT_TRUE(m.title.isEmpty());
            }
            // A blocked opening leaves the evaluation marks alone.
            EXPECT_TRUE(marks.isMarked(QStringLiteral("J15A")));
        }
        TearDown();
        messages->clear();
        opened = 0;
    }
}

// A window that is closed no longer counts; a second click on an open, not minimised window
// does nothing visible.
TEST_F(Selector, AClosedWindowNoLongerBlocks) {
    StandInWindow* top24a = openStandIn(QStringLiteral("Form_Top24a"));
    offerOpener(followup::kWindowTop48);
    EXPECT_EQ(followup::launchKnockout(buttonNamed("Cmd_Top24_a_KO"), f.folder(), marks),
              followup::KnockoutLaunch::Restored);
    EXPECT_FALSE(top24a->isMinimized());
    EXPECT_EQ(messages->count(), 0);
    top24a->close();
    EXPECT_EQ(followup::launchKnockout(buttonNamed("Cmd_Top48"), f.folder(), marks),
              followup::KnockoutLaunch::Opened);
    EXPECT_EQ(opened, 1);
}

// The new window gets the focus on its off-screen holder (Top24 B on its umpire-sheet button)
// and, while the scanner is on for the 8- and 16-player windows, the scanner too.
TEST_F(Selector, TheOpenedWindowTakesFocusAndScanner) {
    const struct {
        const char* button;
        bool scannerOn;
        const char* focus;
        bool handedOver;  // Bar_Code8_Aktiv set and BarCode_aktivieren called
        int toggled;      // clicks on the window's scanner toggle
    } cases[] = {
        {"Cmd_Haupt_Trost", true, "Dummy", true, 0},
        {"Cmd_Hpt8_Tro8", true, "Dummy", true, 0},
        {"Cmd_Hpt8_Tro8", false, "Dummy", false, 0},
        {"Cmd_Top24_a_KO", true, "Dummy", false, 1},
        {"Cmd_Top24_a_KO", false, "Dummy", false, 0},
        {"Cmd_Top24_b_KO", true, "Cmd_Schiri_Zettel", false, 0},
        {"Cmd_Top48", true, "Dummy", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.scannerOn ? " scanner on" : ""));
        platform::flags().BarCode8_16aktiv = c.scannerOn;
        offerOpener(buttonNamed(c.button).window);
        ASSERT_EQ(followup::launchKnockout(buttonNamed(c.button), f.folder(), marks),
                  followup::KnockoutLaunch::Opened);
        ASSERT_EQ(windows.size(), 1u);
        StandInWindow* w = windows.back().get();
        ASSERT_NE(w->focusWidget(), nullptr);
        EXPECT_EQ(w->focusWidget()->objectName(), QLatin1String(c.focus));
        EXPECT_EQ(w->barCode8Aktiv, c.handedOver);
        EXPECT_EQ(w->activated, c.handedOver ? 1 : 0);
        EXPECT_EQ(w->toggled, c.toggled);
        // The display copies of the new window go through the one hidden window.
        EXPECT_TRUE(platform::screens().holds(QStringLiteral("Ext_xy_Speichern")));
        TearDown();
    }
}

// The main menu is modal and stays open beneath every screen: the windows a knock-out opening
// brings up stand on it, or they would take no input; windows open before stay as they are.
TEST_F(Selector, TheOpenedWindowsStandOnTheMainMenu) {
    QDialog menu;
    menu.setModal(true);
    menu.show();
    platform::screens().bind(QLatin1String(platform::kMorvane), &menu);
    // Windows as another module opens them, without a parent: held by the menu at first.
    const auto unparented = [](QWidget* w) { w->setProperty("skipWindowWatch", true); };
    QWidget before;
    unparented(&before);
    platform::screens().add(&before);
    before.show();
    std::unique_ptr<QWidget> side;
    followup::setKnockoutOpener(QLatin1String(followup::kWindowTop48), [&] {
        windows.push_back(std::make_unique<StandInWindow>(QStringLiteral("Form_Top48")));
        StandInWindow* w = windows.back().get();
        unparented(w);
        platform::screens().add(w);
        w->show();
        // The table window that the knock-out window opens beside itself.
        side = std::make_unique<QWidget>();
        side->setObjectName(QStringLiteral("Tischanzeige_48_Spezial"));
        unparented(side.get());
        platform::screens().add(side.get());
        side->move(900, 40);
        side->show();
        return w;
    });
    ASSERT_EQ(followup::launchKnockout(buttonNamed("Cmd_Top48"), f.folder(), marks),
              followup::KnockoutLaunch::Opened);
    ASSERT_EQ(windows.size(), 1u);
    for (QWidget* w : {static_cast<QWidget*>(windows.back().get()), side.get()}) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(platform::blockedByModal(w)) << w->objectName().toStdString();
    }
    EXPECT_EQ(side->pos(), QPoint(900, 40));
    EXPECT_TRUE(platform::blockedByModal(&before));
    // The menu outlives this test's windows; they go first.
    side.reset();
    windows.clear();
    platform::screens().release(QStringLiteral("Ext_xy_Speichern"));
}

// The display-copy window opened by the first knock-out button serves every later one.
TEST_F(Selector, OneDisplayCopyWindowForAllKnockoutWindows) {
    offerOpener(followup::kWindowHauptTrost);
    offerOpener(followup::kWindow8Haupt8Trost);
    followup::launchKnockout(buttonNamed("Cmd_Haupt_Trost"), f.folder(), marks);
    QWidget* first = platform::screens().window(QStringLiteral("Ext_xy_Speichern"));
    ASSERT_NE(first, nullptr);
    followup::launchKnockout(buttonNamed("Cmd_Hpt8_Tro8"), f.folder(), marks);
    EXPECT_EQ(platform::screens().window(QStringLiteral("Ext_xy_Speichern")), first);
    EXPECT_EQ(opened, 2);
}

// Each button that is not blocked evaluates every group afresh, deleted records or not; an
// empty group list leaves the marks as they are.
TEST_F(Selector, EveryButtonStartsTheEvaluationAfresh) {
    const struct {
        int records;
        int deleted;  // record that is deleted, -1 none
        bool reset;
    } cases[] = {{5, 3, true}, {1, -1, true}, {0, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        FollowUpFolder folder;
        store::Table ausw = folder.load(QString::fromLatin1(tables::kTtAusw));
        QStringList codes;
        for (int r = 0; r < c.records; ++r) {
            codes << QStringLiteral("G%1").arg(r + 1);
            ausw.appendBlank();
            ausw.setText(r, "gruppe", codes.back());
            if (r == c.deleted) ausw.setDeleted(r, true);
        }
        ausw.save();
        followup::EvaluationMarks m;
        for (const QString& code : codes + QStringList{"X"}) m.mark(folder.folder(), code);
        followup::prepareEvaluation(folder.folder(), m);
        for (const QString& code : codes + QStringList{"X"})
            EXPECT_EQ(m.isMarked(code), !c.reset) << code.toStdString();
    }
}

// A window this version does not have yet says so with the button's caption, after the marks
// were reset as for any opening.
TEST_F(Selector, AWindowWithoutOpenerIsNotYetAvailable) {
    f.prelim(QStringLiteral("J15A"), 4, 100);
    for (const auto& b : followup::knockoutButtons()) {
        SCOPED_TRACE(b.name);
        markGroups({QStringLiteral("J15A")});
        messages->clear();
        EXPECT_EQ(followup::launchKnockout(b, f.folder(), marks),
                  followup::KnockoutLaunch::NotAvailable);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->last().text, platform::notAvailableText(QString::fromUtf8(b.caption)));
        EXPECT_FALSE(marks.isMarked(QStringLiteral("J15A")));
        EXPECT_FALSE(platform::screens().holds(QStringLiteral("Ext_xy_Speichern")));
    }
}

// The page as the operator sees it: the eleven buttons with their captions and tooltips, the
// hidden picture that only Ctrl+Alt and the right button on a heading show, and the TOP page
// buttons that name their system.
TEST_F(Selector, ThePageInTheFollowUpWindow) {
    f.prelim(QStringLiteral("J15A"), 4, 100);
    auto window = std::make_unique<followup::erg_uebern>(f.folder(), QStringLiteral("Spezial"),
                                                         nullptr, f.display());
    window->resize(1180, 860);
    window->show();
    QApplication::processEvents();
    QStackedWidget* inner = window->specialPage()->innerFrame();
    followup::SpecialSelector* selector = window->selector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(inner->currentWidget(), selector->parentWidget());
    EXPECT_TRUE(selector->isVisible());

    QStringList captions;
    for (const auto list : {followup::knockoutButtons(), followup::topPageButtons()}) {
        for (const auto& def : list) {
            auto* b = selector->findChild<QPushButton*>(QLatin1String(def.name));
            ASSERT_NE(b, nullptr) << def.name;
            EXPECT_TRUE(b->isVisible()) << def.name;
            EXPECT_EQ(b->toolTip(), QString::fromUtf8(def.tooltip));
            captions << b->text();
        }
    }
    EXPECT_EQ(captions,
              (QStringList{"TOP 24  (KO) Variante a", "Haupt +Trost (8er KO)",
                           "Haupt +Trost (16er KO)", "TOP 24  (KO) Variante b", "TOP 48  (KO)",
                           "TOP 16  (ER 4,8,4)", "TOP 24  (ER 4,P)", "TOP 16   spezial  ",
                           "TOP 16  (ER 8,8)   ", "TOP 24  (ER 4,Pges.)", "TOP 12  (ER 6,6)   "}));
    EXPECT_EQ(selector->findChild<QPushButton*>(QStringLiteral("Cmd_Top48"))->toolTip(),
              QStringLiteral("Vorrunde 8*6er Gruppen , Endrunde im Spezial KO-System."));
    auto* label3 = selector->findChild<QLabel*>(QStringLiteral("Label3"));
    auto* label1 = selector->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* image = selector->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_TRUE(label1 && label3 && image);
    EXPECT_EQ(label3->text(), QStringLiteral("Spezial-KO Systeme  nach der Vorrunde."));
    EXPECT_EQ(
        label1->text(),
        QStringLiteral("Unterstützung bei der Erstellung der   neuen Gruppen nach der Vorrunde."));
    EXPECT_EQ(image->toolTip(), QStringLiteral("In Bearbeitung !!!"));
    EXPECT_FALSE(image->pixmap().isNull());

    // Only exactly Ctrl and Alt with the right button.
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier}) {
        QTest::mouseClick(label3, Qt::RightButton, mods);
        EXPECT_FALSE(image->isVisible());
    }
    QTest::mouseClick(label1, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(image->isVisible());
    QTest::mouseClick(label1, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(image->isVisible());

    // A knock-out button without its window says so.
    messages->clear();
    QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("Cmd_Top48")),
                      Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, platform::notAvailableText(QStringLiteral("TOP 48  (KO)")));

    // A TOP page button has the groups evaluated afresh and names its system.
    QSignalSpy chosen(selector, &followup::SpecialSelector::topSystemChosen);
    followup::programMarks().mark(f.folder(), QStringLiteral("J15A"));
    QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("Cmd_T16_484")),
                      Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<followup::TopSystem>(), followup::TopSystem::Top16_4_8_4);
    EXPECT_EQ(chosen[0][1].toString(), QStringLiteral("TOP 16 (Endr. 4,8,4)"));
    EXPECT_FALSE(followup::programMarks().isMarked(QStringLiteral("J15A")));
}

// Each TOP page button brings its page to the front under the indicator, with men chosen and
// nothing else; the selector cannot be reached again in that opening.
TEST_F(Selector, EachTopPageButtonBringsItsPage) {
    const struct {
        const char* button;
        const char* indicator;
        int innerPage;
        const char* caption;  // of the inner page
    } cases[] = {
        {"Cmd_T16n", "TOP 16", 1, "TOP 16 normal"},
        {"Cmd_T16s", "TOP 16  Spezial", 2, "TOP 16 spezial"},
        {"Cmd_T24", "TOP 24", 3, "TOP 24"},
        {"Cmd_T24_gesamt", "TOP 24 alle", 4, "TOP 24 gesamt"},
        {"Cmd_T16_484", "TOP 16 (Endr. 4,8,4)", 5, "Top 16 4-8-4"},
        {"Cmd_T12_66", "TOP 12", 6, "Top12 6-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto window = std::make_unique<followup::erg_uebern>(f.folder(), QStringLiteral("Spezial"),
                                                             nullptr, f.display());
        window->resize(1180, 860);
        window->show();
        QApplication::processEvents();
        QTest::mouseClick(window->selector()->findChild<QPushButton*>(QLatin1String(c.button)),
                          Qt::LeftButton);
        QApplication::processEvents();
        QStackedWidget* inner = window->specialPage()->innerFrame();
        EXPECT_EQ(inner->currentIndex(), c.innerPage);
        EXPECT_EQ(inner->currentWidget()->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(window->selector()->isVisible());
        QLabel* indicator = window->specialPage()->heading();
        EXPECT_TRUE(indicator->isVisible());
        EXPECT_EQ(indicator->text(), QString::fromUtf8(c.indicator));
        auto* men = inner->currentWidget()->findChild<QRadioButton*>(QStringLiteral("Option1"));
        ASSERT_NE(men, nullptr);
        EXPECT_TRUE(men->isChecked());
        EXPECT_EQ(men->text(), QString());
        auto* firstClass = inner->currentWidget()
                               ->findChild<QWidget*>(QStringLiteral("Option_AK"))
                               ->findChild<QRadioButton*>(QStringLiteral("Option1"));
        EXPECT_EQ(firstClass->text(), QStringLiteral("Jungen U11"));
        EXPECT_FALSE(firstClass->isChecked());
    }
}

#include "special_selector_test.moc"
