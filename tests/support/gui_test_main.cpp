#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryFile>
#include <QWidget>

#include "platform/plain_labels.h"
#include "platform/window_checks.h"
#include "platform/window_owner.h"

namespace {

// Every window any test shows must be one an operator can use: not held by another modal
// window, and fitting the smallest screen the program supports with all its controls in reach.
class WindowWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        if (!shown && event->type() != QEvent::Resize) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet) return false;
        // A test's stand-in for another program's window, or a window faulty on purpose.
        if (w->property("skipWindowWatch").toBool()) return false;
        if (!shown) {
            // A window that grows after it was shown must still fit.
            if (!w->isVisible()) return false;
            const QString fault = platform::sizeFault(w);
            if (!fault.isEmpty()) ADD_FAILURE() << fault.toStdString();
            return false;
        }
        if (platform::blockedByModal(w)) {
            ADD_FAILURE() << "window " << w->objectName().toStdString() << " ("
                          << w->metaObject()->className()
                          << ") was shown behind a modal window and takes no input";
        }
        for (const QString& fault : platform::placementFaults(w)) {
            ADD_FAILURE() << fault.toStdString();
        }
        return false;
    }
};

}  // namespace

// Widgets need a QApplication; without a display they run on the offscreen platform, also when
// CTest lists the tests.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The offscreen screen is as large as the smallest screen the program supports, so that
    // windows sized from the screen are checked at the size an operator meets.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/ruv-screens-XXXXXX.json"));
    if (platform.isEmpty() || platform == "offscreen") {
        if (screens.open()) {
            screens.write(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": )" +
                          QByteArray::number(platform::kSmallestScreen.width()) +
                          R"(, "height": )" +
                          QByteArray::number(platform::kSmallestScreen.height()) +
                          R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    // As the program does at its start: data shown as plain text, and every window belonging
    // to the window it was opened from.
    platform::showLabelsAsPlainText();
    platform::installWindowOwnership();
    WindowWatch watch;
    app.installEventFilter(&watch);
    return RUN_ALL_TESTS();
}
