#pragma once

#include <functional>

class QLineEdit;
class QWidget;

namespace platform {

// A keyboard-wedge scanner types a whole code in a few milliseconds, often before the scanner
// timer has put the focus back into the box (after a read, a click or a closed popup). The
// keys it types into another control of the window (a hidden button, the draw, a list, the
// grid) are handed to the box, which takes the focus with the first of them, as long as
// boxIsTarget says that the box is where the scanner types now. Left alone: the box's own keys,
// boxes and fields the operator types into, digits (no sheet code holds one, while a score
// typed by hand does), a blank on a button, and keys with Ctrl or Alt.
void passStrayScannerKeys(QWidget* window, QLineEdit* box, std::function<bool()> boxIsTarget);

}  // namespace platform
