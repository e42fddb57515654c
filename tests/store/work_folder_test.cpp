/*
 * Checks how a WorkFolder finds, matches and removes files by name, together with the file helpers
 * for copying, saving and reading a header size. Many of the files hold just a byte of filler,
 * since these look-ups go by the name and not by the contents. A folder can be asked directly or
 * through listed(), which keeps one listing; two cases run the same checks on both, so the two
 * ways must agree. Names that differ only in case stand side by side in one case, which needs a
 * file system that tells them apart.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "store/dbf_table.h"
#include "store/file_save.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "store/work_folder.h"
#include "support/temp_folder.h"

using namespace store;

TEST(WorkFolder, FindsFilesWithoutRegardToCase) {
    TempFolder tmp;
    writeFile(tmp.file("tt_Ausw.dbf"), "x");
    writeFile(tmp.file("G_2_20ER.SYS"), "y");
    const WorkFolder f = tmp.folder();
    for (const char* name : {"tt_ausw.dbf", "TT_AUSW.DBF", "tt_Ausw.dbf"}) {
        // The answer carries the spelling on the disk, not the one asked for.
        EXPECT_EQ(f.find(QString::fromLatin1(name)), tmp.file("tt_Ausw.dbf")) << name;
    }
    // A bare name gets .dbf added, while g_2_20er.sys below has an ending already and is taken as
    // it stands.
    EXPECT_TRUE(f.tableExists(QStringLiteral("TT_AUSW")));
    EXPECT_TRUE(f.tableExists(QStringLiteral("g_2_20er.sys")));
    EXPECT_FALSE(f.tableExists(QStringLiteral("tt_alle")));
    // For a table that does not exist the path is still given, in the spelling asked for, so that
    // it can be created there.
    EXPECT_EQ(f.tablePath(QStringLiteral("tt_alle")), tmp.file("tt_alle.dbf"));
    EXPECT_EQ(WorkFolder::tableFileName(QStringLiteral("gnd_dbf.ruv")),
              QStringLiteral("gnd_dbf.ruv"));
    EXPECT_EQ(WorkFolder::tableFileName(QStringLiteral("A1")), QStringLiteral("A1.dbf"));
}

TEST(WorkFolder, MatchesWildcardsWithoutRegardToCase) {
    TempFolder tmp;
    for (const char* n :
         {"Ext_A.DBF", "ext_tt_ausw.dbf", "Ext_A.fpt", "Text_B.dbf", "temp_sys.cdx"})
        writeFile(tmp.file(QString::fromLatin1(n)), "x");
    QStringList ext = tmp.folder().match(QStringLiteral("Ext_*.dbf"));
    // Sorted so that the check does not depend on the order of the listing; the plain sort puts
    // the capital E before the small e.
    ext.sort();
    EXPECT_EQ(ext, (QStringList{"Ext_A.DBF", "ext_tt_ausw.dbf"}));
    EXPECT_EQ(tmp.folder().match(QStringLiteral("TEMP_SYS.*")), QStringList{"temp_sys.cdx"});
}

TEST(WorkFolder, RemovingATableTakesItsMemoAndIndexFilesAlong) {
    TempFolder tmp;
    // The memo and index files differ from the table in case, and Tournament2.dbf shares only the
    // start of the name, so a removal by prefix would take it as well.
    for (const char* n : {"Tournament.dbf", "TOURNAMENT.FPT", "tournament.cdx", "Tournament2.dbf"})
        writeFile(tmp.file(QString::fromLatin1(n)), "x");
    EXPECT_TRUE(tmp.folder().removeTable(QStringLiteral("tournament")));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"Tournament2.dbf"});
    EXPECT_TRUE(tmp.folder().removeTable(QStringLiteral("fehlt"))) << "a missing table is no error";
}

TEST(WorkFolder, CopyFileIsByteExactAndReportsAMissingSource) {
    TempFolder tmp;
    // The length is given because the second byte is zero; without it the text would end after one
    // byte and the rest would go untested.
    const QByteArray bytes("\x30\x00\xFF\x1A", 4);
    writeFile(tmp.file("a.dbf"), bytes);
    copyFile(tmp.file("a.dbf"), tmp.file("Ext_a.dbf"));
    EXPECT_EQ(readFile(tmp.file("Ext_a.dbf")), bytes);
    EXPECT_THROW(copyFile(tmp.file("fehlt.dbf"), tmp.file("x.dbf")), StoreError);
}

TEST(WorkFolder, HeaderSizeIsReadWithoutLoadingTheTable) {
    TempFolder tmp;
    Table::create(tmp.file("t.dbf"), parseLayout(QStringLiteral("a C 1\nb N 2\nc L")));
    // Three fields add 32 bytes each: 296 + 96 = 392.
    EXPECT_EQ(readHeaderSize(tmp.file("t.dbf")), 296 + 3 * 32);
    // Four bytes are too short for a header, which must be reported just like a missing file.
    writeFile(tmp.file("kurz.dbf"), "0123");
    EXPECT_THROW(readHeaderSize(tmp.file("kurz.dbf")), StoreError);
    EXPECT_THROW(readHeaderSize(tmp.file("fehlt.dbf")), StoreError);
}

// Many look-ups in one go come from one listing: names are found in any case from it, and a file
// made after it is not seen.
TEST(WorkFolder, AListedFolderAnswersFromItsOneListing) {
    TempFolder tmp;
    writeFile(tmp.file("j15.DBF"), "x");
    writeFile(tmp.file("Ext_A.dbf"), "x");
    writeFile(tmp.file("EXT_A.DBF"), "x");
    // Must be taken before later.dbf is written, as the checks below rest on the listing being
    // older than that file.
    const WorkFolder listed = tmp.folder().listed();
    writeFile(tmp.file("later.dbf"), "x");
    EXPECT_EQ(listed.find(QStringLiteral("J15.DBF")), tmp.file("j15.DBF"));
    EXPECT_EQ(listed.find(QStringLiteral("j15.dbf")), tmp.file("j15.DBF"));
    // With two files that differ only in case, the exact spelling wins over the other one.
    EXPECT_EQ(listed.find(QStringLiteral("Ext_A.dbf")), tmp.file("Ext_A.dbf"));
    QStringList both = listed.spellings(QStringLiteral("ext_a.dbf"));
    both.sort();
    EXPECT_EQ(both, (QStringList{"EXT_A.DBF", "Ext_A.dbf"}));
    EXPECT_TRUE(listed.find(QStringLiteral("later.dbf")).isEmpty());
    // A folder that was not listed looks at the disk anew and does see the file.
    EXPECT_EQ(tmp.folder().find(QStringLiteral("later.dbf")), tmp.file("later.dbf"));
    EXPECT_EQ(listed.match(QStringLiteral("ext_*.dbf")).size(), 2);
}

// The listings go by the names alone: a folder of a table's name is no table, a name beyond
// ASCII is found in any case, and a leftover beside it is the save's to remove.
TEST(WorkFolder, ListingsTakeFilesOfAnyNameAndNoFolders) {
    TempFolder tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("Gruppe.dbf")));
    writeFile(tmp.file(QStringLiteral("Müller.DBF")), "x");
    // Qt's directory listings leave out names with a leading dot unless hidden files are asked
    // for, so this one tests that they are included.
    writeFile(tmp.file(QStringLiteral(".hidden.dbf")), "x");
    for (const WorkFolder& f : {tmp.folder(), tmp.folder().listed()}) {
        EXPECT_TRUE(f.find(QStringLiteral("gruppe.dbf")).isEmpty());
        EXPECT_TRUE(f.spellings(QStringLiteral("GRUPPE.DBF")).isEmpty());
        EXPECT_EQ(f.find(QStringLiteral("MÜLLER.dbf")), tmp.file(QStringLiteral("Müller.DBF")));
        // spellings() gives bare file names as they are on the disk, where find() gives full
        // paths.
        EXPECT_EQ(f.spellings(QStringLiteral("müller.dbf")), QStringList{"Müller.DBF"});
        EXPECT_EQ(f.find(QStringLiteral(".HIDDEN.DBF")), tmp.file(QStringLiteral(".hidden.dbf")));
    }
    // Written only after the look-ups. Its stem is in small letters while the saved file is
    // Müller.DBF, so the save must recognise its leftovers in any case too.
    writeFile(tmp.file(QStringLiteral("müller.dbf.AbCdEf")), "left behind");
    ASSERT_TRUE(saveFile(tmp.file(QStringLiteral("Müller.DBF")), "saved").ok());
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("müller.dbf.AbCdEf"))));
    EXPECT_TRUE(QFileInfo(tmp.file(QStringLiteral("Gruppe.dbf"))).isDir());
}

// A link counts by what it points to: to a folder it is none of the files, to a file or to
// nothing at all it is one.
TEST(WorkFolder, ListingsTakeLinksByWhatTheyPointTo) {
    TempFolder tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("sub")));
    writeFile(tmp.file(QStringLiteral("real.dbf")), "x");
    // QFile::link takes the target first and the name of the new link second.
    ASSERT_TRUE(
        QFile::link(tmp.file(QStringLiteral("sub")), tmp.file(QStringLiteral("Ordner.dbf"))));
    ASSERT_TRUE(
        QFile::link(tmp.file(QStringLiteral("real.dbf")), tmp.file(QStringLiteral("Datei.dbf"))));
    // gone.dbf is never made. An existence check follows the link and would say no, yet the link
    // itself takes up the name and must be found.
    ASSERT_TRUE(
        QFile::link(tmp.file(QStringLiteral("gone.dbf")), tmp.file(QStringLiteral("Weg.dbf"))));
    for (const WorkFolder& f : {tmp.folder(), tmp.folder().listed()}) {
        EXPECT_TRUE(f.find(QStringLiteral("ordner.dbf")).isEmpty());
        // The path is that of the link, not of real.dbf behind it.
        EXPECT_EQ(f.find(QStringLiteral("DATEI.dbf")), tmp.file(QStringLiteral("Datei.dbf")));
        EXPECT_EQ(f.find(QStringLiteral("weg.DBF")), tmp.file(QStringLiteral("Weg.dbf")));
    }
}
