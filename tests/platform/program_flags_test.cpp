/*
 * Checks the program's shared flags, above all who owns the scanner and how many holds are on it.
 * The table of owners pairs an owner with the method that reads it, and the tests walk through it
 * to try claims, releases and clearing in combination. Most tests use a ProgramFlags of their own.
 * The last two work on the single set behind flags() and reset it by assigning a fresh one.
 */
#include <gtest/gtest.h>

#include "platform/program_flags.h"
#include "platform/scanner_hold.h"

using platform::ProgramFlags;
using platform::ScannerOwner;

namespace {

// Each owner with the flag that reads it.
struct OwnerCase {
    const char* name;
    ScannerOwner owner;
    // A pointer to a const method, called as (f.*c.reads)(), lets one loop body serve all owners.
    bool (ProgramFlags::*reads)() const;
};

const OwnerCase kOwners[] = {
    {"BCode_RUV", ScannerOwner::GroupStage, &ProgramFlags::BCode_RUV},
    {"BCode_8er", ScannerOwner::MainConsolation8, &ProgramFlags::BCode_8er},
    {"BCode_16er", ScannerOwner::MainConsolation16, &ProgramFlags::BCode_16er},
    {"BCode_T24a", ScannerOwner::Top24a, &ProgramFlags::BCode_T24a},
    {"BCode_T24b", ScannerOwner::Top24b, &ProgramFlags::BCode_T24b},
    {"BCode_T48", ScannerOwner::Top48, &ProgramFlags::BCode_T48},
};

TEST(ProgramFlags, StartValues) {
    const ProgramFlags f;
    // The one flag in this test that starts as true.
    EXPECT_TRUE(f.Tisch_Show);
    for (bool flag :
         {f.Ergebnis_Eingabe_aktiv, f.BCode_RUV(), f.BCode_8er(), f.BCode_16er(), f.BCode_T24a(),
          f.BCode_T24b(), f.BCode_T48(), f.BarCode8_16aktiv, f.BCode_Pause, f.scannerHeld()}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(f.scannerOwner, ScannerOwner::None);
}

struct FlagCase {
    const char* name;
    // These flags are plain data members, so a pointer to member can set them as well as read
    // them; the owner flags above are read through methods.
    bool ProgramFlags::*flag;
};

TEST(ProgramFlags, ClearingTheScannerOwnersLeavesTheOtherFlags) {
    for (const OwnerCase& c : kOwners) {
        ProgramFlags f;
        f.claimScanner(c.owner);
        f.clearScannerOwners();
        EXPECT_FALSE((f.*c.reads)()) << c.name;
    }
    const FlagCase others[] = {
        {"Tisch_Show", &ProgramFlags::Tisch_Show},
        {"Ergebnis_Eingabe_aktiv", &ProgramFlags::Ergebnis_Eingabe_aktiv},
        {"BarCode8_16aktiv", &ProgramFlags::BarCode8_16aktiv},
        {"BCode_Pause", &ProgramFlags::BCode_Pause},
    };
    for (const FlagCase& c : others) {
        ProgramFlags f;
        // Set to true first, since only a flag that is on can show that clearing has touched it.
        f.*c.flag = true;
        f.clearScannerOwners();
        EXPECT_TRUE(f.*c.flag) << c.name;
    }
}

// Whoever claims the scanner last owns it; every other flag reads false.
TEST(ProgramFlags, AtMostOneScreenOwnsTheScanner) {
    // Six owners give 36 pairs, among them the same owner claiming twice, which must leave it the
    // owner.
    for (const OwnerCase& before : kOwners) {
        for (const OwnerCase& after : kOwners) {
            ProgramFlags f;
            f.BCode_Pause = true;
            f.claimScanner(before.owner);
            f.claimScanner(after.owner);
            for (const OwnerCase& c : kOwners) {
                EXPECT_EQ((f.*c.reads)(), c.owner == after.owner)
                    << before.name << " then " << after.name << ": " << c.name;
            }
            EXPECT_TRUE(f.BCode_Pause) << "claiming leaves the pause alone";
        }
    }
}

TEST(ProgramFlags, ReleasingTakesTheScannerOnlyFromItsOwner) {
    for (const OwnerCase& owner : kOwners) {
        for (const OwnerCase& released : kOwners) {
            ProgramFlags f;
            f.claimScanner(owner.owner);
            f.releaseScanner(released.owner);
            // With BCode_T48 as owner, a release by BCode_RUV changes nothing, while its own
            // release makes it read false. A screen that closes late therefore cannot take the
            // scanner from its successor.
            EXPECT_EQ((f.*owner.reads)(), owner.owner != released.owner)
                << owner.name << " released " << released.name;
        }
    }
}

TEST(ProgramFlags, OneSetForTheWholeProgram) {
    platform::flags().claimScanner(ScannerOwner::Top48);
    EXPECT_TRUE(platform::flags().BCode_T48());
    // Besides testing the reset, this keeps the claim from leaking into later tests in the same
    // process.
    platform::flags() = ProgramFlags{};
    EXPECT_FALSE(platform::flags().BCode_T48());
}

// Two panels open at once: the scanner stays held until the last one closes, and a hold that
// outlives a reset of the flags does not drive the count below nothing.
TEST(ProgramFlags, HoldsOfTheScannerAddUp) {
    platform::flags() = ProgramFlags{};
    EXPECT_FALSE(platform::flags().scannerHeld());
    {
        platform::ScannerHold first;
        {
            platform::ScannerHold second;
            EXPECT_TRUE(platform::flags().scannerHeld());
        }
        EXPECT_TRUE(platform::flags().scannerHeld()) << "the first panel is still open";
    }
    EXPECT_FALSE(platform::flags().scannerHeld());
    {
        platform::ScannerHold stale;
        // The reset sets the count to 0 while stale still lives, so its destructor finds nothing
        // to give back and must leave 0, not -1.
        platform::flags() = ProgramFlags{};
    }
    EXPECT_EQ(platform::flags().scannerHolds, 0);
    // Had the count slipped to -1, this hold would only bring it to 0 and the scanner would not
    // read as held.
    platform::ScannerHold fresh;
    EXPECT_TRUE(platform::flags().scannerHeld());
}

}  // namespace
