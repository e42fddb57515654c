#pragma once

// The program-wide flags: set at start-up and shared by the screens for the whole run. Most of
// them tell the scanner timers of the screens which screen may take the focus.
namespace platform {

struct ProgramFlags {
    bool Tisch_Show = true;  // knock-out windows show their table-occupancy side window
    bool Ergebnis_Eingabe_aktiv = false;  // a result-entry dialog is open
    // Scanner owners: at most one of these is true at a time.
    bool BCode_RUV = false;         // the group-stage main screen
    bool BCode_8er = false;         // the eight-player main/consolation knock-out window
    bool BCode_16er = false;        // the sixteen-player main/consolation knock-out window
    bool BCode_T24a = false;        // the Top24 variant A window
    bool BCode_T24b = false;        // Top24 variant B (only ever cleared)
    bool BCode_T48 = false;         // the Top48 window
    bool BarCode8_16aktiv = false;  // scanner input on in the 8- and 16-player windows
    bool BCode_Pause = false;       // a table-occupancy window is active; scanner timers wait

    // Clears the six scanner owner flags, so that no scanner timer takes the focus.
    void clearScannerOwners();
};

// The program's one set of flags; assign ProgramFlags{} to go back to the start values.
ProgramFlags& flags();

}  // namespace platform
