#pragma once

// Where the program is put together: the real operation behind every hook that a screen calls
// but that lives in another part of the program. Runs once at start-up, before the main menu
// opens, so that a screen behaves the same whichever way the operator reaches it.
#include "store/work_folder.h"

namespace shell {

void wireProgramActions();
// The same, and the openers of the knock-out windows on the tournament's working folder.
void wireProgramActions(const store::WorkFolder& work);

}  // namespace shell
