#pragma once

// The focus rule of the scanner timer of the two main/consolation windows: each firing decides
// whether the hidden scanner box takes the keyboard focus, or when the timer looks again.
namespace knockout {

struct ScannerFocus {
    bool takeFocus = false;
    int restartMs = 0;  // 0: the timer stays stopped until an event starts it again
};

// switchOn: the window's scanner switch; windowPause: one of the window's longer operations
// runs; owns: the window owns the scanner; entryWindowOpen: a score dialog, the result-entry help
// or the group assignment is open. Reads the program-wide flags and clears a stale
// `Ergebnis_Eingabe_aktiv` (set though none of those windows is open any more). While a panel
// with boxes for typed digits holds the scanner, or a table window has the focus, the timer
// looks again every 300 ms, so that the box takes the focus once they are gone. After clearing
// a stale flag the timer looks again after staleRestartMs (the eight-player window: 150).
ScannerFocus scannerFocusRule(bool switchOn, bool windowPause, bool owns, bool entryWindowOpen,
                              int staleRestartMs = 200);

}  // namespace knockout
