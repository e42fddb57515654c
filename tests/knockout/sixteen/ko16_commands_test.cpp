// The sixteen-player output commands in a working folder: umpire sheets with their codes read
// back by a barcode reader, the marks they leave, and the printed draw's arrays and pages.
#include <gtest/gtest.h>

#include "knockout/common/player_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/print_writer.h"
#include "knockout/output/top24_zettel.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "ko16_bench.h"
#include "output_commands_fixture.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "platform/report_engine.h"
#include "platform/report_table_rows.h"
#include "support/page_readers.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using platform::Answer;

namespace {

// The window's tables in a working folder: the bracket saved there; the draw's player file is
// written from the bench's players on demand.
struct Commands : Ko16Bench {
    // Members are built in the order they are declared and destroyed in reverse. The folder
    // therefore exists before cmd is given tmp.folder(), and it is still there when cmd goes.
    TempFolder tmp;
    platform::ScopedReportOutput output;
    platform::ScopedMessages messages;
    // cmd receives the address of the bench's own bracket, which the base class has built by now,
    // so it shares that table with seedAll, play and callHand.
    OutputCommands cmd{{tmp.folder(), &bracket}, sixteen::ko16Outputs()};
    // The 7 has to match the bench's default discipline, and the key "H" selects the main draw.
    // Tests change key or d0 here to address another draw or a discipline without rows.
    output::Shown shown{QStringLiteral("H"), 7, QStringLiteral("Herren")};
    Commands() {
        // The path is set before saving so that the bracket lands in the temporary folder under
        // the name onDisk() loads later.
        bracket.setPath(tmp.folder().tablePath(QStringLiteral("KO_Hpt_Tro")));
        bracket.save();
    }
    // Copies the bench's players into a file of the given name: TLN_Haupt for the main draw,
    // TLN_Trost for the consolation draw. The discipline is fixed at "7", so the file only suits
    // tests that keep the bench's default.
    void writePlayerFile(const char* name) {
        store::Table tln(tmp.folder().tablePath(QString::fromLatin1(name)), tlnHauptTrostRecord());
        for (int r = 0; r < players.recordCount(); ++r) {
            // Rows without a positive player number are left out of the file.
            if (players.intOr0(r, "LfdNr") <= 0) continue;
            const int i = tln.appendBlank();
            tln.setText(i, "Disz", QStringLiteral("7"));
            tln.setInteger(i, "Lfd_Nr", players.intOr0(r, "LfdNr"));
            tln.setText(i, "Name", players.trimmed(r, "Name_a"));
            tln.setText(i, "Verein", players.trimmed(r, "Verein_a"));
        }
        tln.save();
    }
    // Loads the table afresh from its file, so a check on it proves that a command saved its
    // change and did not merely alter the table in memory.
    store::Table onDisk(const char* name) const {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
};

// Runs one draw through the life of a sheet: nothing printed without a player file, a printed and
// marked batch, a batch that finds nothing left, a reprint of one sheet, and the removal of its
// mark. Each step builds on the marks left by the one before.
TEST(Ko16Commands, BatchSheetsCarryCodesABarcodeReaderReadsBack) {
    Commands c;
    c.seedAll("H");
    // No player file: no player was ever put in by the window, nothing is printed or told.
    EXPECT_FALSE(c.cmd.batch(c.shown, true, true));
    EXPECT_EQ(c.output->count(), 0);
    EXPECT_EQ(c.messages->count(), 0);

    c.writePlayerFile("TLN_Haupt");
    // The answer has to be queued before the call, because the batch asks its question while it
    // runs.
    c.messages->script({Answer::Yes});
    EXPECT_TRUE(c.cmd.batch(c.shown, true, true));
    ASSERT_EQ(c.output->count(), 1);
    const auto& doc = c.output->last().document;
    EXPECT_EQ(doc.name, QStringLiteral("ko_schiri4_Hpt_Tro_Code"));
    QSet<QString> expected;
    // Sixteen players give eight first-round matches, numbered in pairs 1/2, 3/4 up to 15/16, so
    // eight different codes are expected.
    for (int n = 1; n < 16; n += 2) expected << sixteen::barcode_schiri(7, n, n + 1, u'H', 1);
    QSet<QString> read;
    for (int p = 0; p < doc.pageCount(); ++p) read += zbarCodes(doc, p, c.tmp);
    EXPECT_EQ(read, expected);
    const store::Table zettel = c.onDisk("Top24Zettel");
    // The codes were compared as sets, which would hide a sheet printed twice; the row count rules
    // that out.
    ASSERT_EQ(zettel.recordCount(), 8);
    EXPECT_EQ(zettel.trimmed(0, "Verein_a"), QStringLiteral("TTC 1"));
    EXPECT_TRUE(zettel.isTrue(0, "satz_4"));
    // The mark is a "#" in column R1 of the match's first row, here the row of slot R1.
    EXPECT_EQ(c.onDisk("KO_Hpt_Tro").trimmed(c.row("R1", "H"), "R1"), QStringLiteral("#"));

    // Marked: the batch skips them; the single sheet still prints and asks nothing.
    c.messages->clear();
    EXPECT_FALSE(c.cmd.batch(c.shown, false, false));
    EXPECT_EQ(c.messages->last().text, QStringLiteral("Keine Schiedsrichter-Zettel !!"));
    c.output->clear();
    c.messages->clear();
    // The call returns false although a sheet is printed, so its result must not be read as
    // "something was printed"; the output count below tells that.
    EXPECT_FALSE(c.cmd.single(c.shown, slot("R3"), false, false));
    ASSERT_EQ(c.output->count(), 1);
    EXPECT_EQ(c.output->last().document.name, QStringLiteral("Top48_schiri3"));
    EXPECT_EQ(c.messages->count(), 0);
    // The mark is taken back through R3, the lower slot of the match R1/R3, yet it is the row of
    // R1 that is cleared: either slot leads to the one mark of the match.
    EXPECT_TRUE(c.cmd.removeMark(c.shown, slot("R3")));
    EXPECT_TRUE(c.onDisk("KO_Hpt_Tro").trimmed(c.row("R1", "H"), "R1").trimmed().isEmpty());
}

// The two codes of the sheets' own examples, printed and read back, decode to their discipline
// and draw.
TEST(Ko16Commands, ExampleCodesRoundTripThroughTheReader) {
    TempFolder tmp;
    store::Table zettel(tmp.file(QStringLiteral("Top24Zettel.dbf")), output::top24ZettelRecord());
    output::UmpireSheet a, b;
    a.barcode = sixteen::barcode_schiri(7, 9, 16, u'H', 1);
    b.barcode = sixteen::barcode_schiri(12, 49, 64, u'D', 2);
    EXPECT_EQ(a.barcode, QStringLiteral("AHAAJABGE"));
    EXPECT_EQ(b.barcode, QStringLiteral("BCAEJAGEI"));
    output::fillSheetTable(zettel, {a, b});
    const auto doc = platform::report::render(
        output::layouts::knockoutSlipLayout(QStringLiteral("ko_schiri4_Hpt_Tro_Code"), 4, true),
        platform::report::TableRows(zettel));
    // Both sheets are expected on the first page, so reading page 0 is enough.
    const QSet<QString> read = zbarCodes(doc, 0, tmp);
    EXPECT_EQ(read, (QSet<QString>{a.barcode, b.barcode}));
    struct Case {
        QString code;
        int d0;
        char draw;
    };
    for (const Case& k : {Case{a.barcode, 7, 'H'}, Case{b.barcode, 12, 'D'}}) {
        ASSERT_TRUE(read.contains(k.code));
        // With null for the last two arguments, discipline and draw have to come out of the code
        // and the scan profile alone.
        const auto s =
            output::decideMainConsolationScan(k.code, sixteen::ko16Scan(), nullptr, nullptr);
        EXPECT_EQ(s.d0, k.d0);
        EXPECT_EQ(s.draw, QChar(k.draw));
    }
}

// Checks the consolation draw twice: first as the arrays handed to the print layouts, then as text
// found in the finished pages.
TEST(Ko16Commands, PrintedDrawArraysAndPages) {
    Commands c;
    c.shown.key = QStringLiteral("D");
    c.seedAll("D");
    // These are the upper slots of the eight first-round matches. Each win moves a player on, so
    // R2 and R6 are filled before that match is called below.
    for (const char* s : {"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29"})
        c.play(s, 1, Winner::A, "D");
    c.callHand("R2", 5, "D");
    const auto pictures =
        output::printPictures(sixteen::ko16Outputs(), c.bracket, &c.players, c.shown);
    ASSERT_EQ(pictures.size(), 2u);
    // The last picture is enough for the checks, as it holds the arrays of the winners' draw as
    // well as those of the losers' draw.
    const output::PrintPicture* data = &pictures.back();
    EXPECT_EQ(data->values.value(QStringLiteral("UESCHR0")), QStringLiteral("    Herren"));
    EXPECT_EQ(data->array("pt48").row(12)[4], QStringLiteral("TROSTRUNDE"));
    EXPECT_EQ(data->array("pt48").row(9)[4], QStringLiteral("Plätze 1 bis 16   Teil 1"));
    // The consolation draw is seeded with players 49 to 64, so its first row shows player 49. Name
    // and club stand in the first-round column, the name alone in the next, followed by the
    // result.
    EXPECT_EQ(data->array("at48").row(1)[1], QStringLiteral("Spieler 49,TTC 49"));
    EXPECT_EQ(data->array("at48").row(1)[2], QStringLiteral("Spieler 49"));
    EXPECT_EQ(data->array("at48").row(1)[3], QStringLiteral("5,6,7"));
    EXPECT_EQ(data->array("at48").row(2)[6], QStringLiteral("T 5"));  // R2/R6 at table 5
    // callHand is given no time, so only the ending of the entry can be compared.
    EXPECT_TRUE(data->array("at48").row(2)[7].endsWith(QStringLiteral(" Uhr")));
    EXPECT_TRUE(data->array("at48").row(2)[2].isEmpty());
    // The first-round losers enter the losers' draw with their club.
    EXPECT_EQ(data->array("bt48").row(1)[2], QStringLiteral("Spieler 50,TTC 50"));
    EXPECT_EQ(data->array("at48").row(16)[5], QStringLiteral("16"));

    struct Title {
        const char* heading;
        const char* title;
    };
    // The padding shrinks as the heading grows: nine characters get four blanks, twelve get three,
    // thirteen none.
    for (const Title& t : {Title{"123456789", "    123456789"},
                           {"123456789012", "   123456789012"},
                           {"1234567890123", "1234567890123"}})
        EXPECT_EQ(sixteen::ko16PrintTitle(QString::fromLatin1(t.heading)),
                  QString::fromLatin1(t.title));

    // Printing the consolation draw needs its own player file, not the TLN_Haupt used for the main
    // draw.
    c.writePlayerFile("TLN_Trost");
    c.cmd.print(c.shown);
    ASSERT_EQ(c.output->count(), 2);
    EXPECT_EQ(c.output->outputs()[0].document.name, QStringLiteral("Top24_16_4_P1-8"));
    EXPECT_EQ(c.output->outputs()[1].document.name, QStringLiteral("Top24_16_4_P9-16"));
    // What the pages print, as a PDF reader finds it.
    const QString first = pdfText(c.output->outputs()[0].document, c.tmp);
    const QString second = pdfText(c.output->outputs()[1].document, c.tmp);
    for (const char* text : {"TROSTRUNDE", "Teil 1", "Spieler 49,TTC 49", "T 5", "Platz 1+2",
                             "Platz 3+4", "Platz 5+6", "Platz 7+8"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"TROSTRUNDE", "Teil 2", "Spieler 50,TTC 50", "Platz 9+10",
                             "Platz 11+12", "Platz 13+14", "Platz 15+16"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    // A discipline the table does not hold prints nothing.
    c.shown.d0 = 9;
    // The two documents printed above have to be cleared first, or the count of zero would prove
    // nothing.
    c.output->clear();
    c.cmd.print(c.shown);
    EXPECT_EQ(c.output->count(), 0);
}

}  // namespace
