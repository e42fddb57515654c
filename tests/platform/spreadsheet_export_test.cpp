// Saving an exported sheet into the export folder and showing it in the desktop's program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/document_opener.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/spreadsheet_export.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace platform;

namespace {

// The text sits in row 1, column 1, which the save test reads back as A1; text and place have to
// stay in step with that check.
Workbook oneCell() {
    Workbook book;
    book.sheet().setText(1, 1, QStringLiteral("Inhalt"));
    return book;
}

// Rests on the switch being off before any test touches it, so the first check must come ahead of
// the explicit setter call.
TEST(DocumentOpener, SwitchedOffWithoutAScreen) {
    // The tests run on the offscreen platform: the desktop's opener must not start programs.
    EXPECT_FALSE(desktopOpeningEnabled());
    // Switched off, the opener still answers true, even for a path that does not exist, so callers
    // do not take it for a failed opening.
    EXPECT_TRUE(documentOpener().open(QStringLiteral("/nirgends/Liste.xlsx")));
    setDesktopOpeningEnabled(false);
    EXPECT_FALSE(desktopOpeningEnabled());
}

TEST(ExportPath, MakesTheExportFolderInTheWorkingFolder) {
    TempFolder work;
    const QString path = exportPath(work.path(), QStringLiteral("Teilnehmer.xlsx"));
    EXPECT_EQ(path, work.path() + QStringLiteral("/Excel/Teilnehmer.xlsx"));
    EXPECT_TRUE(QFileInfo(work.path() + QStringLiteral("/Excel")).isDir());
    // The second call meets the Excel folder already made by the first and has to accept it as it
    // is.
    EXPECT_EQ(exportPath(work.path(), QStringLiteral("b.xlsx")),
              work.path() + QStringLiteral("/Excel/b.xlsx"));
}

// The first free name wins: the plain one, then _2, then _3, with the number placed before the
// extension.
TEST(ExportPath, EveryExportGetsAFileOfItsOwn) {
    TempFolder work;
    const QString dir = work.path() + QStringLiteral("/Excel/");
    // An empty file is enough, since the name alone counts as taken. The ASSERT leaves just the
    // lambda on failure, not the whole test.
    const auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(freshExportPath(work.path(), QStringLiteral("Liste.xlsx")),
              dir + QStringLiteral("Liste.xlsx"));
    touch(dir + QStringLiteral("liste.XLSX"));  // names are found without regard to case
    EXPECT_EQ(freshExportPath(work.path(), QStringLiteral("Liste.xlsx")),
              dir + QStringLiteral("Liste_2.xlsx"));
    // Now both the plain name, as liste.XLSX, and _2 are taken, so the count has to go on to 3.
    touch(dir + QStringLiteral("Liste_2.xlsx"));
    EXPECT_EQ(freshExportPath(work.path(), QStringLiteral("Liste.xlsx")),
              dir + QStringLiteral("Liste_3.xlsx"));
}

// The two scoped objects must exist before saveAndOpen runs: they record messages and openings in
// place of the real ones.
TEST(SaveAndOpen, SavesThenOpensTheFile) {
    TempFolder work;
    ScopedMessages rec;
    ScopedDocumentOpener opener;
    Workbook book = oneCell();
    const QString path = exportPath(work.path(), QStringLiteral("Liste.xlsx"));
    EXPECT_TRUE(saveAndOpen(book, path));
    EXPECT_EQ(opener->opened(), QStringList{path});
    EXPECT_EQ(rec->count(), 0);
    // Read back from the file on disk, so this proves the saving and not just what the workbook
    // holds in memory.
    EXPECT_EQ(readXlsx(path).text(QStringLiteral("A1")), QStringLiteral("Inhalt"));
}

// The return value speaks of the saving alone: it stays true when the opener answers false, and
// the operator hears of that through one message.
TEST(SaveAndOpen, NoProgramToOpenItTellsTheOperatorAndKeepsTheFile) {
    const struct {
        QString title;  // empty: the default
        QString expected;
    } cases[] = {{QString(), QStringLiteral("INFO:")},
                 {QStringLiteral("FEHLER"), QStringLiteral("FEHLER")}};
    for (const auto& c : cases) {
        TempFolder work;
        ScopedMessages rec;
        ScopedDocumentOpener opener;
        opener->setAnswer(false);
        Workbook book = oneCell();
        const QString path = exportPath(work.path(), QStringLiteral("Liste.xlsx"));
        // The default title is reached by leaving the argument out; passing the empty string would
        // test a different call.
        EXPECT_TRUE(c.title.isEmpty() ? saveAndOpen(book, path) : saveAndOpen(book, path, c.title));
        // Fatal, because last() below needs a recorded message to look at.
        ASSERT_EQ(rec->count(), 1);
        // The operator learns first that the file was written and where, to open it himself,
        // then that no program opened it.
        EXPECT_EQ(rec->last().text, QStringLiteral("Die Datei ist gespeichert:\n") +
                                        QDir::toNativeSeparators(path) +
                                        QStringLiteral("\n\nKein Programm auf diesem Rechner "
                                                       "konnte sie öffnen."));
        EXPECT_EQ(rec->last().title, c.expected);
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

// The subfolder fehlt is not created, so the file cannot be written. The save has to fail before
// the opener is asked.
TEST(SaveAndOpen, AFailedSaveIsToldAndNothingIsOpened) {
    TempFolder work;
    ScopedMessages rec;
    ScopedDocumentOpener opener;
    Workbook book = oneCell();
    const QString path = work.file(QStringLiteral("fehlt/Liste.xlsx"));
    EXPECT_FALSE(saveAndOpen(book, path));
    EXPECT_TRUE(opener->opened().isEmpty());
    ASSERT_EQ(rec->count(), 1);
    EXPECT_EQ(rec->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(rec->last().icon, Icon::Stop);
    EXPECT_TRUE(rec->last().text.contains(QDir::toNativeSeparators(path)));
}

// Day 7 and month 3 show both the leading zeros and the order; equal numbers would hide a swap.
TEST(GermanDate, DayMonthYear) {
    EXPECT_EQ(germanDate(QDate(2025, 3, 7)), QStringLiteral("07.03.2025"));
}

}  // namespace
