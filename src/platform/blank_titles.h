#pragma once

namespace platform {

// A window whose title is empty shows the program's name in its title bar on most window
// systems. Installed once, this makes every window with an empty title show a blank one,
// as the screens and messages ask for.
void keepEmptyTitlesBlank();

}  // namespace platform
