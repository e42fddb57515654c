#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Gives a window its preferred size where the screen has room for it, else as much as the
// screen leaves (never less than its layout needs), and moves it wholly onto the screen:
// frameless windows to the top left corner, others centred.
void fitOnScreen(QWidget* window, QSize preferred);

}  // namespace platform
