/*
 * Exports a Top48 draw to an xlsx file and checks what was saved by reading that file back, not by
 * asking the workbook in memory. The first test fills one sheet directly from a partly played
 * bracket and compares texts, borders, fonts and page setup. The second runs the export command
 * and checks the file names, the paths handed to the opener and the messages. Its recorders add up
 * over the whole test, so the expected counts hold only in the order in which the steps stand.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "engine_fixture.h"
#include "knockout/output/xlsx_writer.h"
#include "knockout/top48/top48_output_profile.h"
#include "output_commands_fixture.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// Women, places 1-24: the 8-slot draw played to its final, the places 3/4 decided, R10/R14
// was called before and R2/R6 now stands at table 5; the lower half is empty. The men's half
// holds players too.
struct WomenUpperHalf : Top48Bench {
    WomenUpperHalf() {
        seedAll("D/ob");
        seedAll("H/ob");
        // The first round has to come first: its winners fill R2, R6, R10 and R14, which the next
        // two lines use. Side A wins each match, so 165 and 167 meet in R10/R14.
        for (const char* s : {"R1", "R5", "R9", "R13"}) play(s, 1, Winner::A, "D/ob");
        // B wins, so 167 moves on and the loser 165 appears beside places 3/4.
        play("R10", 1, Winner::B, "D/ob");
        callHand("R2", 5, "D/ob");
    }
};

// The caller owns the temporary folder. The key is completed to the upper half only, "D" to
// "D/ob", yet the sheet also carries the places 25-48. The fixed day keeps the page header
// comparable.
XlsxReadBack written(const Top48Bench& b, const QString& mhd, const TempFolder& tmp) {
    platform::Workbook book;
    EXPECT_TRUE(output::fillDrawSheet(book.sheet(), top48::top48Outputs(), b.bracket, &b.players,
                                      mhd + QStringLiteral("/ob"), QDate(2026, 12, 27)));
    const QString path = tmp.file(QStringLiteral("top48.xlsx"));
    EXPECT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    return readXlsx(path);
}

// The sheet read back cell by cell by an independent reader.
TEST(KoXlsxSheet, ReadBackCellByCell) {
    WomenUpperHalf b;
    TempFolder tmp;
    const XlsxReadBack x = written(b, "D", tmp);

    EXPECT_EQ(x.page[u"header"].toString(), "&CTOP 48   (weiblich)&R27.12.2026");
    EXPECT_EQ(x.page[u"footer"].toString(), "&R&P of &N");
    EXPECT_EQ(x.page[u"orientation"].toString(), "landscape");
    EXPECT_FALSE(x.page[u"printGridLines"].toBool());
    EXPECT_TRUE(x.page[u"horizontalCentered"].toBool());
    EXPECT_EQ(x.page[u"printTitleRows"].toString(), "$1:$1");

    struct Text {
        const char* cell;
        const char* text;
    };
    // Texts are compared exactly, padding included: a match not yet played gives a single blank,
    // which differs from an empty text.
    const Text texts[] = {
        {"B2", "       1.Runde       "},
        {"C2", "1/2 Finale"},
        {"D2", "   Finale   "},
        {"E2", ""},
        {"A4", "  1"},
        {"B4", "Spieler 161,TTC 161"},
        {"C4", "Spieler 161"},  // the winner of R1/R3
        {"C5", "5,6,7"},        // its result, one row lower
        {"D5", "<Tisch:  5"},   // R2/R6 at table 5
        {"C8", "Spieler 165"},
        {"D9", "Spieler 167"},  // R10/R14 won by B
        {"C18", " "},           // S1/S3 not played: a single blank
        {"E7", " "},            // the champion's cell
        {"E4", "Platz 1+2"},
        {"E25", "Platz 5+6"},
        {"F54", "Platz 9+10"},
        {"G10", "Platz 3+4"},
        {"E72", "Platz 13+14"},
        {"G98", "Platz 23+24"},
        {"E105", "Platz 25+26"},
        {"G199", "Platz 47+48"},
        {"B18", "Spieler 169,TTC 169"},  // the 16-slot draw
        {"B39", "Spieler 185,TTC 185"},  // the 32-slot draw
        {"F13", "Spieler 165"},          // places 3/4: the stored name, no club
        {"A15", "Die Gruppen 2."},
        {"A36", "Die Gruppen 3."},
        {"A103", "Die Gruppen 4."},
        {"A116", "Die Gruppen 5."},
        {"A137", "Die Gruppen 6."},
    };
    for (const Text& t : texts)
        EXPECT_EQ(x.text(QString::fromLatin1(t.cell)), QString::fromUtf8(t.text)) << t.cell;
    EXPECT_TRUE(x.value("A1").isNull());
    // An empty half leaves its name cells without any value, while its frame is still drawn, as
    // the borders of B106 and B107 below show.
    EXPECT_TRUE(x.value("B106").isNull()) << "the empty lower half";

    // The women only.
    for (auto it = x.cells.begin(); it != x.cells.end(); ++it) {
        const QString v = it.value().toObject()[u"v"].toString();
        if (!v.startsWith(QStringLiteral("Spieler "))) continue;
        // Skips the eight characters of "Spieler " and drops the club after the comma: "Spieler
        // 161,TTC 161" gives 161. The men seeded in H/ob start at 1, so one of them on this sheet
        // falls below the range.
        const int n = v.mid(8).section(u',', 0, 0).toInt();
        EXPECT_TRUE(n > 160 && n <= 320) << it.key().toStdString() << " " << v.toStdString();
    }

    struct Border {
        const char* cell;
        const char* side;
        const char* line;
    };
    // An empty line name means that the side has no border: the vertical line at the right of C5
    // and C6 must end before C7.
    const Border borders[] = {
        {"A3", "bottom", "thin"},   {"B3", "bottom", "thin"},   {"B4", "bottom", "hair"},
        {"B4", "right", "thin"},    {"A5", "bottom", "thin"},   {"B5", "bottom", "thin"},
        {"C4", "bottom", "thin"},   {"C5", "right", "thin"},    {"C6", "right", "thin"},
        {"C6", "bottom", "thin"},   {"C7", "right", ""},        {"E7", "bottom", "thin"},
        {"B106", "bottom", "hair"}, {"B107", "bottom", "thin"}, {"F11", "bottom", "thin"},
        {"F12", "right", "thin"},   {"F13", "right", "thin"},   {"G12", "bottom", "thin"},
        {"C72", "bottom", "thin"},  {"D73", "bottom", "thin"},  {"D76", "right", "thin"},
        {"E75", "bottom", "thin"},
    };
    for (const Border& bd : borders)
        EXPECT_EQ(x.border(QString::fromLatin1(bd.cell), bd.side), QString::fromLatin1(bd.line))
            << bd.cell << " " << bd.side;

    EXPECT_TRUE(x.bold("A4"));
    EXPECT_FALSE(x.bold("A5"));
    EXPECT_TRUE(x.bold("A7"));
    EXPECT_TRUE(x.bold("B2"));
    EXPECT_EQ(x.size("B2"), 9);
    EXPECT_EQ(x.cell("B2")[u"align"].toString(), "center");
    EXPECT_TRUE(x.bold("E4"));
    EXPECT_EQ(x.size("E4"), 10);
    EXPECT_EQ(x.cell("E4")[u"font"].toString(), "Arial");
    EXPECT_EQ(x.cell("E25")[u"align"].toString(), "center");
    // Place labels do not share one format: E25 is centred, E4 has no alignment set.
    EXPECT_EQ(x.cell("E4")[u"align"].toString(), "");
    EXPECT_EQ(x.size("B4"), 9);
    EXPECT_EQ(x.heights[u"4"].toDouble(), 13.5);
    // Only the order of the widths is fixed here, not their values.
    EXPECT_GT(x.width("B"), x.width("A"));
}

// The button's export: a file of its own in the export folder, opened with the desktop's
// program; nothing for an empty table; a failed save told and nothing opened.
TEST(KoXlsxSheet, WrittenAndOpened) {
    Top48Bench b;
    b.seedAll();
    TempFolder tmp;
    platform::ScopedDocumentOpener opener;
    platform::ScopedMessages messages;
    // The button's command; the file it handed to the spreadsheet program, empty for none.
    const auto excel = [&](const store::WorkFolder& work, const store::Table& bracket,
                           const char* sex) {
        // The opener keeps the paths of earlier calls, so only a grown list shows that this call
        // opened something. Without the count, an export that opened nothing would return the
        // previous file.
        const qsizetype before = opener->opened().size();
        // The command takes a pointer to a table it may change; the copy leaves the caller's
        // bracket as it was.
        store::Table table = bracket;
        const OutputCommands c{{work, &table, &b.players}, top48::top48Outputs()};
        c.workbook({QString::fromLatin1(sex) + QStringLiteral("/ob")});
        return opener->opened().size() > before ? opener->opened().constLast() : QString();
    };
    const QString first = excel(tmp.folder(), b.bracket, "H");
    // The same export into the same folder must not overwrite the first file but take the suffix
    // "_2"; both files are counted below.
    const QString second = excel(tmp.folder(), b.bracket, "H");
    EXPECT_TRUE(first.endsWith(QStringLiteral("/Excel/Top48__männlich.xlsx")));
    EXPECT_TRUE(second.endsWith(QStringLiteral("/Excel/Top48__männlich_2.xlsx")));
    EXPECT_EQ(opener->opened(), (QStringList{first, second}));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(readXlsx(first).text("B4"), "Spieler 1,TTC 1");
    EXPECT_EQ(QDir(tmp.path() + QStringLiteral("/Excel")).entryList(QDir::Files).size(), 2);

    // Same record layout, but no records.
    const store::Table empty(QStringLiteral("Top48.dbf"), b.bracket.layout());
    EXPECT_TRUE(excel(tmp.folder(), empty, "D").isEmpty());
    EXPECT_EQ(opener->opened().size(), 2);

    TempFolder blocked;
    // A plain file named like the export folder takes its place, so the folder cannot be created
    // and saving fails.
    writeFile(blocked.file(QStringLiteral("Excel")), "no folder");
    EXPECT_TRUE(excel(blocked.folder(), b.bracket, "H").isEmpty());
    EXPECT_EQ(opener->opened().size(), 2);
    // Exactly one message also proves that the empty table above was passed over silently. The
    // assertion stops the test before the last message is read when there is none.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().icon, platform::Icon::Stop);

    // From here on the opener reports failure but still records the path, so the lambda returns a
    // name. The file stays saved, and the message has to tell the user where it is.
    opener->setAnswer(false);
    const QString third = excel(tmp.folder(), b.bracket, "H");
    EXPECT_FALSE(third.isEmpty());
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("Die Datei ist gespeichert:\n") +
                                                 QDir::toNativeSeparators(third)));
}

}  // namespace
