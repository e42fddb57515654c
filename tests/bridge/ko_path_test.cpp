// The path to the knock-out program's data: its forms, its storing and its display copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <thread>

#include "bridge/folder_probe.h"
#include "bridge/ko_path.h"
#include "bridge/path_setting.h"
#include "drives.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::PathKind;

// Runs pathForm over picked files. The cases show the order: a folder holding KO_Teiln.dbf is
// taken as it is; a file on C: gives the fixed display folder, even when picked in C:\Temp; a
// share of this computer is kept; a share of another computer passes only if its folder name
// begins with the display folder's name, in any letter case. Everything else in the table is
// refused.
TEST(KoPath, TheSearchHelpTakesTheFourFormsInOrder) {
    struct Case {
        const char* picked;
        const char* machine;
        bool holdsKoTeiln;   // the picked file's folder holds KO_Teiln.dbf
        const char* stored;  // nullptr: refused
        // Compared only when a path is expected; in the refused rows it is a filler.
        PathKind kind;
    };
    const Case cases[] = {
        {"D:\\KO\\daten\\irgendwas.dbf", "PC1", true, "D:\\KO\\daten\\", PathKind::Direct},
        // A share of another PC holding the knock-out program's own data: rule 1 comes first.
        {"\\\\PC2\\ko\\KO_Teiln.dbf", "PC1", true, "\\\\PC2\\ko\\", PathKind::Direct},
        {"C:\\EXTERNE_v_ERGEBNISANZEIGE\\_ext_ko_teiln.dbf", "PC1", false,
         "C:\\EXTERNE_V_ERGEBNISANZEIGE\\", PathKind::Own},
        {"C:\\Temp\\x.dbf", "PC1", false, "C:\\EXTERNE_V_ERGEBNISANZEIGE\\", PathKind::Own},
        {"\\\\PC1\\daten\\x.dbf", "PC1", false, "\\\\PC1\\daten\\", PathKind::Own},
        {"\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\_ext_ko_teiln.dbf", "PC1", false,
         "\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\", PathKind::Foreign},
        {"\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE2\\a.dbf", "PC1", false,
         "\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE2\\", PathKind::Foreign},
        {"\\\\PC2\\daten\\x.dbf", "PC1", false, nullptr, PathKind::Own},
        // Another letter case is another computer: only its display share passes.
        {"\\\\pc1\\daten\\x.dbf", "PC1", false, nullptr, PathKind::Own},
        {"\\\\pc1\\Externe_v_Ergebnisanzeige\\x.dbf", "PC1", false,
         "\\\\pc1\\Externe_v_Ergebnisanzeige\\", PathKind::Foreign},
        // The machine part counts whole: PC10 is not PC1.
        {"\\\\PC10\\daten\\x.dbf", "PC1", false, nullptr, PathKind::Own},
        // Without a name of this computer no network path passes.
        {"\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\a.dbf", "", false, nullptr, PathKind::Own},
        {"D:\\KO\\x.dbf", "PC1", false, nullptr, PathKind::Own},
    };
    for (const Case& c : cases) {
        // The look-up for KO_Teiln.dbf is answered from the table, so no case needs real folders
        // or drives.
        const auto got = bridge::pathForm(s(c.picked), s(c.machine),
                                          [&](const QString&) { return c.holdsKoTeiln; });
        if (!c.stored) {
            EXPECT_FALSE(got) << c.picked;
            // A refused case has no result to look into, so the checks on path and kind are
            // skipped.
            continue;
        }
        ASSERT_TRUE(got) << c.picked;
        EXPECT_EQ(got->path, s(c.stored)) << c.picked;
        EXPECT_EQ(got->kind, c.kind) << c.picked;
    }
}

// pathInUse trims the text and ends it with exactly one backslash; a blank text stays empty and
// does not become a lone backslash, which would name a root folder.
TEST(KoPath, PathTextRules) {
    EXPECT_EQ(bridge::pathInUse(s("  D:\\KO  ")), s("D:\\KO\\"));
    EXPECT_EQ(bridge::pathInUse(s("D:\\KO\\")), s("D:\\KO\\"));
    EXPECT_EQ(bridge::pathInUse(s("   ")), QString());
    struct Case {
        const char* path;
        bool displayOrNetwork, displayCopies;
    };
    const Case cases[] = {
        {"c:\\externe_v_ergebnisanzeige\\", true, true},
        {"\\\\PC2\\ko\\", true, false},
        {"D:\\Externe_Ergebnisanzeige\\", false, true},
        {"D:\\KO\\", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bridge::isDisplayOrNetworkPath(s(c.path)), c.displayOrNetwork) << c.path;
        EXPECT_EQ(bridge::namesDisplayCopies(s(c.path)), c.displayCopies) << c.path;
    }
}

TEST(KoPath, AFolderTestThatDoesNotAnswerCountsAsMissingInTime) {
    QElapsedTimer clock;
    clock.start();
    // The look-up would say true after 1500 ms, but the limit is 100 ms, so the answer has to be
    // false. The bound of 1000 ms below lies between the two: it leaves room for a slow machine
    // and still fails if the caller waits for the look-up to end.
    EXPECT_FALSE(bridge::answersWithin(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return true;
        },
        100));
    EXPECT_LT(clock.elapsed(), 1000) << "the window waited for the stuck look-up";
    EXPECT_TRUE(bridge::answersWithin([] { return true; }, 1000));
}

TEST(KoPath, FoldersAndFilesAreFoundInAnyLetterCase) {
    TestDrives drives;
    const QString local = drives.make(s("\\\\PC2\\Externe_v_Ergebnisanzeige"));
    // The file is made in upper case and its folder in mixed case, while the checks ask with the
    // case of each turned round. This matters on file systems that tell letter cases apart.
    writeFile(local + s("/_EXT_KO_TEILN.DBF"), "x");
    EXPECT_TRUE(bridge::folderExists(s("\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE\\")));
    EXPECT_TRUE(
        bridge::fileExists(s("\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE\\"), s("_ext_ko_teiln.dbf")));
    // No folder was made for PC3, so a missing computer counts as a missing folder; an empty path
    // does too.
    EXPECT_FALSE(bridge::folderExists(s("\\\\PC3\\EXTERNE_V_ERGEBNISANZEIGE\\")));
    EXPECT_FALSE(bridge::folderExists(QString()));
}

// The first reading in an empty folder creates the settings table and finds no path. The second
// meets a table whose daten field is only 60 wide and has to widen it without losing a row.
TEST(StoredPath, OpeningCreatesTheSettingsAndWidensAnOldPathField) {
    TempFolder tmp;
    bridge::StoredPath fresh = bridge::readStoredPath(tmp.folder());
    EXPECT_EQ(fresh.path, QString());
    EXPECT_FALSE(fresh.widenedFirstRow);
    EXPECT_TRUE(tmp.folder().tableExists(s("f_vari_g")));

    // The old form of the settings, with daten at 60 characters. It is saved under the settings'
    // name before the second reading.
    store::Table old(tmp.file(s("f_vari_g.dbf")),
                     store::parseLayout(s("daten C 60\nko_ruv C 3\nzweck C 12\n")));
    // The path stands in the second row, so it must be found by its owner RUV and purpose PFAD and
    // not by its place in the table.
    for (const auto& [daten, owner, key] :
         {std::tuple{"Hallenturnier", "RUV", "TURNIERNAME"},
          std::tuple{"\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\", "RUV", "PFAD"}}) {
        const int r = old.appendBlank();
        old.setText(r, "daten", s(daten));
        old.setText(r, "ko_ruv", s(owner));
        old.setText(r, "zweck", s(key));
    }
    old.save();
    const bridge::StoredPath widened = bridge::readStoredPath(tmp.folder());
    // Widening hands back the daten text of the first row, here the tournament name; in the fresh
    // case above, where nothing was widened, this value stays unset.
    EXPECT_EQ(widened.widenedFirstRow, s("Hallenturnier"));
    EXPECT_EQ(widened.path, s("\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\"));
    const store::Table now = store::Table::load(tmp.folder().find(s("f_vari_g.dbf")));
    // Field 0 is daten, now 200 wide; both rows are still there in their old order.
    EXPECT_EQ(now.layout()[0].width, 200);
    EXPECT_EQ(now.recordCount(), 2);
    EXPECT_EQ(now.trimmed(0, "zweck"), s("TURNIERNAME"));
}

TEST(StoredPath, StoringCutsTo200AndClearingKeepsTheRow) {
    TempFolder tmp;
    // 3 + 250 + 1 = 254 characters. Only the first 200 are stored, so the closing backslash is
    // lost with the rest.
    const QString longPath = s("D:\\") + QString(250, u'x') + u'\\';
    bridge::storePath(tmp.folder(), longPath);
    EXPECT_EQ(bridge::readStoredPath(tmp.folder()).path, longPath.left(200));
    bridge::storePath(tmp.folder(), s("D:\\KO\\"));
    // Clearing empties the daten text but leaves the row, with owner and purpose, for the next
    // path. After two stores and one clearing there is still a single record.
    bridge::clearStoredPath(tmp.folder());
    const store::Table t = store::Table::load(tmp.folder().find(s("f_vari_g.dbf")));
    ASSERT_EQ(t.recordCount(), 1) << "one path row, found again by its owner and purpose";
    EXPECT_EQ(t.trimmed(0, "daten"), QString());
    EXPECT_EQ(t.trimmed(0, "ko_ruv"), s("RUV"));
    EXPECT_EQ(t.trimmed(0, "zweck"), s("PFAD"));
}

TEST(StoredPath, TheDisplayCopyIsTriedOnceMoreAfterAPause) {
    TempFolder tmp;
    TempFolder display;
    bridge::storePath(tmp.folder(), s("D:\\KO\\"));
    struct Case {
        int failures;
        bool written;
        std::vector<int> waits;
    };
    // No failure needs no pause; one failure is made good by the second try after 300 ms; two
    // failures use up both tries, and the copy is given up without a second pause.
    const Case cases[] = {{0, true, {}}, {1, true, {300}}, {2, false, {300}}};
    for (const Case& c : cases) {
        // A counter of its own for each case, since the write function below counts it down.
        int failures = c.failures;
        std::vector<int> waits;
        shell::DisplayIo io;
        // The pause is only recorded, so the test checks its length without waiting.
        io.wait = [&](int ms) { waits.push_back(ms); };
        io.write = [&](const QString& target, const QByteArray& bytes) {
            // Fails as long as failures are left, then writes the real file.
            if (failures-- > 0) return shell::WriteOutcome::AccessDenied;
            return shell::writeDisplayFile(target, bytes);
        };
        // The case before may have left its copy; without the removal the last case would find
        // that file and look as if it had been written.
        QFile::remove(display.file(s("Ext_Pfad__z__KO.dbf")));
        EXPECT_EQ(bridge::copyPathToDisplay(tmp.folder(), display.path(), io), c.written);
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(display.folder().exists(s("Ext_Pfad__z__KO.dbf")), c.written);
        if (!c.written) continue;
        const store::Table copy = store::Table::load(display.file(s("Ext_Pfad__z__KO.dbf")));
        EXPECT_EQ(copy.trimmed(0, "daten"), s("D:\\KO\\"));
    }
}
