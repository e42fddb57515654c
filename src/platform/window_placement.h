#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window stands among the windows it is used together with, so that on one screen
// each of them can be reached: side by side where the room allows, otherwise overlapping so
// that every window keeps a stretch of its title bar and of its inside in view, whichever of
// them is in front.
namespace platform {

// The least stretch of a title bar that must stay in view to grab and raise the window, and the
// least inside in view to click into it.
inline constexpr int kTitleInView = 120;
inline constexpr int kInsideInView = 100;

// The top left corner for a window whose frame (title bar included) has the given size, within
// room, beside or over the frames of the others. titleBar: the height of a title bar.
QPoint placeWithin(const QRect& room, const QSize& frame, const QList<QRect>& others, int titleBar);

// The stretch of the title bar of `window` (a frame) that `over` leaves in view, in pixels.
int titleInView(const QRect& window, const QRect& over, int titleBar);

// The room on the window's screen, less a column of the given width at its right edge (where a
// side window stands).
QRect roomBeside(const QWidget* window, int rightColumn);

// Gives the window its preferred size as far as the room allows (never less than its layout
// needs) and places it among the other windows on screen in the list.
void placeAmong(QWidget* window, QSize preferred, const QList<QWidget*>& others, const QRect& room);

}  // namespace platform
