/*
 * Runs a table of mouse button and modifier combinations through isCtrlAltRightClick() and
 * compares each answer with the expected one. The events are built by hand, so no window is
 * needed.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "platform/ctrl_alt_click.h"

namespace {

TEST(CtrlAltRightClick, OnlyTheRightButtonWithExactlyCtrlAndAlt) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool counts;
    };
    // Each false row with both keys held differs from the accepted click in one point: a further
    // modifier or another button.
    const Case cases[] = {
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, true},
        // The keypad flag says nothing about the keys held.
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, true},
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, false},
        {Qt::RightButton, Qt::ControlModifier, false},
        {Qt::RightButton, Qt::AltModifier, false},
        {Qt::RightButton, Qt::NoModifier, false},
        {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        // The same button is given as the one that caused the event and as the only one held down.
        const QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), c.button,
                            c.button, c.mods);
        EXPECT_EQ(platform::isCtrlAltRightClick(e), c.counts)
            << int(c.button) << " " << int(c.mods.toInt());
    }
}

}  // namespace
