// The HTML page and the spreadsheet of one sixteen-player draw, read back by independent
// readers (Python's HTML parser, openpyxl).
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "knockout/output/html_writer.h"
#include "knockout/output/xlsx_writer.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "ko16_bench.h"
#include "support/html_parse.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// Holds an umlaut, a tag, an ampersand and quotes, so a missing escape or a wrong character set in
// the output changes the text read back.
const QString kAwkward = QStringLiteral("Müller <b>&\"Co\"");
// The <i> tag serves as a probe: the page test expects no such element, so finding one means the
// club was written unescaped.
const QString kAwkwardClub = QStringLiteral("TTC <i>'X'");

// The consolation draw of discipline 4: seed 1 with a name full of markup, the first round
// played, R2/R6 called to table 5; the main draw holds players too, which must not show.
struct ConsolationDraw : Ko16Bench {
    // The order matters: the awkward player replaces seed 1 before the first round is played, so
    // that the name also moves on as a winner. The call comes last, because R2 and R6 get their
    // players from those wins.
    ConsolationDraw() : Ko16Bench(4) {
        seedAll("D");
        engine::PlayerData p;
        p.name = kAwkward;
        p.club = kAwkwardClub;
        p.district = QStringLiteral("Süd");
        engine->placeStart(part("D"), slot("R1"), p);
        seedAll("H");
        for (const char* s : {"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29"})
            play(s, 1, Winner::A, "D");
        callHand("R2", 5, "D");
    }
};

TEST(Ko16Html, TheDrawPageThroughARealParser) {
    ConsolationDraw b;
    TempFolder tmp;
    // Blanks in the heading become underscores beside those of the pattern itself, so " Herren "
    // between "KO_" and "_Trostrunde" gives the doubled ones.
    EXPECT_EQ(
        sixteen::ko16Outputs().html.fileName({QStringLiteral("D"), 4, QStringLiteral(" Herren ")}),
        QStringLiteral("KO__Herren__Trostrunde"));
    const QString path = tmp.file(QStringLiteral("KO Herren Trost.html"));
    const platform::Outcome o =
        output::writeDrawsPage(sixteen::ko16Outputs(), path, b.bracket, &b.players,
                               {QStringLiteral("D"), 4, QStringLiteral("Herren")});
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.startsWith(QStringLiteral("E R L E D I G T  !!")));
    // The writer does not use the path as given: the file name is lower-cased and its blanks
    // become underscores, so the page has to be looked for under this name.
    const QString written = tmp.file(QStringLiteral("ko_herren_trost.html"));
    ASSERT_TRUE(QFile::exists(written));

    const ParsedPage page = parseHtml(written);
    EXPECT_EQ(page.charset, "windows-1252");
    EXPECT_TRUE(page.faults.isEmpty()) << page.faults.join(u'\n').toStdString();
    // The parser returns decoded text, so the cell is compared with the raw strings. The district
    // follows the club in brackets.
    EXPECT_TRUE(page.cells.contains(kAwkward + u',' + kAwkwardClub + QStringLiteral(" (Süd)")));
    EXPECT_TRUE(page.cells.contains(QStringLiteral("<Tisch:  5")));
    EXPECT_TRUE(page.cells.contains(QStringLiteral("Spieler 57,TTC 57")));
    // Player 9 holds the same place in the main draw as player 57 in the consolation draw (9 +
    // 48), so a mix-up of the halves would show here.
    EXPECT_FALSE(page.cells.contains(QStringLiteral("Spieler 9,TTC 9"))) << "the main draw";
    EXPECT_FALSE(page.tags.contains(u"i")) << "a club became markup";
    QStringList labels;
    for (const QString& c : page.cells)
        if (c.startsWith(QStringLiteral("Platz "))) labels << c;
    // Comparing the whole list checks the order of the labels on the page and that none is missing
    // or repeated.
    EXPECT_EQ(labels, (QStringList{"Platz 1+2", "Platz 3+4", "Platz 5+6", "Platz 7+8", "Platz 9+10",
                                   "Platz 11+12", "Platz 13+14", "Platz 15+16"}));

    // A page that cannot be written is told as a failure, never as done.
    const platform::Outcome failed = output::writeDrawsPage(
        sixteen::ko16Outputs(), tmp.file(QStringLiteral("fehlt/x.html")), b.bracket, &b.players,
        {QStringLiteral("D"), 4, QStringLiteral("Herren")});
    // The folder "fehlt" was never created, so the file cannot be opened for writing.
    EXPECT_FALSE(failed.done);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_FALSE(failed.messages[0].text.contains(QStringLiteral("E R L E D I G T")));
}

// Fills a sheet, saves it and checks the saved file, so the cell texts, formats and page setup
// have all passed through the file format.
TEST(Ko16Excel, TheDrawSheetReadBackCellByCell) {
    ConsolationDraw b;
    TempFolder tmp;
    platform::Workbook book;
    // The date is passed in instead of being taken from the clock, which keeps the header checked
    // below the same on every run.
    ASSERT_TRUE(output::fillDrawSheet(book.sheet(), sixteen::ko16Outputs(), b.bracket, &b.players,
                                      {QStringLiteral("D"), 4, QStringLiteral("Herren")},
                                      QDate(2026, 12, 27)));
    const QString path = tmp.file(QStringLiteral("ko16.xlsx"));
    ASSERT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    const XlsxReadBack x = readXlsx(path);
    // In a spreadsheet header &C starts the centred section and &R the right-hand one.
    EXPECT_EQ(x.page[u"header"].toString(), "&CHerren (Trostrunde)&R27.12.2026");
    EXPECT_EQ(x.page[u"orientation"].toString(), "landscape");

    struct Text {
        const char* cell;
        const char* text;
    };
    // Blanks count, as the texts are compared exactly. In the upper draw the row is the slot
    // number plus 4: the third player, 51, stands in row 7 and number 16 in row 20. The losers'
    // draw starts further down, at row 37.
    const Text texts[] = {
        {"B3", "       1.Runde       "},
        {"C3", "1/4 Finale"},
        {"E3", "  Finale   "},
        {"A5", "  1"},
        {"A20", " 16"},
        {"B7", "Spieler 51,TTC 51"},
        {"C7", "Spieler 51"},  // the winner of R5/R7
        {"C8", "5,6,7"},       // its result on the next slot's row
        {"D6", "<Tisch:  5"},  // R2/R6 at table 5
        {"E5", "Platz 1+2"},
        {"G18", "Platz 3+4"},
        {"E25", "Platz 5+6"},
        {"G30", "Platz 7+8"},
        {"B37", "       1.Runde       "},
        {"B38", "Verlierer aus Hauptrunde"},
        {"F40", "Platz 9+10"},
        {"G52", "Platz 11+12"},
        {"E58", "Platz 13+14"},
        {"G63", "Platz 15+16"},
    };
    for (const Text& t : texts) {
        // All cells share one expectation, so the trace is what names the cell when one fails.
        SCOPED_TRACE(t.cell);
        EXPECT_EQ(x.text(QString::fromLatin1(t.cell)), QString::fromUtf8(t.text));
    }
    // The winner of the first match is the player with the awkward name, so the name has to
    // survive in the second-round column too.
    EXPECT_TRUE(x.text(QStringLiteral("C5")).startsWith(QStringLiteral("Müller")));
    // The losers' draw has no slot numbers and its blocked slots stay empty.
    for (const char* cell : {"A39", "A54", "B39"}) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(x.text(QString::fromLatin1(cell)).isEmpty());
    }
    EXPECT_TRUE(x.bold(QStringLiteral("A5")));
    EXPECT_FALSE(x.bold(QStringLiteral("A6")));
    // "Platz 1+2" right-aligned beside the final, "Platz 9+10" centred, the others as written.
    EXPECT_EQ(x.cell(QStringLiteral("E5"))[u"align"].toString(), QStringLiteral("right"));
    EXPECT_EQ(x.cell(QStringLiteral("F40"))[u"align"].toString(), QStringLiteral("center"));
    // An empty string means that the cell carries no alignment of its own.
    EXPECT_EQ(x.cell(QStringLiteral("G18"))[u"align"].toString(), QString());

    // A discipline without rows gives no sheet.
    platform::Workbook none;
    // The heading is still "Herren" and only the number differs: rows are found by discipline
    // number, and 9 has none in a table that holds discipline 4 alone.
    EXPECT_FALSE(output::fillDrawSheet(none.sheet(), sixteen::ko16Outputs(), b.bracket, &b.players,
                                       {QStringLiteral("D"), 9, QStringLiteral("Herren")},
                                       QDate(2026, 12, 27)));
}

}  // namespace
