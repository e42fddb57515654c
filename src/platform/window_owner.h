#pragma once

#include <QList>

class QWidget;

// Which window a window belongs to. Every window, message box, preview and dialog of the program
// has an owner: the window the operator worked in when it was opened. The window system is told
// (the transient parent), closing one returns the operator to its owner, on top and active, and
// the base window (the main menu) stays beneath the windows opened from it. A window the window
// system activates while a popup is open (the table choice of a scanned call) is the active one
// once the popup closes.
namespace platform {

// The window the operator works in: the active window, else the window of the program that was
// active last and is still on screen, the base window only when no other is. nullptr when no
// window of the program is on screen. The parent for every message, preview and dialog.
QWidget* ownerWindow();

// The window a window was opened from, as far as it is still alive; nullptr for the base window
// and for a window opened while none was on screen.
QWidget* ownerOf(const QWidget* window);

// The window beneath all others, from which every other window is opened (the main menu): when
// it comes to the front, the windows on screen are put back above it.
void setBaseWindow(QWidget* window);

// Windows the operator works in together, placed so that each stays in reach: closing one of
// them returns him to another of them still on screen rather than to the window it was opened
// from, which would come up over them.
void setUsedTogether(QWidget* window, const QList<QWidget*>& others);

// Puts the rule in place for the whole program (once; later calls do nothing). Before it, the
// owner is only the active window.
void installWindowOwnership();

}  // namespace platform
