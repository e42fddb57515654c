// The focus rule of the main/consolation windows' scanner timer over the program-wide flags.
#include <gtest/gtest.h>

#include "knockout/common/scanner_focus.h"
#include "platform/program_flags.h"
#include "platform/scanner_hold.h"

using knockout::scannerFocusRule;

namespace {

// Each case starts from fresh program-wide flags, sets the score entry flag and the table window's
// pause, may hold the scanner, and then asks the rule once. The entry flag is compared again
// afterwards because the rule may change it as well as return an answer.
TEST(ScannerFocusRule, WhenTheBoxTakesTheFocusAndWhenTheTimerLooksAgain) {
    struct Case {
        const char* what;
        bool switchOn, windowPause, owns, entryFlag, entryWindowOpen, tableWindow, held;
        bool takeFocus;
        int restartMs;
        bool entryFlagAfter;
    };
    // Most reasons to wait turn up only for an owner whose switch is on. With the entry flag set
    // but no entry window open, the owner gets no focus, clears the flag and looks again after 200
    // ms. A window that is not the owner clears the same flag but gets 0.
    const Case cases[] = {
        {"idle owner", true, false, true, false, false, false, false, true, 0, false},
        {"switch off", false, false, true, false, false, false, false, false, 0, false},
        {"another owner", true, false, false, false, false, false, false, false, 0, false},
        {"own operation running", true, true, true, false, false, false, false, false, 0, false},
        {"score dialog open", true, false, true, true, true, false, false, false, 0, true},
        {"stale dialog flag", true, false, true, true, false, false, false, false, 200, false},
        {"stale flag, not owner", true, false, false, true, false, false, false, false, 0, false},
        {"table window active", true, false, true, false, false, true, false, false, 300, false},
        // A schedule panel is open: its boxes keep the typed digits.
        {"panel open", true, false, true, false, false, false, true, false, 300, false},
        {"panel open, switch off", false, false, true, false, false, false, true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::flags() = platform::ProgramFlags{};
        platform::flags().Ergebnis_Eingabe_aktiv = c.entryFlag;
        platform::flags().BCode_Pause = c.tableWindow;
        // The hold lives only for this pass of the loop, so it is released before the next case
        // replaces the flags.
        std::optional<platform::ScannerHold> hold;
        if (c.held) hold.emplace();
        const auto f = scannerFocusRule(c.switchOn, c.windowPause, c.owns, c.entryWindowOpen);
        EXPECT_EQ(f.takeFocus, c.takeFocus);
        EXPECT_EQ(f.restartMs, c.restartMs);
        EXPECT_EQ(platform::flags().Ergebnis_Eingabe_aktiv, c.entryFlagAfter);
    }
    // The flags outlive this test, so the last case must not leave its values to later tests in
    // the same process.
    platform::flags() = platform::ProgramFlags{};
}

}  // namespace
