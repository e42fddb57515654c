/*
 * Fills two folders with the same file names, runs the menu's deletion in one and the shutdown's
 * in the other, then checks name by name what is gone. One table of names holds both expectations,
 * so a file that must stay is checked as strictly as one that must go. An empty folder must count
 * as success for both routines.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "shell/work_files.h"
#include "support/strings.h"
#include "support/temp_folder.h"

namespace {}  // namespace

TEST(WorkFiles, TheMenuAndTheShutdownEachDeleteTheirOwn) {
    struct Case {
        const char* file;
        bool byMenu;
        bool byShutdown;
    };
    // Upper and lower case spellings must match alike. One character is wanted after KO_E_ and
    // TLN_E_: KO_E_A.DBF goes, while KO_E_.DBF and KO_E_12.DBF stay. Platz.IDX.bak stays although
    // it begins like a listed name.
    const Case cases[] = {
        {"tmp_Filter1.dbf", true, false},   {"TMP_FILTER1.DBF", true, false},
        {"temp_cal.dbf", true, true},       {"temp_cal.cdx", true, false},
        {"platz.idx", true, false},         {"ak_Vergleich.BAK", true, false},
        {"curTeiln1.DBF", true, false},     {"curteiln1.cdx", true, false},
        {"curTeiln2.DBF", true, false},     {"curTeiln2.CDX", true, false},
        {"curTeiln3.DBF", true, false},     {"curTeiln3.CDX", true, false},
        {"ko_e_1.dbf", true, false},        {"KO_E_A.DBF", true, false},
        {"KO_E_12.DBF", false, false},      {"KO_E_.DBF", false, false},
        {"TLN_E_3.CDX", true, false},       {"TLN_E_34.CDX", false, false},
        {"Internal_ttr.ndx", true, false},  {"tmp__akv.cdx", true, false},
        {"ko_Teiln_Copy.dbf", true, false}, {"ko_Teiln_Copy.CDX", true, false},
        {"ko_DiszECpy.dbf", true, false},   {"Teil_name.idx", true, true},
        {"temp_sys.dbf", false, true},      {"TEMP_SYS.CDX", false, true},
        {"tmp_report.frx", false, true},    {"tmp_report.frt", false, true},
        {"ruv___zyx.tmp", false, true},     {"curTeiln.dbf", false, true},
        {"curTeiln.cdx", false, true},      {"curTeiln4.dbf", false, false},
        {"tt_alle.dbf", false, false},      {"Platz.IDX.bak", false, false},
    };
    // Each routine gets its own folder because the sets overlap: temp_cal.dbf belongs to both, and
    // in a shared folder the first call would hide a failure of the second.
    TempFolder menu, shutdown;
    for (const auto& c : cases) {
        writeFile(menu.file(s(c.file)), "x");
        writeFile(shutdown.file(s(c.file)), "x");
    }
    EXPECT_TRUE(shell::deleteMenuWorkFiles(menu.folder()));
    EXPECT_TRUE(shell::deleteAppQuitFiles(shutdown.folder()));
    for (const auto& c : cases) {
        EXPECT_EQ(QFileInfo::exists(menu.file(s(c.file))), !c.byMenu) << c.file;
        EXPECT_EQ(QFileInfo::exists(shutdown.file(s(c.file))), !c.byShutdown) << c.file;
    }
}

TEST(WorkFiles, MissingFilesAreNoError) {
    TempFolder empty;
    EXPECT_TRUE(shell::deleteMenuWorkFiles(empty.folder()));
    EXPECT_TRUE(shell::deleteAppQuitFiles(empty.folder()));
}
