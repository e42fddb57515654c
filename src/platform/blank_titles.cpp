/*
 * Watches the application's events through one filter and sets a single space as the native title
 * of top-level windows whose own title is empty. The filter always returns false, so it holds no
 * event back from its receiver.
 */
#include "platform/blank_titles.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

class BlankTitles : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Show covers windows opened without a title, WindowTitleChange a title emptied later.
        if (type != QEvent::Show && type != QEvent::WindowTitleChange) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || !w->windowTitle().isEmpty()) return false;
        // Only the title the window system shows; the window's own title stays empty.
        if (QWindow* handle = w->windowHandle(); handle && handle->title() != QLatin1String(" ")) {
            handle->setTitle(QStringLiteral(" "));
        }
        return false;
    }
};

}  // namespace

void keepEmptyTitlesBlank() {
    static BlankTitles* filter = nullptr;
    if (filter) return;
    // The application object must exist by now, since it becomes the filter's parent.
    filter = new BlankTitles(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace platform
