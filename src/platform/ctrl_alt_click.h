#pragma once

class QMouseEvent;

namespace platform {

// A right click with Ctrl and Alt held and no other modifier: the hidden way into the
// program's special switches.
bool isCtrlAltRightClick(const QMouseEvent& event);

}  // namespace platform
