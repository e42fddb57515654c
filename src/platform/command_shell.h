#pragma once

#include <QString>

// The operating system's command window, opened beside the program for the operator's own
// commands (listing the computers of the network, for instance).
namespace platform {

// Starts it without waiting: the command shell on Windows; elsewhere the terminal named by
// $TERMINAL, else the desktop's x-terminal-emulator. False when none of them can be started.
bool startCommandShell();

// The program that startCommandShell would start, or empty when there is none.
QString commandShellProgram();

}  // namespace platform
