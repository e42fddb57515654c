#pragma once

// Where the program is put together: the real operation behind every hook that a screen calls
// but that lives in another part of the program. Runs once at start-up, before the main menu
// opens, so that a screen behaves the same whichever way the operator reaches it.
namespace shell {

void wireProgramActions();

}  // namespace shell
