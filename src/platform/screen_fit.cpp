/*
 * Measures how much of its screen a window may take, and sizes and places it there. The frame is
 * measured from the window itself, with fixed allowances while none is drawn. Since resize() sets
 * the size without the frame but move() places the frame, fitOnScreen() takes the title bar off
 * the height first.
 */
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/window_checks.h"

namespace platform {

QRect availableArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kSmallestScreen);
}

int titleBarHeight(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return 0;
    // Before the window is shown both heights are equal, so the difference is 0 and the allowance
    // steps in.
    const int drawn = window->frameGeometry().height() - window->height();
    return drawn > 0 ? drawn : kTitleBarAllowance;
}

int roomForHeight(const QWidget* window) {
    return availableArea(window).height() - titleBarHeight(window);
}

int frameSidesWidth(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return 0;
    const int drawn = window->frameGeometry().width() - window->width();
    return drawn > 0 ? drawn : kFrameSidesAllowance;
}

int roomToRightEdge(const QWidget* window) {
    // A window's position is that of its frame.
    return availableArea(window).right() + 1 - window->x() - frameSidesWidth(window);
}

void fitOnScreen(QWidget* window, QSize preferred) {
    const QRect area = availableArea(window);
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
    const int titleBar = titleBarHeight(window);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize room(area.width(), area.height() - titleBar);
    // The minimum is applied last and wins over the screen: preferred 1000, room 800 and least 900
    // give 900.
    const QSize size(std::max(least.width(), std::min(preferred.width(), room.width())),
                     std::max(least.height(), std::min(preferred.height(), room.height())));
    window->resize(size);
    if (frameless) {
        window->move(area.topLeft());
    } else {
        // A window larger than the room would get a negative offset; the 0 keeps its title bar and
        // left edge on the screen.
        window->move(area.left() + std::max(0, (area.width() - size.width()) / 2),
                     area.top() + std::max(0, (room.height() - size.height()) / 2));
    }
}

}  // namespace platform
