#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace platform {

// The smallest screen every window of the program must fit, with all its controls reachable.
inline constexpr QSize kSmallestScreen{1280, 1024};
// Room the window system takes above a window with a title bar.
inline constexpr int kTitleBarAllowance = 32;
// Room the window system's frame takes at a window's left and right sides together.
inline constexpr int kFrameSidesAllowance = 4;

// True when a modal window elsewhere keeps this window from taking mouse and keyboard input:
// the window is neither the topmost modal window nor one of its children.
bool blockedByModal(const QWidget* window);

// Why the window does not fit a screen of the given size (leaving room for a title bar where it
// has one); empty when it fits.
QString sizeFault(const QWidget* window, QSize screen = kSmallestScreen);

// What keeps an operator from reaching every control of the window on a screen of the given
// size: the window larger than the screen, or a visible control lying (partly) outside the
// widget that holds it, so that it is cut off or out of reach. Content inside a scrolled area
// counts as reachable. Empty when the window fits.
QStringList placementFaults(const QWidget* window, QSize screen = kSmallestScreen);

}  // namespace platform
