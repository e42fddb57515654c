#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Gives a window its preferred size where the screen has room for it, else as much as the
// screen leaves (never less than its layout needs), and moves it wholly onto the screen:
// frameless windows to the top left corner, others centred.
void fitOnScreen(QWidget* window, QSize preferred);

// The height a window may take on its screen with its title bar: the screen's available height
// less the bar (as the window system draws it, or a typical one before the window is shown).
int roomForHeight(const QWidget* window);

// The width the window system's frame takes at a window's left and right sides together, as it
// draws it, or a typical one before the window is shown; none for a frameless window.
int frameSidesWidth(const QWidget* window);

// The width a window may take from where its frame stands to the right edge of its screen, so
// that its frame ends at that edge.
int roomToRightEdge(const QWidget* window);

}  // namespace platform
