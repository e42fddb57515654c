/*
 * Tests a mouse event for one exact combination of button and modifier keys.
 */
#include "platform/ctrl_alt_click.h"

#include <QMouseEvent>

namespace platform {

bool isCtrlAltRightClick(const QMouseEvent& event) {
    // The mask drops other flags, such as KeypadModifier, which would spoil the exact comparison.
    const auto mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                           Qt::ShiftModifier | Qt::MetaModifier);
    return event.button() == Qt::RightButton && mods == (Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace platform
