// The scanner box of the Top48 window: the window claims the scanner when it becomes active, the
// one-shot timer pulls the focus into the box only while nothing else needs it, and a read is
// taken from the box when it loses the focus.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "knockout/engine/bracket_builder.h"
#include "support/scanner_input.h"
#include "top48_window_fixture.h"

using namespace top48_window;

namespace {

class Top48Scanner : public Top48WindowTest {
  protected:
    void openWithDraw() {
        knockout::engine::ko_feld_neu(t.tmp.file(QStringLiteral("Top48.dbf"))).save();
        open();
        QApplication::setActiveWindow(w.get());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &activate);
    }
    QTimer* timer() const { return w->findChild<QTimer*>(QStringLiteral("Timer_BarCode")); }
    QLineEdit* box() const { return namedChild<QLineEdit>(w.get(), "Txt_BarCode"); }
    void tick() {
        timer()->start(0);
        QTest::qWait(20);
    }
};

TEST_F(Top48Scanner, TheSwitchShowsTheBoxAndTheActiveWindowPolls) {
    platform::flags().BCode_Pause = true;
    openWithDraw();
    EXPECT_TRUE(platform::flags().BCode_T48());
    EXPECT_FALSE(platform::flags().BCode_Pause);
    EXPECT_FALSE(timer()->isActive());
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    EXPECT_EQ(namedChild<QPushButton>(w.get(), "Cmd_BarCode")->text(), QStringLiteral("Ein"));
    for (const char* shown : {"Txt_BarCode", "Lbl_BarCode", "Shape_BarCode"})
        EXPECT_TRUE(namedChild<QWidget>(w.get(), shown)->isVisible()) << shown;
    QEvent again(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &again);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 150);
    // Off again: the box goes and the focus moves to the hidden button.
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    EXPECT_TRUE(namedChild<QPushButton>(w.get(), "Cmd_BarCode")->text().isEmpty());
    EXPECT_FALSE(box()->isVisible());
}

struct TickCase {
    const char* what;
    bool entryOpen;   // Ergebnis_Eingabe_aktiv
    bool tablePause;  // BCode_Pause
    bool owner;       // BCode_T48
    bool focus;       // the tick puts the focus into the box
    int rearm;        // 0: the timer stays idle
    bool entryAfter;
};

TEST_F(Top48Scanner, ATickTakesTheFocusOnlyWhileNothingElseNeedsIt) {
    openWithDraw();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    const TickCase cases[] = {
        {"free", false, false, true, true, 0, false},
        {"a flag left over from a closed dialog", true, false, true, false, 150, false},
        {"a table window has the focus", false, true, true, false, 300, false},
        {"another window owns the scanner", false, false, false, false, 0, false},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        namedChild<QWidget>(w.get(), "Dummy")->setFocus();
        platform::flags().Ergebnis_Eingabe_aktiv = c.entryOpen;
        platform::flags().BCode_Pause = c.tablePause;
        platform::flags().claimScanner(c.owner ? platform::ScannerOwner::Top48
                                               : platform::ScannerOwner::GroupStage);
        tick();
        EXPECT_EQ(box()->hasFocus(), c.focus);
        EXPECT_EQ(timer()->isActive(), c.rearm > 0);
        if (c.rearm > 0) {
            EXPECT_EQ(timer()->interval(), c.rearm);
        }
        EXPECT_EQ(platform::flags().Ergebnis_Eingabe_aktiv, c.entryAfter);
        timer()->stop();
    }
}

TEST_F(Top48Scanner, AReadIsTakenWhenTheBoxLosesTheFocus) {
    openWithDraw();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    box()->setFocus();
    EXPECT_FALSE(timer()->isActive());
    QTest::keyClicks(box(), QStringLiteral(" MBCDEFGK "));
    QTest::keyClick(box(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_FALSE(box()->hasFocus());
    // A Top48 code whose pair is at no table, not ready and not decided: the decoder waits 200 ms.
    EXPECT_EQ(timer()->interval(), 200);
    // An empty box restarts the polling only while the window owns the scanner.
    for (const bool owner : {true, false}) {
        timer()->stop();
        platform::flags().claimScanner(owner ? platform::ScannerOwner::Top48
                                             : platform::ScannerOwner::GroupStage);
        box()->setFocus();
        namedChild<QWidget>(w.get(), "Dummy")->setFocus();
        EXPECT_EQ(timer()->isActive(), owner);
        if (owner) {
            EXPECT_EQ(timer()->interval(), 200);
        }
    }
}

// A scanner types faster than the timer brings the focus back: a code that arrives while the
// hidden button or the draw still has the focus is read all the same.
TEST_F(Top48Scanner, ACodeTypedBeforeTheFocusIsBackIsRead) {
    openWithDraw();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    struct Case {
        const char* what;
        std::function<void()> takeFocus;
    };
    const Case cases[] = {
        {"a read just handled", [this] { scan(QStringLiteral("MBCDEFGK")); }},
        {"a click on the draw",
         [this] { QTest::mouseClick(w->drawArea(), Qt::LeftButton, {}, QPoint(2, 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box()->setFocus();
        c.takeFocus();
        messages->clear();
        EXPECT_TRUE(scannedBeforeTheFocusIsBack(w.get(), QStringLiteral("KAABAACK"),
                                                [this] { return messages->count() > 0; }));
        EXPECT_EQ(messages->texts(),
                  QStringList{QStringLiteral("Falsch:   Top24 Variante-A  Schiri-Zettel !")});
        EXPECT_TRUE(box()->text().isEmpty());
        timer()->stop();
    }
}

}  // namespace
