// What the Top48 window shows on the smallest screen: the whole part beside the table window,
// and the scanner box inside its frame.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "knockout/engine/bracket_builder.h"
#include "platform/window_checks.h"
#include "top48_window_fixture.h"

using namespace top48_window;

namespace {

// frameGeometry() takes in the title bar and borders the window system adds, which geometry()
// leaves out, so the checks below also catch a border that sticks out.
QRect frameOf(const QWidget* w) {
    return w->frameGeometry();
}

// Each test calls openAsTheSelectorDoes() first, because the destructor puts back the value of
// RUV_LAUFWERKE that this method stored.
class Top48View : public Top48WindowTest {
  protected:
    void openAsTheSelectorDoes() {
        // The table file, the variable, the flag and the selection must all be in place before
        // Form_Top48::open() is called.
        knockout::engine::ko_feld_neu(t.tmp.file(QStringLiteral("Top48.dbf"))).save();
        drivesBefore_ = qgetenv("RUV_LAUFWERKE");
        qputenv("RUV_LAUFWERKE", display.path().toUtf8());
        platform::flags().Tisch_Show = true;
        followup::aWahl() = followup::buildAWahl(work());
        w.reset(Form_Top48::open(work()));
        // w goes on owning the window, so closing must not delete it as well.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // Pending show and layout events are delivered here; sizes read earlier could still
        // change.
        QApplication::processEvents();
    }
    ~Top48View() override { qputenv("RUV_LAUFWERKE", drivesBefore_); }

    QByteArray drivesBefore_;
};

TEST_F(Top48View, TheWholePartAndTheTableWindowAreInViewOnTheSmallestScreen) {
    openAsTheSelectorDoes();
    auto* scroll = namedChild<QScrollArea>(w.get(), "Zeichnung");
    const QWidget* canvas = scroll->widget();
    // Nothing to scroll: every draw of the part, the C part's last round and the placement draws
    // at the bottom included, stands in the view.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "canvas " << canvas->width() << " wide in a view of " << scroll->viewport()->width();
    // The maximum is the number of pixels by which the canvas exceeds the view: a canvas 10 pixels
    // too high gives 10.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0)
        << "canvas " << canvas->height() << " high in a view of " << scroll->viewport()->height();
    const QWidget* tables = knockout::Tisch48_Belegung::instance();
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->isVisible());
    // The limit is this constant size, whatever screen the test runs on.
    const QRect screen(QPoint(0, 0), platform::kSmallestScreen);
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    EXPECT_TRUE(screen.contains(frameOf(w.get())))
        << "the window stays on the screen: " << text(frameOf(w.get()));
    EXPECT_EQ(frameOf(tables).topLeft(), QPoint(1060, 0))
        << "the table window stands in its column: " << text(frameOf(tables));
    // With the table window starting at x = 1060, a draw window beside it may reach x = 1059 at
    // most; one pixel more and the two frames intersect.
    EXPECT_FALSE(frameOf(w.get()).intersects(frameOf(tables)))
        << "the draw stops left of the table window: " << text(frameOf(w.get())) << " and "
        << text(frameOf(tables));
}

TEST_F(Top48View, TheScannerBoxStandsInsideItsFrameAtItsOwnHeight) {
    openAsTheSelectorDoes();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    QApplication::processEvents();
    auto* box = namedChild<QLineEdit>(w.get(), "Txt_BarCode");
    auto* frame = namedChild<QWidget>(w.get(), "Shape_BarCode");
    ASSERT_TRUE(box->isVisible());
    // sizeHint() is the height that font and style ask for, so the limit follows the style in use.
    EXPECT_GE(box->height(), box->sizeHint().height()) << "the typed code can be read";
    EXPECT_GE(box->width(), 120);
    // geometry() counts from the corner of the box's parent and rect() from the frame's own
    // corner, so the comparison makes sense only while the frame is the parent of the box.
    EXPECT_TRUE(frame->rect().contains(box->geometry()))
        << "box at " << box->x() << "," << box->y() << " " << box->width() << "x" << box->height()
        << " in a frame of " << frame->width() << "x" << frame->height();
    EXPECT_TRUE(platform::placementFaults(w.get()).isEmpty())
        << platform::placementFaults(w.get()).join(u'\n').toStdString();
    // The box in the top bar leaves the whole part in view.
    auto* scroll = namedChild<QScrollArea>(w.get(), "Zeichnung");
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
