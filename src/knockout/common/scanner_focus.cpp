/*
 * Decides from the caller's state and the program-wide flags whether the scanner box takes the
 * focus now or when the timer looks again.
 */
#include "knockout/common/scanner_focus.h"

#include "platform/program_flags.h"

namespace knockout {

ScannerFocus scannerFocusRule(bool switchOn, bool windowPause, bool owns, bool entryWindowOpen,
                              int staleRestartMs) {
    platform::ProgramFlags& f = platform::flags();
    if (switchOn && !f.Ergebnis_Eingabe_aktiv && !windowPause && owns && !f.BCode_Pause &&
        !f.scannerHeld())
        return {true, 0};
    // Even after clearing a stale flag this firing takes no focus; that waits for the restart.
    if (f.Ergebnis_Eingabe_aktiv) {
        if (entryWindowOpen) return {};
        f.Ergebnis_Eingabe_aktiv = false;
        return {false, switchOn && owns ? staleRestartMs : 0};
    }
    if (f.BCode_Pause || (f.scannerHeld() && switchOn && owns)) return {false, 300};
    return {};
}

}  // namespace knockout
