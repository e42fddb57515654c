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

// The column at the right edge of the screen's work area where the side windows stand (the
// table windows beside the knock-out windows); the windows used with them keep out of it.
inline constexpr int kSideColumn = 220;

// The top left corner for a window whose frame (title bar included) has the given size, within
// room, beside or over the frames of the others. titleBar: the height of a title bar. The frames
// beneath are those of windows that stay beneath it and the others: it need not keep apart
// from them, but its title bar stays in view over them where it can.
QPoint placeWithin(const QRect& room, const QSize& frame, const QList<QRect>& others, int titleBar,
                   const QList<QRect>& beneath = {});

// The stretch of the title bar of `window` (a frame) that `over` leaves in view, in pixels.
int titleInView(const QRect& window, const QRect& over, int titleBar);

// The room on the window's screen, less a column of the given width at its right edge (where a
// side window stands).
QRect roomBeside(const QWidget* window, int rightColumn);

// Gives the window its preferred size as far as the room allows (never less than its layout
// needs) and places it among the other windows on screen in the list, which are raised in the
// list's order, so that a window that covered them does not hide them once this one is shown on
// top. They count as used together with it (platform/window_owner.h). The frames beneath are
// those of windows that stay beneath them (the one they are opened from): counted for the place,
// so that the title bars stay in view when that one is in front, but not raised.
void placeAmong(QWidget* window, QSize preferred, const QList<QWidget*>& others, const QRect& room,
                const QList<QRect>& beneath = {});

// A window that stays open beneath the windows opened from it (the special-systems selector):
// left of the side column, at the bottom of the work area, so that the title bars of the windows
// placed over it stay in view above it when it is in front.
void placeBeneathOthers(QWidget* window, QSize preferred);

}  // namespace platform
