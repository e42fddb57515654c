#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "shell/display_feed.h"

namespace knockout {

// Hands each changed table to the display-copy window with its copy method and clears its
// flag. Without that window the flags stay set until it is there; a failed copy is not the
// draw's concern and clears the flag as well.
void handToDisplay(const std::vector<std::pair<bool*, QString>>& changed,
                   void (shell::ExtSpeichern::*copyMethod)());

}  // namespace knockout
