#pragma once

namespace platform {

// When the environment variable RUV_GUI_PROBE names a file, the program keeps writing into it
// what stands on the screen: every visible window (name, class, title, place, size, modal,
// held by a modal window) with its visible named controls (place on the screen, enabled, text).
// A test that drives the program with real input events reads it to find where to click and to
// check that every window is usable. Without the variable nothing happens.
void installGuiProbe();

}  // namespace platform
