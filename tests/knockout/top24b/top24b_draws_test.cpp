#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "knockout/output/html_writer.h"
#include "knockout/output/print_writer.h"
#include "knockout/output/xlsx_writer.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"
#include "top24b_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// The women: the main draw's first round played (upper players win), R2/R6 at table 5, R10/R14
// planned for table 7 at 09:40; a player whose name looks like markup; the men seeded too.
struct Women : Top24bBench {
    Women() {
        seedAll("H");
        seedAll("D");
        engine::PlayerData p;
        p.name = QStringLiteral("Maier <i>&Co");
        p.club = QStringLiteral("TTC 'X'");
        p.district = QStringLiteral("Süd");
        engine->placeStart(part("D"), slot("R5"), p);
        for (const char* s : {"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29"})
            play(s, 1, Winner::A, "D");
        callHand("R2", 5, "D");
        bracket.setText(row("R12", "D"), "T_1", QStringLiteral(" 7"));
        bracket.setText(row("R12", "D"), "Z_1", QStringLiteral("0940"));
    }
};

const QString kMarkup = QStringLiteral("Maier <i>&Co");

}  // namespace

// What the two layouts receive: the players with club, winners and results, the consolation's
// entries with club, the table and time of open matches only, the captions of the places.
TEST(Top24bPrint, ArraysOfTheWomen) {
    Women b;
    const auto pictures = output::printPictures(top24b::top24bOutputs(), b.bracket, &b.players,
                                                {QStringLiteral("D")});
    ASSERT_EQ(pictures.size(), 2u);
    const output::PrintPicture* p = &pictures.back();
    EXPECT_EQ(p->array("at48").row(1)[1], QStringLiteral("Spieler 49,TTC 49"));
    EXPECT_EQ(p->array("at48").row(1)[2], QStringLiteral("Spieler 49"));
    EXPECT_EQ(p->array("at48").row(1)[3], QStringLiteral("5,6,7"));
    EXPECT_EQ(p->array("at48").row(3)[1], kMarkup + QStringLiteral(",TTC 'X' (Süd)"));
    EXPECT_EQ(p->array("at48").row(16)[5], QStringLiteral("16"));
    // Called: neither winner nor table; planned: table and time.
    EXPECT_EQ(p->array("at48").row(2)[2], QString());
    EXPECT_EQ(p->array("at48").row(6)[6], QStringLiteral("T 7"));
    EXPECT_EQ(p->array("at48").row(6)[7], QStringLiteral("09:40 Uhr"));
    EXPECT_EQ(p->array("at48").row(1)[6], QString());
    // The loser of R1/R3 enters the consolation at S2 with his club.
    EXPECT_EQ(p->array("bt48").row(1)[1], QString());
    EXPECT_EQ(p->array("bt48").row(1)[2], QStringLiteral("Spieler 50,TTC 50"));
    EXPECT_EQ(p->array("pt48").row(1)[4], QStringLiteral("Platz 1+2"));
    EXPECT_EQ(p->array("pt48").row(8)[4], QStringLiteral("Platz 15+16"));
    EXPECT_EQ(p->array("pt48").row(9)[4], QStringLiteral("Plätze 1 bis 16   Teil 1"));
    EXPECT_EQ(p->array("pt48").row(11)[4], QStringLiteral("weiblich"));
    EXPECT_EQ(p->values.value(QStringLiteral("UESCHR0")), QStringLiteral("TOP 24"));

    const auto docs = output::printDocuments(top24b::top24bOutputs(), pictures);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].name, QStringLiteral("Top24_16_4_P1-8"));
    EXPECT_EQ(docs[1].name, QStringLiteral("Top24_16_4_P9-16"));
    ASSERT_EQ(docs[0].pageCount(), 1);
    ASSERT_EQ(docs[1].pageCount(), 1);
    EXPECT_TRUE(
        docs[0].pages[0].findText(QStringLiteral("TOP 24   weiblich   Plätze 1 bis 16   "
                                                 "Teil 1")));
    EXPECT_TRUE(docs[0].pages[0].findText(kMarkup + QStringLiteral(",TTC 'X' (Süd)")));
    EXPECT_TRUE(docs[1].pages[0].findText(QStringLiteral("Spieler 50,TTC 50")));
    EXPECT_TRUE(docs[1].pages[0].findText(QStringLiteral("Platz 9+10")));
    EXPECT_TRUE(docs[0].pages[0].findText(QStringLiteral("1.Runde")));
    EXPECT_FALSE(docs[1].pages[0].findText(QStringLiteral("1.Runde"))) << "the consolation";

    // The men are another block; an empty table prints nothing.
    EXPECT_EQ(
        output::printPictures(top24b::top24bOutputs(), b.bracket, &b.players, {QStringLiteral("H")})
            .back()
            .array("at48")
            .row(1)[2],
        QString());
    store::Table empty(QStringLiteral("Top24_KO.dbf"), b.bracket.layout());
    EXPECT_TRUE(
        output::printPictures(top24b::top24bOutputs(), empty, &b.players, {QStringLiteral("D")})
            .empty());
}

// The page through Python's own HTML parser: well formed, its bytes as declared, names and the
// call marker shown as text; the places in order of the two parts.
TEST(Top24bHtml, ParsedByARealParser) {
    Women b;
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("top24__weiblich.html"));
    const platform::Outcome o = output::writeDrawsPage(top24b::top24bOutputs(), path, b.bracket,
                                                       &b.players, {QStringLiteral("D")});
    ASSERT_TRUE(o.done);
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith("\r\n<HTML>"));
    EXPECT_TRUE(bytes.endsWith("</HTML>"));

    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/html_check.py"), path});
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0)
        << p.readAllStandardError().toStdString();
    const QJsonObject page = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(page[u"charset"].toString(), QStringLiteral("windows-1252"));
    EXPECT_TRUE(page[u"faults"].toArray().isEmpty());
    EXPECT_FALSE(page[u"tags"].toObject().contains(u"i")) << "a name became markup";
    QStringList cells, labels;
    int firstRounds = 0;
    for (const auto v : page[u"cells"].toArray()) {
        const QString c = v.toString().trimmed();
        cells << c;
        if (c.startsWith(QStringLiteral("Platz "))) labels << c;
        if (c == u"1.Runde") ++firstRounds;
    }
    EXPECT_TRUE(cells.contains(kMarkup + QStringLiteral(",TTC 'X' (Süd)")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<Tisch:  5")));
    EXPECT_TRUE(cells.contains(QStringLiteral("Spieler 50"))) << "a consolation entry";
    EXPECT_EQ(labels, (QStringList{"Platz 1+2", "Platz 3+4", "Platz 5+6", "Platz 7+8", "Platz 9+10",
                                   "Platz 11+12", "Platz 13+14", "Platz 15+16"}));
    // The consolation's players all come from the main draw: no first round over it.
    EXPECT_EQ(firstRounds, 1);
    EXPECT_FALSE(cells.contains(QStringLiteral("Spieler 1"))) << "a man on the women's page";

    EXPECT_EQ(top24b::top24bOutputs().html.fileName({QStringLiteral("H")}),
              QStringLiteral("Top24__männlich"));
    EXPECT_EQ(top24b::top24bOutputs().html.fileName({QStringLiteral("D")}),
              QStringLiteral("Top24__weiblich"));
}

// The sheet read back by an independent reader: the main draw numbered with its lines, the
// consolation without numbers and lines under its empty player slots, the entries and the
// captions in their cells.
TEST(Top24bExcel, ReadBackCellByCell) {
    Women b;
    TempFolder tmp;
    platform::Workbook book;
    ASSERT_TRUE(output::fillDrawSheet(book.sheet(), top24b::top24bOutputs(), b.bracket, &b.players,
                                      {QStringLiteral("D")}, QDate(2026, 12, 27)));
    const QString path = tmp.file(QStringLiteral("top24.xlsx"));
    ASSERT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    const XlsxReadBack x = readXlsx(path);

    EXPECT_EQ(x.text("B3"), QStringLiteral("       1.Runde       "));
    EXPECT_EQ(x.text("E3"), QStringLiteral("  Finale   "));
    EXPECT_EQ(x.text("A5"), QStringLiteral("  1"));
    EXPECT_TRUE(x.bold("A5"));
    EXPECT_EQ(x.text("B5"), QStringLiteral("Spieler 49,TTC 49"));
    EXPECT_EQ(x.text("C5"), QStringLiteral("Spieler 49"));
    EXPECT_EQ(x.text("C6"), QStringLiteral("5,6,7"));
    EXPECT_EQ(x.border("B5", "bottom"), QStringLiteral("hair"));
    EXPECT_EQ(x.border("B6", "bottom"), QStringLiteral("thin"));
    EXPECT_EQ(x.text("D6"), QStringLiteral("<Tisch:  5")) << "the called quarter-final";

    EXPECT_EQ(x.text("B38"), QStringLiteral("Verlierer aus Hauptrunde"));
    EXPECT_EQ(x.text("A39"), QString());
    EXPECT_EQ(x.text("B39"), QString());
    EXPECT_EQ(x.border("B40", "bottom"), QString());
    EXPECT_EQ(x.border("B40", "right"), QStringLiteral("thin"));
    EXPECT_EQ(x.text("C39"), QStringLiteral("Spieler 50"));

    const std::pair<const char*, const char*> captions[] = {
        {"E5", "Platz 1+2"},    {"G18", "Platz 3+4"},   {"E25", "Platz 5+6"},
        {"G30", "Platz 7+8"},   {"F40", "Platz 9+10"},  {"G52", "Platz 11+12"},
        {"E58", "Platz 13+14"}, {"G63", "Platz 15+16"},
    };
    for (const auto& [cell, text] : captions) {
        EXPECT_EQ(x.text(cell), QString::fromUtf8(text)) << cell;
        EXPECT_TRUE(x.bold(cell)) << cell;
    }
}
