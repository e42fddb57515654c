/*
 * Answers two separate questions about a window: whether a modal window blocks its input, and
 * whether it and its controls fit a given screen. blockedByModal compares native window handles
 * and follows their transient parents. placementFaults puts the result of sizeFault first, then
 * lets collect walk down the widget tree and add a line for each child outside its parent. These
 * functions only read the widgets and change nothing.
 */
#include "platform/window_checks.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

QString describe(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

// A scrolled area places its own parts (bars, headers, corner) and may hold content beyond its
// viewport: the operator scrolls to it.
bool placedByScrollArea(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) != nullptr;
}

void collect(const QWidget* parent, QStringList& faults) {
    // One pixel of overhang is tolerated on each side: a child at x = -1 passes, one at x = -2 is
    // reported.
    const QRect room = parent->rect().adjusted(-1, -1, 1, 1);
    for (const QObject* o : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        // isVisibleTo asks whether the child would show if its parent did, so a window not yet on
        // screen can be checked too.
        if (!child || child->isWindow() || !child->isVisibleTo(parent)) continue;
        // Skipping also ends the descent: what lies inside a scroll area's viewport is not
        // measured at all.
        if (placedByScrollArea(child) || child->geometry().isEmpty()) continue;
        if (!room.contains(child->geometry())) {
            const QRect g = child->geometry();
            faults << QStringLiteral("%1 at %2,%3 %4x%5 lies outside %6 (%7x%8)")
                          .arg(describe(child))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(describe(parent))
                          .arg(parent->width())
                          .arg(parent->height());
        }
        // Each child is measured against its direct parent only, so the walk goes on below a child
        // already reported.
        collect(child, faults);
    }
}

}  // namespace

bool blockedByModal(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    QWindow* modal = QGuiApplication::modalWindow();
    // A window without a native handle yet counts as not blocked.
    if (!handle || !modal || modal == handle) return false;
    // A modal window coming up is the newest one and takes input before all others.
    if (window->windowModality() != Qt::NonModal) return false;
    // The window was opened from the modal one, directly or through others, and so stays usable.
    if (modal->isAncestorOf(handle, QWindow::IncludeTransients)) return false;
    // Popups, tool tips and the like never wait for a modal window.
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
        type == Qt::Desktop) {
        return false;
    }
    if (modal->modality() == Qt::ApplicationModal) return true;
    // A window-modal one holds only the windows beneath it.
    for (const QWindow* p = modal->transientParent(); p; p = p->transientParent()) {
        // Example: a box modal to window A, which belongs to the main window, blocks both of them
        // but not an unrelated window B.
        if (p == handle) return true;
    }
    return false;
}

QString sizeFault(const QWidget* window, QSize screen) {
    const bool titled = !(window->windowFlags() & Qt::FramelessWindowHint) &&
                        window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
    // With the default 1280x1024, a titled window may be 1280x992 and a frameless one the full
    // 1024 high.
    const QSize room(screen.width(), screen.height() - (titled ? kTitleBarAllowance : 0));
    if (window->width() <= room.width() && window->height() <= room.height()) return {};
    return QStringLiteral("%1 is %2x%3, more than the %4x%5 a %6x%7 screen leaves")
        .arg(describe(window))
        .arg(window->width())
        .arg(window->height())
        .arg(room.width())
        .arg(room.height())
        .arg(screen.width())
        .arg(screen.height());
}

QStringList placementFaults(const QWidget* window, QSize screen) {
    QStringList faults;
    if (const QString fault = sizeFault(window, screen); !fault.isEmpty()) faults << fault;
    collect(window, faults);
    return faults;
}

}  // namespace platform
