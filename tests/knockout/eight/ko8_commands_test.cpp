// The eight-player output commands in a working folder: umpire sheets of both halves with their
// codes read back by a barcode reader and the marks they leave, the printed draws through a PDF
// reader, and the refusals of the spreadsheet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/output/discipline_players.h"
#include "knockout/output/print_writer.h"
#include "ko8_bench.h"
#include "output_commands_fixture.h"
#include "platform/recording_messages.h"
#include "platform/recording_report_output.h"
#include "support/page_readers.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::Shown;
using platform::Answer;

namespace {

// The window's tables in a working folder: the bracket saved there; the player file is written
// from the bench's players on demand.
struct Commands : Ko8Bench {
    TempFolder tmp;
    platform::ScopedReportOutput output;
    platform::ScopedMessages messages;
    OutputCommands cmd{{tmp.folder(), &bracket}, eight::ko8Outputs()};
    // The discipline shown; a single sheet names the draw of the panel it is asked from.
    static Shown shown(QChar draw = u'H', int discipline = 2,
                       const QString& heading = QStringLiteral("Herren")) {
        return {QString(draw), discipline, heading};
    }
    Commands() {
        bracket.setPath(tmp.folder().tablePath(QStringLiteral("KO_Hpt8_Tro8")));
        bracket.save();
    }
    // Every player of the bench under the discipline, and before him, under the other
    // discipline, the same number with another name and club.
    void writePlayerFile(int otherDiscipline = 0) {
        store::Table tln(tmp.folder().tablePath(QLatin1String(eight::kTlnHpt8Tro8)),
                         tlnHpt8Tro8Record());
        for (int r = 0; r < players.recordCount(); ++r) {
            const long long nr = players.intOr0(r, "LfdNr");
            if (nr <= 0) continue;
            for (int d : {otherDiscipline, 2}) {
                if (d == 0) continue;
                const int i = tln.appendBlank();
                tln.setText(i, "Disz", QString::number(d).rightJustified(3));
                tln.setInteger(i, "Lfd_Nr", nr);
                tln.setText(i, "Hpt_Tro",
                            nr <= 8 ? QStringLiteral("HAUPT") : QStringLiteral("TROST"));
                tln.setText(
                    i, "Name",
                    d == 2 ? players.trimmed(r, "Name_a") : QStringLiteral("Fremder %1").arg(nr));
                tln.setText(
                    i, "Verein",
                    d == 2 ? players.trimmed(r, "Verein_a") : QStringLiteral("Anderer Verein"));
                tln.setText(i, "Bezirk", QStringLiteral("Nord"));
            }
        }
        tln.save();
    }
    store::Table onDisk(const char* name) const {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
};

TEST(Ko8Commands, BatchSheetsOfBothHalvesCarryCodesABarcodeReaderReadsBack) {
    Commands c;
    c.seedAll("H");
    c.seedAll("D");
    // No player file: no player was ever put in by the window, nothing is printed or told.
    EXPECT_FALSE(c.cmd.batch(c.shown(), true, true));
    EXPECT_EQ(c.output->count(), 0);
    EXPECT_EQ(c.messages->count(), 0);

    c.writePlayerFile(21);
    c.messages->script({Answer::Yes});
    EXPECT_TRUE(c.cmd.batch(c.shown(), true, true));
    ASSERT_EQ(c.output->count(), 1);
    const auto& doc = c.output->last().document;
    EXPECT_EQ(doc.name, QStringLiteral("ko_schiri4_Hpt_Tro_Code"));
    QSet<QString> expected;
    for (int n = 1; n < 8; n += 2) expected << eight::barcode_schiri(2, n, n + 1, u'H', 1);
    for (int n = 17; n < 24; n += 2) expected << eight::barcode_schiri(2, n, n + 1, u'D', 1);
    QSet<QString> read;
    for (int p = 0; p < doc.pageCount(); ++p) read += zbarCodes(doc, p, c.tmp);
    EXPECT_EQ(read, expected);
    // Every code read back names a pair this window calls.
    for (const QString& code : read) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(output::decideMainConsolationScan(code, eight::ko8Scan(), &c.bracket,
                                                    &c.Ko8Bench::tables)
                      .action,
                  output::MainConsolationScan::Action::Call);
    }
    const store::Table zettel = c.onDisk("Top24Zettel");
    ASSERT_EQ(zettel.recordCount(), 8);
    // The clubs of the shown discipline, not those of the other one with the same numbers.
    EXPECT_EQ(zettel.trimmed(0, "Verein_a"), QStringLiteral("TTC 1"));
    EXPECT_EQ(zettel.trimmed(4, "Verein_a"), QStringLiteral("TTC 17"));
    EXPECT_EQ(zettel.trimmed(4, "Gruppe"), QStringLiteral("Herren  (Trost)"));
    EXPECT_TRUE(zettel.isTrue(0, "satz_4"));
    const store::Table marked = c.onDisk("KO_Hpt8_Tro8");
    EXPECT_EQ(marked.trimmed(c.row("R1", "H"), "R1"), QStringLiteral("#"));
    EXPECT_EQ(marked.trimmed(c.row("R13", "D"), "R1"), QStringLiteral("#"));

    // Marked: the batch skips them; the single sheet still prints and asks nothing.
    c.messages->clear();
    EXPECT_FALSE(c.cmd.batch(c.shown(), false, false));
    EXPECT_EQ(c.messages->last().text, QStringLiteral("Keine Schiedsrichter-Zettel !!"));
    c.output->clear();
    c.messages->clear();
    EXPECT_FALSE(c.cmd.single(c.shown(u'D'), slot("R3"), false, false));
    ASSERT_EQ(c.output->count(), 1);
    EXPECT_EQ(c.output->last().document.name, QStringLiteral("Top48_schiri3"));
    EXPECT_EQ(c.messages->count(), 0);
    EXPECT_EQ(c.onDisk("Top24Zettel").trimmed(0, "Name_a"), QStringLiteral("Spieler 17"));
    // The mark goes from the pair of that half only.
    EXPECT_TRUE(c.cmd.removeMark(c.shown(u'D'), slot("R3")));
    const store::Table unmarked = c.onDisk("KO_Hpt8_Tro8");
    EXPECT_TRUE(unmarked.trimmed(c.row("R1", "D"), "R1").trimmed().isEmpty());
    EXPECT_EQ(unmarked.trimmed(c.row("R1", "H"), "R1"), QStringLiteral("#"));

    // Without the player file the single sheet prints nothing either.
    QFile::remove(c.tmp.folder().tablePath(QLatin1String(eight::kTlnHpt8Tro8)));
    c.output->clear();
    EXPECT_FALSE(c.cmd.single(c.shown(u'D'), slot("R3"), false, false));
    EXPECT_EQ(c.output->count(), 0);
}

// The two disciplines share their player numbers; each page prints its own participants.
TEST(Ko8Commands, PrintedDrawsArraysAndPage) {
    Commands c;
    // Discipline 21: its participants' "Disz" begins with the "2" of the discipline shown.
    ASSERT_TRUE(engine::ko_feld_neu2(c.bracket, engine::ko8System(), 21, QStringLiteral("Damen"),
                                     QStringLiteral("D")));
    c.d0 = 21;
    c.seedAll("H");
    c.d0 = 2;
    c.seedAll("H");
    c.seedAll("D");
    c.playFirstRound("D");
    c.callHand("R2", 5, "D");
    c.writePlayerFile(21);
    const store::Table list = output::disciplinePlayerList(
        store::Table::load(c.tmp.folder().tablePath(QLatin1String(eight::kTlnHpt8Tro8))), 2);
    const auto pictures = output::printPictures(eight::ko8Outputs(), c.bracket, &list,
                                                c.shown(u'H', 2, QStringLiteral(" Herren ")));
    ASSERT_EQ(pictures.size(), 1u);
    const output::PrintPicture& data = pictures[0];
    EXPECT_EQ(data.values.value(QStringLiteral("UESCHR0")), QStringLiteral("Herren"));
    struct Cell {
        const output::PrintArray* array;
        int row, col;
        const char* text;
    };
    const Cell cells[] = {
        {&data.array("at48"), 1, 1, "Spieler 1,TTC 1 (Nord)"},
        {&data.array("at48"), 9, 1, "Spieler 17,TTC 17 (Nord)"},
        {&data.array("at48"), 9, 2, "Spieler 17"},
        {&data.array("at48"), 9, 3, "5,6,7"},
        {&data.array("at48"), 10, 6, "T 5"},  // R2/R6 at table 5: table and time, no winner
        {&data.array("at48"), 10, 2, ""},
        {&data.array("at48"), 16, 5, "16"},
        {&data.array("at48"), 8, 2, ""},  // the last row of a part has no winner slot
        {&data.array("bt48"), 3, 1, ""},
        {&data.array("bt48"), 3, 5, "3"},
        {&data.array("pt48"), 1, 4, "Platz 1+2"},
        {&data.array("pt48"), 4, 4, "Platz 7+8"},
        {&data.array("pt48"), 9, 1, "Spieler 18,TTC 18 (Nord)"},  // a routed loser with his club
        {&data.array("pt48"), 9, 4, ""},
    };
    for (const Cell& k : cells) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2/%3").arg(k.array->name).arg(k.row).arg(k.col).toStdString());
        EXPECT_EQ(k.array->row(k.row)[k.col], QString::fromUtf8(k.text));
    }
    EXPECT_TRUE(data.array("at48").row(10)[7].endsWith(QStringLiteral(" Uhr")));
    // Without a player row a slot shows the name the bracket holds.
    const Shown damen = c.shown(u'H', 21, QStringLiteral("Damen"));
    const auto bare = output::printPictures(eight::ko8Outputs(), c.bracket, nullptr, damen);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].array("at48").row(1)[1].trimmed(), QStringLiteral("Spieler 1"));

    c.cmd.print(c.shown());
    ASSERT_EQ(c.output->count(), 1);
    EXPECT_EQ(c.output->last().document.name, QStringLiteral("Hpt8_Tro8_P1-8"));
    const QString page = pdfText(c.output->last().document, c.tmp);
    for (const char* text :
         {"Herren", "HAUPTRUNDE", "TROSTRUNDE", "Spieler 1,TTC 1 (Nord)",
          "Spieler 18,TTC 18 (Nord)", "T 5", "Platz 1+2", "Platz 3+4", "Platz 5+6", "Platz 7+8"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(page.contains(QStringLiteral("Fremder")));

    c.output->clear();
    c.cmd.print(damen);
    ASSERT_EQ(c.output->count(), 1);
    const QString damenPage = pdfText(c.output->last().document, c.tmp);
    EXPECT_TRUE(damenPage.contains(QStringLiteral("Fremder 1,Anderer Verein (Nord)")));
    EXPECT_FALSE(damenPage.contains(QStringLiteral("TTC 1")));

    // Discipline 0 or one the table does not hold prints nothing.
    for (int d0 : {0, 9}) {
        c.output->clear();
        c.cmd.print(c.shown(u'H', d0));
        EXPECT_EQ(c.output->count(), 0) << d0;
    }
}

TEST(Ko8Commands, TheSpreadsheetAndThePageWithoutTheirInputs) {
    Commands c;
    c.seedAll("H");
    // The player file is missing: told, and nothing is written.
    c.cmd.workbook(c.shown());
    ASSERT_EQ(c.messages->count(), 1);
    EXPECT_EQ(c.messages->last().text,
              QStringLiteral("Teilnehmer-File: 'TLN_Hpt8_Tro8.dbf' fehlt !   Abbruch."));
    EXPECT_EQ(c.messages->last().timeoutMs, 1500);
    EXPECT_EQ(c.messages->last().icon, platform::Icon::Stop);
    // A discipline the table does not hold ends silently, the file missing or not.
    c.messages->clear();
    c.cmd.workbook(c.shown(u'H', 9));
    EXPECT_EQ(c.messages->count(), 0);

    // The save dialog proposes the caption in the working folder; cancelled, nothing is told.
    QString proposed;
    c.cmd.html(c.shown(), [&](const QString& p) {
        proposed = p;
        return QString();
    });
    EXPECT_EQ(proposed, QDir(c.tmp.folder().dir()).filePath(QStringLiteral("KO__Herren")));
    EXPECT_EQ(c.messages->count(), 0);
}

}  // namespace
