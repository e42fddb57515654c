#include <gtest/gtest.h>

#include "platform/program_flags.h"

using platform::ProgramFlags;

namespace {

TEST(ProgramFlags, StartValues) {
    const ProgramFlags f;
    EXPECT_TRUE(f.Tisch_Show);
    for (bool flag : {f.Ergebnis_Eingabe_aktiv, f.BCode_RUV, f.BCode_8er, f.BCode_16er,
                      f.BCode_T24a, f.BCode_T24b, f.BCode_T48, f.BarCode8_16aktiv, f.BCode_Pause}) {
        EXPECT_FALSE(flag);
    }
}

struct FlagCase {
    const char* name;
    bool ProgramFlags::*flag;
    bool cleared;
};

TEST(ProgramFlags, ClearingTheScannerOwnersLeavesTheOtherFlags) {
    const FlagCase cases[] = {
        {"BCode_RUV", &ProgramFlags::BCode_RUV, true},
        {"BCode_8er", &ProgramFlags::BCode_8er, true},
        {"BCode_16er", &ProgramFlags::BCode_16er, true},
        {"BCode_T24a", &ProgramFlags::BCode_T24a, true},
        {"BCode_T24b", &ProgramFlags::BCode_T24b, true},
        {"BCode_T48", &ProgramFlags::BCode_T48, true},
        {"Tisch_Show", &ProgramFlags::Tisch_Show, false},
        {"Ergebnis_Eingabe_aktiv", &ProgramFlags::Ergebnis_Eingabe_aktiv, false},
        {"BarCode8_16aktiv", &ProgramFlags::BarCode8_16aktiv, false},
        {"BCode_Pause", &ProgramFlags::BCode_Pause, false},
    };
    for (const FlagCase& c : cases) {
        ProgramFlags f;
        f.*c.flag = true;
        f.clearScannerOwners();
        EXPECT_EQ(f.*c.flag, !c.cleared) << c.name;
    }
}

TEST(ProgramFlags, OneSetForTheWholeProgram) {
    platform::flags().BCode_T48 = true;
    EXPECT_TRUE(platform::flags().BCode_T48);
    platform::flags() = ProgramFlags{};
    EXPECT_FALSE(platform::flags().BCode_T48);
}

}  // namespace
