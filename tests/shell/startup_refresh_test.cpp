/*
 * Runs the start-up refresh of the display folder on temporary folders and checks which copies
 * appear, which old files go and how often it waits. A test fills the working folder with the
 * write helpers, calls refreshDisplayFolder with that folder and a display path, and then reads
 * the result from disk as a sorted name list, as bytes or through sameRows. DisplayIo is the seam
 * between the two: its wait is replaced by a recorder, and its remove or write is replaced where a
 * refusal has to be played. The last test passes no DisplayIo and looks at the counters that the
 * refresh returns.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <set>

#include "shell/startup_refresh.h"
#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/read_only_folder.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using namespace store;
using shell::DisplayIo;
using shell::WriteOutcome;

namespace {

// A working folder and, beside it, the mapped drive that holds the display folder.
struct Folders {
    TempFolder work;
    TempFolder drive;
    // The initialiser uses drive, and members are built in the order of their declaration, so
    // drive must stay above display. This is just a path: a test that wants files in the folder
    // beforehand has to call mkpath first.
    QString display = drive.file(s("C/EXTERNE_v_ERGEBNISANZEIGE"));

    QString shown(const QString& name) const { return display + u'/' + name; }
    // Subfolders are left out and the names come sorted, so one string comparison shows a missing
    // copy as well as a surplus one. A folder that does not exist gives an empty string.
    std::string displayFiles() const {
        return QDir(display).entryList(QDir::Files, QDir::Name).join(u' ').toStdString();
    }
};

// No waiting under test; the waits are recorded.
struct QuickIo {
    std::vector<int> waits;
    // The lambda captures this, so the QuickIo must outlive the DisplayIo made from it. Remove and
    // write keep their defaults, and waits adds up when several refreshes share one object.
    DisplayIo io() {
        DisplayIo io;
        io.wait = [this](int ms) { waits.push_back(ms); };
        return io;
    }
};

// The tag goes into the rows, as in "Top48 0" and "Top48 1", so a copy taken from the wrong source
// differs in content and not just in name. Spi is 20 wide, which leaves 18 characters for the tag
// beside the space and the digit.
void writeSample(const QString& path, const QString& tag) {
    static const Layout layout = parseLayout(QStringLiteral(R"(
        Spi   C 20
        Mal   N 2
        Farb1 C 2
    )"));
    Table t(path, layout);
    for (int i = 0; i < 2; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "Spi", tag + QStringLiteral(" %1").arg(i));
        t.setInteger(r, "Mal", i + 1);
        t.setText(r, "Farb1", s("g+"));
    }
    t.save();
}

// Rows of tt_Ausw; a code written with a leading "-" is marked deleted.
void writeGroupList(const TempFolder& work, std::initializer_list<const char*> codes) {
    Table t(work.file(s("tt_ausw.dbf")), tables::ttAusw());
    for (const char* c : codes) {
        QString code = s(c);
        // The sign is taken off before the code is stored: "-J15" becomes a row with gruppe "J15"
        // that carries the deletion mark.
        const bool deleted = code.startsWith(u'-');
        if (deleted) code.remove(0, 1);
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setInteger(r, "gr_sys", code.startsWith(s("___")) ? 0 : 4);
        if (deleted) t.setDeleted(r, true);
    }
    t.save();
}

// One row is enough, because the name makes the bytes of two game tables differ. The file name is
// used as given, so a test can choose a spelling such as "j15.DBF".
void writeGameTable(const TempFolder& work, const QString& fileName, const QString& name) {
    Table t(work.file(fileName), tables::gameTable());
    const int r = t.appendBlank();
    t.setInteger(r, "runde", 1);
    t.setText(r, "name_a", name);
    t.save();
}

// Groups G0, G1 ... with a game table each, and the settings: n + 2 copies for the refresh.
void writeTournament(const TempFolder& work, int groups) {
    // With 30 groups there are 30 game tables, the group list and f_vari_g to copy, 32 in all.
    // Each listed group has its table, so no wait can come from a missing source.
    Table list(work.file(s("tt_ausw.dbf")), tables::ttAusw());
    for (int i = 0; i < groups; ++i) {
        const QString code = s("G%1").arg(i);
        list.setText(list.appendBlank(), "gruppe", code);
        writeGameTable(work, code + s(".dbf"), code);
    }
    list.save();
    writeSample(work.file(s("f_vari_g.dbf")), s("Pfad"));
}

::testing::AssertionResult sameRows(const QString& expectedPath, const QString& actualPath) {
    const Table a = Table::load(expectedPath);
    const Table b = Table::load(actualPath);
    if (a.fieldCount() != b.fieldCount() || a.recordCount() != b.recordCount()) {
        return ::testing::AssertionFailure() << "shape";
    }
    for (int f = 0; f < a.fieldCount(); ++f) {
        if (a.layout()[f].name.compare(b.layout()[f].name, Qt::CaseInsensitive) != 0 ||
            a.layout()[f].type != b.layout()[f].type ||
            a.layout()[f].width != b.layout()[f].width) {
            return ::testing::AssertionFailure() << "field " << f;
        }
    }
    for (int r = 0; r < a.recordCount(); ++r) {
        if (a.isDeleted(r) != b.isDeleted(r)) return ::testing::AssertionFailure() << "mark";
        for (int f = 0; f < a.fieldCount(); ++f) {
            if (a.raw(r, f) != b.raw(r, f)) return ::testing::AssertionFailure() << "row " << r;
        }
    }
    return ::testing::AssertionSuccess();
}

// The file is opened first because setFileTime needs an open file. A failed ASSERT returns from
// this helper and not from the calling test, which goes on with the failure recorded.
void setAge(const QString& path, int daysAgo) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                              QFileDevice::FileModificationTime));
}

}  // namespace

// The tables have to exist before the refresh, which copies from the working folder. The group
// list is still empty at a first start, so there is no game table to miss and nothing to wait for.
TEST(StartupRefresh, FirstStartCreatesTheFolderWithGroupListAndSettingsOnly) {
    Folders f;
    shell::createStartTables(f.work.folder());
    shell::structurPruef(f.work.folder(), s("START"));
    QuickIo quick;
    shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io());

    EXPECT_EQ(f.displayFiles(), "Ext_Pfad__z__KO.dbf Ext_tt_Ausw.dbf");
    EXPECT_EQ(Table::load(f.shown(s("Ext_tt_Ausw.dbf"))).recordCount(), 0);
    EXPECT_TRUE(sameRows(f.work.folder().find(s("tt_ausw.dbf")), f.shown(s("Ext_tt_Ausw.dbf"))));
    EXPECT_TRUE(
        sameRows(f.work.folder().find(s("f_vari_g.dbf")), f.shown(s("Ext_Pfad__z__KO.dbf"))));
    EXPECT_TRUE(quick.waits.empty());
}

// A has its table and is copied; ___3 is left out although its table exists; J15 is copied
// although its row is marked deleted. The source j15.DBF is found in spite of its case, and the
// copy takes its name from the code in the list: Ext_J15.dbf.
TEST(StartupRefresh, GameTablesGoByteForByteExceptCollectiveGroups) {
    Folders f;
    writeGroupList(f.work, {"A", "___3", "-J15", "B"});  // B has lost its game table
    writeGameTable(f.work, s("A.dbf"), s("Anna"));
    writeGameTable(f.work, s("___3.dbf"), s("Sammel"));
    writeGameTable(f.work, s("j15.DBF"), s("Jule"));
    QuickIo quick;
    shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io());

    EXPECT_EQ(f.displayFiles(), "Ext_A.dbf Ext_J15.dbf Ext_tt_Ausw.dbf");
    EXPECT_EQ(readFile(f.shown(s("Ext_A.dbf"))), readFile(f.work.file(s("A.dbf"))));
    EXPECT_EQ(readFile(f.shown(s("Ext_J15.dbf"))), readFile(f.work.file(s("j15.DBF"))));
    EXPECT_TRUE(sameRows(f.work.file(s("tt_ausw.dbf")), f.shown(s("Ext_tt_Ausw.dbf"))));
    // The missing game table is tried once more, then skipped without a word.
    EXPECT_EQ(quick.waits, std::vector<int>{300});
}

// A Spieler table goes out beside its own draw: Top24Spieler with Top24a_KO yields
// Ext_Top24a_KO.dbf alone, since the two belong to different draws. Hpt_Tro_Tisch needs KO_Hpt_Tro
// or KO_Hpt8_Tro8 beside it. The display name does not follow the spelling of the source, so top48
// still becomes Ext_Top48_KO.dbf.
TEST(StartupRefresh, KnockOutTablesAreCopiedOnlyBesideTheirDraw) {
    struct Case {
        std::vector<const char*> present;
        std::map<std::string, std::string> copies;  // display file -> source table
    };
    const Case cases[] = {
        {{}, {}},
        {{"f_vari_g"}, {{"Ext_Pfad__z__KO.dbf", "f_vari_g"}}},
        {{"Top48"}, {{"Ext_Top48_KO.dbf", "Top48"}}},
        {{"top48"}, {{"Ext_Top48_KO.dbf", "top48"}}},
        {{"Top48", "Top48Spieler"},
         {{"Ext_Top48_KO.dbf", "Top48"}, {"Ext_Top48_Spi.dbf", "Top48Spieler"}}},
        {{"Top48Spieler"}, {}},
        {{"Top24_KO", "Top24Spieler"},
         {{"Ext_Top24_KO.dbf", "Top24_KO"}, {"Ext_Top24_Spi.dbf", "Top24Spieler"}}},
        {{"Top24Spieler", "Top24a_KO"}, {{"Ext_Top24a_KO.dbf", "Top24a_KO"}}},
        {{"Top24a_KO", "Top24aSpieler"},
         {{"Ext_Top24a_KO.dbf", "Top24a_KO"}, {"Ext_Top24a_Spi.dbf", "Top24aSpieler"}}},
        {{"Top24aSpieler", "Top24_KO"}, {{"Ext_Top24_KO.dbf", "Top24_KO"}}},
        {{"KO_Hpt_Tro"}, {{"Ext_KO_Haupt_Trost.dbf", "KO_Hpt_Tro"}}},
        {{"KO_Hpt8_Tro8"}, {{"Ext_KO_Hpt8_Tro8.dbf", "KO_Hpt8_Tro8"}}},
        {{"Hpt_Tro_Tisch"}, {}},
        {{"Hpt_Tro_Tisch", "KO_Hpt_Tro"},
         {{"Ext_KO_Haupt_Trost.dbf", "KO_Hpt_Tro"}, {"Ext_KO_Hpt_Tro_Tisch.dbf", "Hpt_Tro_Tisch"}}},
        {{"Hpt_Tro_Tisch", "KO_Hpt8_Tro8"},
         {{"Ext_KO_Hpt8_Tro8.dbf", "KO_Hpt8_Tro8"}, {"Ext_KO_Hpt_Tro_Tisch.dbf", "Hpt_Tro_Tisch"}}},
    };
    for (const auto& c : cases) {
        Folders f;
        writeGroupList(f.work, {});
        std::string label;
        for (const char* t : c.present) {
            writeSample(f.work.file(s(t) + s(".dbf")), s(t));
            label += std::string(t) + " ";
        }
        QuickIo quick;
        shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io());

        QStringList expected{s("Ext_tt_Ausw.dbf")};
        for (const auto& [file, source] : c.copies) {
            expected << QString::fromStdString(file);
            EXPECT_TRUE(sameRows(f.work.file(QString::fromStdString(source) + s(".dbf")),
                                 f.shown(QString::fromStdString(file))))
                << label << file;
        }
        // Ext_tt_Ausw.dbf was put in first, so the list is sorted to match the name order of
        // displayFiles. Comparing the whole folder also catches a copy that the case does not
        // expect.
        expected.sort();
        EXPECT_EQ(f.displayFiles(), expected.join(u' ').toStdString()) << label;
    }
}

TEST(StartupRefresh, OldCopiesGoAndOutdatedPlaceOffsetsWithThem) {
    Folders f;
    writeGroupList(f.work, {});
    ASSERT_TRUE(QDir().mkpath(f.display));
    // The spellings show that prefix and extension are matched without regard to case. None of
    // these files has a source table here, so one that survived the deletion would not be
    // overwritten and would show up in the list.
    for (const char* old : {"Ext_Spi_Langtext_RUV.dbf", "EXT_A.DBF", "ext_top48_ko.DBF"}) {
        writeFile(f.shown(s(old)), "old");
    }
    writeFile(f.shown(s("Langname_Spieler_fuer_Urkunden.xlsx")), "certificates");
    writeFile(f.shown(s("Ext_Notiz.txt")), "not a table");
    QuickIo quick;
    shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io());

    EXPECT_EQ(f.displayFiles(),
              "Ext_Notiz.txt Ext_tt_Ausw.dbf Langname_Spieler_fuer_Urkunden.xlsx");
    EXPECT_TRUE(quick.waits.empty());

    struct Age {
        int daysAgo;
        bool stays;
    };
    // The limit lies between one and two days. The file is written anew for each age, as the case
    // before may have deleted it, and the age is set after the write because writing makes the
    // file new again.
    for (const Age a : {Age{0, true}, Age{1, true}, Age{2, false}, Age{30, false}}) {
        writeFile(f.shown(s("platz_top16_24.DBF")), "offsets");
        setAge(f.shown(s("platz_top16_24.DBF")), a.daysAgo);
        shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io());
        EXPECT_EQ(QFileInfo::exists(f.shown(s("platz_top16_24.DBF"))), a.stays) << a.daysAgo;
    }
}

TEST(StartupRefresh, ACopyHeldOpenThroughDeletionAndBothTriesKeepsItsOldContent) {
    Folders f;
    writeGroupList(f.work, {"A", "J15"});
    writeGameTable(f.work, s("A.dbf"), s("Anna"));
    writeGameTable(f.work, s("J15.dbf"), s("Jule"));
    ASSERT_TRUE(QDir().mkpath(f.display));
    writeFile(f.shown(s("Ext_A.dbf")), "held by the display");

    QuickIo quick;
    DisplayIo io = quick.io();
    int removals = 0, writes = 0;
    const auto held = [](const QString& path) { return QFileInfo(path).fileName() == "Ext_A.dbf"; };
    // Ext_A.dbf alone is refused, and the other files go to the real operations. The replacements
    // leave the file untouched, so its old content can be compared at the end.
    io.remove = [&](const QString& path) {
        if (!held(path)) return DisplayIo::removeFile(path);
        ++removals;
        return false;
    };
    io.write = [&](const QString& target, const QByteArray& bytes) {
        if (!held(target)) return shell::writeDisplayFile(target, bytes);
        ++writes;
        return WriteOutcome::AccessDenied;
    };
    shell::refreshDisplayFolder(f.work.folder(), f.display, io);

    EXPECT_EQ(removals, 2);
    EXPECT_EQ(writes, 2);
    // Two failed removals and two failed writes give two waits of 300 ms, one per retry.
    // Ext_J15.dbf must arrive all the same: a held copy does not end the refresh.
    EXPECT_EQ(quick.waits, (std::vector<int>{300, 300}));
    EXPECT_EQ(readFile(f.shown(s("Ext_A.dbf"))), QByteArray("held by the display"));
    EXPECT_EQ(readFile(f.shown(s("Ext_J15.dbf"))), readFile(f.work.file(s("J15.dbf"))));
    EXPECT_TRUE(QFileInfo::exists(f.shown(s("Ext_tt_Ausw.dbf"))));
}

TEST(StartupRefresh, AFolderOfTheDisplayNameUnderTheWorkingFolderIsRemovedUnlessItIsTheDisplay) {
    struct Case {
        const char* what;
        const char* strayName;  // nullptr: none
        bool isDisplay;
    };
    const Case cases[] = {
        {"no such folder", nullptr, false},
        {"a stray folder", "EXTERNE_v_ERGEBNISANZEIGE", false},
        {"a stray folder in other case", "externe_v_ergebnisanzeige", false},
        {"the display folder itself", "EXTERNE_v_ERGEBNISANZEIGE", true},
    };
    for (const auto& c : cases) {
        Folders f;
        writeGroupList(f.work, {});
        // A neighbour in the working folder shows that the removal takes the stray folder and not
        // what lies beside it.
        writeFile(f.work.file(s("tt_alle.dbf")), "kept");
        const QString stray = c.strayName ? f.work.file(s(c.strayName)) : QString();
        // Without a stray folder the path is empty, and "/Ext_A.DBF" appended to it would point to
        // the root of the file system.
        if (!stray.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(stray));
            writeFile(stray + s("/Ext_A.DBF"), "stray");
            writeFile(stray + s("/Platz_Top16_24.dbf"), "today");
        }
        const QString display = c.isDisplay ? stray : f.display;
        QuickIo quick;
        shell::refreshDisplayFolder(f.work.folder(), display, quick.io());

        EXPECT_TRUE(QFileInfo::exists(f.work.file(s("tt_alle.dbf")))) << c.what;
        EXPECT_TRUE(QFileInfo::exists(display + s("/Ext_tt_Ausw.dbf"))) << c.what;
        // When the folder is the display itself, it is tidied and kept: Ext_A.DBF goes, the place
        // offsets written today stay, and the new group list is added.
        if (c.isDisplay) {
            EXPECT_EQ(QDir(display).entryList(QDir::Files, QDir::Name).join(u' ').toStdString(),
                      "Ext_tt_Ausw.dbf Platz_Top16_24.dbf")
                << c.what;
        } else if (!stray.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(stray)) << c.what;
        }
    }
}

TEST(StartupRefresh, ADisplayFolderThatCannotBeMadeStopsNothing) {
    Folders f;
    writeGroupList(f.work, {"A"});
    writeGameTable(f.work, s("A.dbf"), s("Anna"));
    // The display path runs through a folder C on the drive. A file of that name blocks it, so the
    // folder cannot be created.
    writeFile(f.drive.file(s("C")), "a file where the drive folder should be");
    QuickIo quick;
    EXPECT_NO_THROW(shell::refreshDisplayFolder(f.work.folder(), f.display, quick.io()));
    EXPECT_FALSE(QFileInfo::exists(f.display));
}

// A display folder that takes new files but refuses writes (full) shows it on the first copy
// and its retry; the copies after it are not tried, so the start waits once and not once per
// table. A copy held open by a reader says nothing about the folder and gets its own retry.
TEST(StartupRefresh, AFolderThatRefusesWritesCostsOneWaitNotOnePerCopy) {
    struct Case {
        const char* what;
        WriteOutcome outcome;
        int writes;
        std::size_t waits;
    };
    // tt_Ausw, 30 game tables and the settings: 32 copies of two tries each when each is held.
    const Case cases[] = {
        {"full", WriteOutcome::Failed, 2, 1},
        {"every copy held by a reader", WriteOutcome::AccessDenied, 64, 32},
    };
    for (const Case& c : cases) {
        Folders f;
        writeTournament(f.work, 30);
        QuickIo quick;
        DisplayIo io = quick.io();
        int writes = 0;
        // The display folder holds no old copies at this point, so deletions add no waits and the
        // recorded ones belong to the writes: 32 held copies make 64 tries with 32 waits between
        // them.
        io.write = [&](const QString&, const QByteArray&) {
            ++writes;
            return c.outcome;
        };
        shell::refreshDisplayFolder(f.work.folder(), f.display, io);
        EXPECT_EQ(writes, c.writes) << c.what;
        EXPECT_EQ(quick.waits.size(), c.waits) << c.what;
    }
}

// A display folder on a medium that is read-only for real, holding the copies of the last start:
// every deletion and every write is refused (a replacement as "access denied"), and none of it
// is worth a wait. The refresh asks the folder once, waits for nothing and tries nothing more;
// the old copies stay as they were. The refresh runs with its own file operations and waits.
TEST(StartupRefresh, AReadOnlyDisplayFolderIsNotWaitedForFileByFile) {
    Folders f;
    writeTournament(f.work, 64);

    // 64 game tables, the group list and f_vari_g make 66 copies. This first run fills the folder
    // while it can still be written to, which gives the second run old copies to leave alone.
    const shell::DisplayRefresh writable = shell::refreshDisplayFolder(f.work.folder(), f.display);
    EXPECT_EQ(writable.written, 66);
    EXPECT_EQ(writable.waits, 0);
    EXPECT_FALSE(writable.unwritable);
    const std::string before = f.displayFiles();
    const QByteArray oldCopy = readFile(f.shown(s("Ext_G7.dbf")));
    // The source changes after the first refresh, so a copy that got through in the second one
    // would no longer equal oldCopy.
    writeGameTable(f.work, s("G7.dbf"), s("changed since"));

    const ReadOnlyFolder readOnly(f.display);
    // Where the folder cannot be made read-only, the refusal cannot be observed. The skip returns
    // from the test, so the expectations below are not evaluated.
    if (!readOnly.ok()) GTEST_SKIP() << readOnly.why().toStdString();
    const shell::DisplayRefresh refused = shell::refreshDisplayFolder(f.work.folder(), f.display);
    EXPECT_TRUE(refused.unwritable) << readOnly.how().toStdString();
    EXPECT_EQ(refused.waits, 0) << readOnly.how().toStdString();
    EXPECT_EQ(refused.retries, 0);
    EXPECT_EQ(refused.written, 0);
    EXPECT_EQ(f.displayFiles(), before);
    EXPECT_EQ(readFile(f.shown(s("Ext_G7.dbf"))), oldCopy);
}
