#pragma once

// The program-wide flags: set at start-up and shared by the screens for the whole run. Most of
// them tell the scanner timers of the screens which screen may take the focus.
namespace platform {

// The screen whose scanner timer may take the focus. One value, so two screens can never both
// believe they own the scanner.
enum class ScannerOwner {
    None,
    GroupStage,         // the group-stage main screen
    MainConsolation8,   // the eight-player main/consolation knock-out window
    MainConsolation16,  // the sixteen-player main/consolation knock-out window
    Top24a,             // the Top24 variant A window
    Top24b,             // Top24 variant B (only ever released)
    Top48,              // the Top48 window
};

struct ProgramFlags {
    bool Tisch_Show = true;  // knock-out windows show their table-occupancy side window
    bool Ergebnis_Eingabe_aktiv = false;  // a result-entry dialog is open
    ScannerOwner scannerOwner = ScannerOwner::None;
    bool BarCode8_16aktiv = false;  // scanner input on in the 8- and 16-player windows
    bool BCode_Pause = false;       // a table-occupancy window is active; scanner timers wait
    // Panels whose boxes take typed digits hold the scanner while they are open (ScannerHold);
    // a count, so that one panel closing does not end the hold of another still open.
    int scannerHolds = 0;
    bool scannerHeld() const { return scannerHolds > 0; }

    // Whether the named screen owns the scanner.
    bool BCode_RUV() const { return scannerOwner == ScannerOwner::GroupStage; }
    bool BCode_8er() const { return scannerOwner == ScannerOwner::MainConsolation8; }
    bool BCode_16er() const { return scannerOwner == ScannerOwner::MainConsolation16; }
    bool BCode_T24a() const { return scannerOwner == ScannerOwner::Top24a; }
    bool BCode_T24b() const { return scannerOwner == ScannerOwner::Top24b; }
    bool BCode_T48() const { return scannerOwner == ScannerOwner::Top48; }

    // A scanner screen became active: it owns the scanner, every other screen loses it.
    void claimScanner(ScannerOwner owner) { scannerOwner = owner; }
    // The scanner is taken from the given screen only; another owner keeps it.
    void releaseScanner(ScannerOwner owner);
    // No scanner timer takes the focus.
    void clearScannerOwners() { scannerOwner = ScannerOwner::None; }
};

// The program's one set of flags; assign ProgramFlags{} to go back to the start values.
ProgramFlags& flags();

}  // namespace platform
