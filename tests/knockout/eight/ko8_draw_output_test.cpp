// The HTML page and the spreadsheet of one eight-player discipline, both draws, read back by
// independent readers (Python's HTML parser, openpyxl).
#include <gtest/gtest.h>

#include <QFile>

#include "knockout/eight/ko8_output_profile.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/xlsx_writer.h"
#include "ko8_bench.h"
#include "support/html_parse.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

const QString kAwkward = QStringLiteral("Müller <b>&\"Co\"");
const QString kAwkwardClub = QStringLiteral("TTC <i>'X'");

// Discipline 2: the main draw's seed 1 with a name full of markup; the consolation draw's first
// round played and R2/R6 called to table 5; player 24 has no row in the player list, so that his
// slot shows the name the bracket holds.
struct Board : Ko8Bench {
    store::Table list{QStringLiteral("Spieler.dbf"), engine::playerListRecord()};
    Board() : Ko8Bench(2) {
        seedAll("H");
        engine::PlayerData p;
        p.name = kAwkward;
        p.club = kAwkwardClub;
        p.district = QStringLiteral("Süd");
        engine->placeStart(part("H"), slot("R1"), p);
        seedAll("D");
        playFirstRound("D");
        callHand("R2", 5, "D");
        list = players;
        for (int r = 0; r < list.recordCount(); ++r)
            if (list.intOr0(r, "LfdNr") == 24) list.setInteger(r, "LfdNr", 0);
    }
};

TEST(Ko8Html, BothDrawsOnOnePageThroughARealParser) {
    Board b;
    TempFolder tmp;
    EXPECT_EQ(
        eight::ko8Outputs().html.fileName({QStringLiteral("H"), 2, QStringLiteral(" Jungen U13 ")}),
        QStringLiteral("KO__Jungen U13"));
    // The proposal saved as it stands: blanks become underscores, the name lower case.
    const QString path = tmp.file(QStringLiteral("KO__Jungen U13.html"));
    const platform::Outcome o =
        output::writeDrawsPage(eight::ko8Outputs(), path, b.bracket, &b.list,
                               {QStringLiteral("H"), 2, QStringLiteral("Herren")});
    const QString written = tmp.file(QStringLiteral("ko__jungen_u13.html"));
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("E R L E D I G T  !!\n\n'ko__jungen_u13.html'      als HTML-Datei "
                             "fürs Internet gespeichert!\n\n") +
                  written);
    ASSERT_TRUE(QFile::exists(written));

    const ParsedPage page = parseHtml(written);
    EXPECT_EQ(page.charset, "windows-1252");
    EXPECT_TRUE(page.faults.isEmpty()) << page.faults.join(u'\n').toStdString();
    EXPECT_FALSE(page.tags.contains(u"i")) << "a club became markup";
    struct Cell {
        const char* what;
        QString text;
    };
    const Cell cells[] = {
        {"escaped player with club", kAwkward + u',' + kAwkwardClub + QStringLiteral(" (Süd)")},
        {"main draw player", QStringLiteral("Spieler 2,TTC 2")},
        {"consolation winner", QStringLiteral("Spieler 17")},
        {"called match", QStringLiteral("<Tisch:  5")},
        {"loser in the placement draw", QStringLiteral("Spieler 18,TTC 18")},
        {"no player row", QStringLiteral("Spieler 24")},
        {"main title", QStringLiteral("HerrenHauptrunde")},
        {"consolation title", QStringLiteral("HerrenTrostrunde")},
    };
    for (const Cell& c : cells) EXPECT_TRUE(page.cells.contains(c.text)) << c.what;
    QStringList labels;
    for (const QString& c : page.cells)
        if (c.startsWith(QStringLiteral("Platz "))) labels << c;
    const QStringList half{"Platz 1+2", "Platz 3+4", "Platz 5+6", "Platz 7+8"};
    EXPECT_EQ(labels, half + half);

    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The window title names the main draw although the page holds both.
    EXPECT_TRUE(bytes.contains("<TITLE>Hauptrunde</TITLE>"));
    EXPECT_TRUE(bytes.indexOf("Hauptrunde</FONT>") < bytes.indexOf("Trostrunde</FONT>"));
    // The pairs for places 3/4 and 7/8 stand at the right, the placement draw in the middle.
    EXPECT_EQ(bytes.count("ALIGN=\"RIGHT\">"), 4);
    EXPECT_EQ(bytes.count("CELLPADDING=\"0\" ALIGN=\"CENTER\">"), 2);

    // A discipline the table does not hold: the head and the end only.
    const QByteArray none = output::drawsPageBytes(eight::ko8Outputs(), b.bracket, &b.list,
                                                   {QStringLiteral("H"), 9, QStringLiteral("X")});
    EXPECT_TRUE(none.contains("</HTML>"));
    EXPECT_FALSE(none.contains("Platz"));

    // A page that cannot be written is told as a failure, never as done.
    const platform::Outcome failed = output::writeDrawsPage(
        eight::ko8Outputs(), tmp.file(QStringLiteral("fehlt/x.html")), b.bracket, &b.list,
        {QStringLiteral("H"), 2, QStringLiteral("Herren")});
    EXPECT_FALSE(failed.done);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_FALSE(failed.messages[0].text.contains(QStringLiteral("E R L E D I G T")));
}

TEST(Ko8Excel, BothDrawsReadBackCellByCell) {
    Board b;
    TempFolder tmp;
    platform::Workbook book;
    ASSERT_TRUE(output::fillDrawSheet(book.sheet(), eight::ko8Outputs(), b.bracket, &b.list,
                                      {QStringLiteral("H"), 2, QStringLiteral("Herren")},
                                      QDate(2026, 12, 28)));
    const QString path = tmp.file(QStringLiteral("ko8.xlsx"));
    ASSERT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    const XlsxReadBack x = readXlsx(path);
    EXPECT_EQ(x.page[u"header"].toString(), "&CHerren&R28.12.2026");
    EXPECT_EQ(x.page[u"orientation"].toString(), "landscape");

    struct Text {
        const char* cell;
        const char* text;
    };
    const Text texts[] = {
        {"B2", "HAUPTRUNDE"},
        {"B4", "       1.Runde       "},
        {"C4", "1/2 Finale"},
        {"D4", "   Finale   "},
        {"A6", "  1"},
        {"A13", "  8"},
        {"B7", "Spieler 2,TTC 2"},
        {"E6", "Platz 1+2"},
        {"G11", "Platz 3+4"},
        {"E16", "Platz 5+6"},
        {"G21", "Platz 7+8"},
        {"B35", "TROSTRUNDE"},
        {"B37", "       1.Runde       "},
        {"B39", "Spieler 17,TTC 17"},
        {"B46", "Spieler 24"},  // no player row: the bracket's own text
        {"C39", "Spieler 17"},  // the winner of R1/R3
        {"C40", "5,6,7"},       // its result on the next slot's row
        {"E39", "Platz 1+2"},
        {"G44", "Platz 3+4"},
        {"E49", "Platz 5+6"},
        {"G54", "Platz 7+8"},
        {"C49", "Spieler 18"},  // a placement player as the bracket holds him, without club
        {"C51", "Spieler 20"},
        {"G15", " "},  // the second row of places 3/4 has no winner slot
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.cell);
        EXPECT_EQ(x.text(QString::fromLatin1(t.cell)), QString::fromUtf8(t.text));
    }
    EXPECT_TRUE(x.text(QStringLiteral("B6")).startsWith(QStringLiteral("Müller")));
    // The match called to a table leaves its winner cell empty; the consolation draw carries no
    // seed numbers, but its lines.
    for (const char* cell : {"D40", "A39", "A46"}) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(x.text(QString::fromLatin1(cell)).isEmpty());
    }
    EXPECT_EQ(x.border(QStringLiteral("B39"), "bottom"), QStringLiteral("hair"));
    EXPECT_EQ(x.border(QStringLiteral("B40"), "bottom"), QStringLiteral("thin"));
    EXPECT_EQ(x.border(QStringLiteral("B39"), "right"), QStringLiteral("thin"));
    EXPECT_TRUE(x.bold(QStringLiteral("A6")));
    EXPECT_FALSE(x.bold(QStringLiteral("A7")));
    EXPECT_TRUE(x.bold(QStringLiteral("B35")));
    EXPECT_EQ(x.size(QStringLiteral("B35")), 11);
    EXPECT_EQ(x.cell(QStringLiteral("E6"))[u"align"].toString(), QStringLiteral("right"));

    // A discipline the table does not hold gives no sheet.
    platform::Workbook none;
    EXPECT_FALSE(output::fillDrawSheet(none.sheet(), eight::ko8Outputs(), b.bracket, &b.list,
                                       {QStringLiteral("H"), 9, QStringLiteral("Herren")},
                                       QDate(2026, 12, 28)));
}

}  // namespace
