/*
 * Renders umpire sheets and draw pages from played brackets and checks the result both as page
 * items and as a reader outside the program sees it. Sheets go from the bracket into a sheet
 * table, from there through a layout into a document, and their barcodes and texts are then read
 * back from the rendered pages. Draw pages take a shorter way, from the bracket through pictures
 * to three documents, whose items are looked up by name. The lookups by index rely on the document
 * count asserted before them.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/print_writer.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top48/top48_output_profile.h"
#include "ko_output_fixture.h"
#include "platform/report_engine.h"
#include "platform/report_painter.h"
#include "platform/report_table_rows.h"
#include "support/page_readers.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
namespace report = platform::report;

namespace {

// Checks the items of each page against the paper's edges. A line is judged by its two end points,
// anything else by its whole rectangle. Failures do not stop the loop, so one run names every item
// that sticks out.
void expectOnPaper(const report::Document& doc) {
    // Widened by 0.01 on each side, so that an item lying exactly on the edge does not fail
    // through rounding.
    const QRectF paper = QRectF(QPointF(0, 0), doc.paperSize()).adjusted(-0.01, -0.01, 0.01, 0.01);
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const report::PageItem& item : doc.pages[p].items) {
            const bool on = item.kind == report::ElementKind::Line
                                ? paper.contains(item.line.p1()) && paper.contains(item.line.p2())
                                : paper.contains(item.rect);
            EXPECT_TRUE(on) << doc.name.toStdString() << " " << item.name.toStdString()
                            << " off the paper at " << item.rect.x() << "," << item.rect.y() << " "
                            << item.rect.width() << "x" << item.rect.height();
        }
}

// Umpire sheets of both halves and both sexes, of the three main draws and a placement draw:
// every barcode on the printed pages reads back as its sheet's code, and the texts are there.
TEST(KoOutputPages, UmpireSheetBarcodesReadBack) {
    Top48Bench b;
    for (const char* key : {"H/ob", "H/un", "D/ob", "D/un"}) b.seedAll(key);
    // These are the first-round matches of the men's first draw. Their winners fill R2/R6 and
    // R10/R14, so this loop has to run before the next one can play R2 and R10.
    for (const char* s : {"R1", "R5", "R9", "R13"}) b.play(s, 1, Winner::A);
    for (const char* s : {"R2", "R10"}) b.play(s, 1, Winner::B);  // the losers meet in P1/P3
    b.play("R1", 1, Winner::A, "D/un");
    b.play("R5", 1, Winner::A, "D/un");  // R2/R6 of the women's lower half

    // A planned table and time on the first sheet.
    b.bracket.setText(b.row("S1"), "T_1", QStringLiteral("12"));
    // Stored as four digits without a colon; the sheet prints it as "14:30 Uhr", and the table
    // number above as "Tisch 12". Both texts are looked for further down.
    b.bracket.setText(b.row("S1"), "Z_1", QStringLiteral("1430"));
    std::vector<output::UmpireSheet> sheets;
    for (const char* key : {"H/ob", "H/un", "D/ob", "D/un"}) {
        const auto part = b.part(key);
        const auto run =
            output::batchSheets(b.bracket, part, &b.players, top48::top48SheetSystem(part));
        // A sample: the first and the last sheet of every part, and the placement draws'.
        for (std::size_t i = 0; i < run.size(); ++i)
            if (i == 0 || i + 1 == run.size() || run[i].barcode.endsWith(u'N'))
                sheets.push_back(run[i]);
    }
    QSet<QString> codes, lastLetters;
    for (const auto& u : sheets) {
        codes.insert(u.barcode);
        lastLetters.insert(u.barcode.right(1));
    }
    // Guards on the sample: without them the barcode comparison could pass although no such sheet
    // was in it. Men's codes end in K to N and women's in O to R, so N is a men's placement draw,
    // O the women's first draw and Q their third.
    EXPECT_TRUE(lastLetters.contains(QStringLiteral("N"))) << "a placement draw";
    EXPECT_TRUE(lastLetters.contains(QStringLiteral("O")));
    EXPECT_TRUE(lastLetters.contains(QStringLiteral("Q")));

    TempFolder tmp;
    store::Table zettel(tmp.file(QStringLiteral("Top48Zettel.dbf")), engine::top48ZettelRecord());
    output::fillSheetTable(zettel, sheets);
    const report::Document doc =
        report::render(output::layouts::Top48_schiri3_Code(), report::TableRows(zettel));
    // Eight sheets go on a page and the division rounds up: 8 sheets give (8 + 7) / 8 = 1 page, 9
    // give 2.
    ASSERT_EQ(doc.pageCount(), (int(sheets.size()) + 7) / 8);
    expectOnPaper(doc);
    QSet<QString> read;
    for (int p = 0; p < doc.pageCount(); ++p) read += zbarCodes(doc, p, tmp);
    // Comparing sets leaves the order of reading out of account. A code that is missing or misread
    // fails, whichever page it stands on.
    EXPECT_EQ(read, codes);

    const QString text = pdfText(doc, tmp);
    for (const char* s : {"TOP48m", "TOP48w", "Platz 25-48", "Runde 1", "Runde 2", "Runde 3",
                          "Spieler 241", "TTC 241", "Tisch 12", "14:30 Uhr", "Sieger"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;

    // Without codes: the same sheets, no images.
    const report::Document plain =
        report::render(output::layouts::Top48_schiri3(), report::TableRows(zettel));
    // A layout without the element yields no item at all, so find gives null. The name found next
    // shows that the page is not simply empty.
    EXPECT_EQ(plain.pages[0].find(QStringLiteral("barcode")), nullptr);
    EXPECT_NE(plain.pages[0].find(QStringLiteral("name_a")), nullptr);
    EXPECT_TRUE(zbarCodes(plain, 0, tmp).isEmpty());
}

// The three draw pages of the women's places 25-48 on paper and through the PDF reader.
TEST(KoOutputPages, DrawPagesShowNamesRoundsAndResults) {
    PlayedWomenLowerHalf b;
    const auto docs = output::printDocuments(
        top48::top48Outputs(), output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                                     {QStringLiteral("D/un")}));
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[0].name, "Top48_8-16er");
    EXPECT_EQ(docs[1].name, "Top48_32er");
    EXPECT_EQ(docs[2].name, "Top48_4_2er");
    for (const report::Document& d : docs) {
        EXPECT_EQ(d.pageCount(), 1) << d.name.toStdString();
        expectOnPaper(d);
    }
    const report::Page& first = docs[0].pages[0];
    const auto textOf = [](const report::Page& p, const char* name) {
        const report::PageItem* item = p.find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(textOf(first, "at48_4_2"), "Spieler 241");  // the champion
    EXPECT_EQ(textOf(first, "at48_4_3"), "5,6,7");
    // Without a club the name stands in its place, followed by the district in brackets. A player
    // with a club prints as "Spieler 241,TTC 241", and one with neither as the bare name, both
    // looked for in the PDF text below.
    EXPECT_EQ(textOf(first, "at48_7_1"), "Ohne Verein (BZ3)");
    EXPECT_EQ(textOf(first, "caption_1"), "Platz 25+26");
    EXPECT_EQ(textOf(first, "caption_2"), "Platz 29+30");
    EXPECT_EQ(textOf(first, "caption_7"), "Platz 27+28");
    EXPECT_EQ(textOf(first, "pt48_13_1"), "Spieler 243");
    EXPECT_EQ(textOf(first, "title"), "TOP 48   weiblich   Plätze 25 bis 48");
    EXPECT_EQ(textOf(docs[1].pages[0], "caption_3"), "Platz 33+34");
    EXPECT_EQ(textOf(docs[1].pages[0], "caption_9"), "Platz 35+36");
    // A blocked slot leaves no item behind, not an item with empty text, so the test is for null.
    EXPECT_EQ(docs[1].pages[0].find(QStringLiteral("ct48_3_1")), nullptr) << "a blocked slot";
    EXPECT_EQ(textOf(docs[2].pages[0], "caption_4"), "Platz 37+38");
    EXPECT_EQ(textOf(docs[2].pages[0], "caption_12"), "Platz 47+48");

    TempFolder tmp;
    const QString page1 = pdfText(docs[0], tmp);
    for (const char* s : {"TOP 48", "weiblich", "1/2 Finale", "Finale", "Spieler 241,TTC 241",
                          "Ohne Verein (BZ3)", "Nur Name", "Platz 25+26", "5,6,7"})
        EXPECT_TRUE(page1.contains(QString::fromUtf8(s))) << s;
    const QString page2 = pdfText(docs[1], tmp);
    for (const char* s : {"2.Runde", "1/4 Finale", "Spieler 265,TTC 265", "Platz 33+34"})
        EXPECT_TRUE(page2.contains(QString::fromUtf8(s))) << s;
    const QString page3 = pdfText(docs[2], tmp);
    for (const char* s : {"Platz 37+38", "Platz 41+42", "Platz 45+46", "Platz 47+48"})
        EXPECT_TRUE(page3.contains(QString::fromUtf8(s))) << s;
}

// A match at its table shows the table and the time of the call where its winner will stand.
TEST(KoOutputPages, CalledMatchShowsItsTable) {
    Top48Bench b;
    b.seedAll();
    b.callHand("R1", 5);
    const auto docs = output::printDocuments(
        top48::top48Outputs(), output::printPictures(top48::top48Outputs(), b.bracket, &b.players,
                                                     {QStringLiteral("H/ob")}));
    ASSERT_EQ(docs.size(), 3u);
    // The slot belongs to the next round: the winner's place is still free and carries the table
    // until the match is decided.
    const report::PageItem* plan = docs[0].pages[0].find(QStringLiteral("at48_1_6"));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->text, "T 5  10:01 Uhr");
    // The neighbouring match was not called, so its winner's place has no item.
    EXPECT_EQ(docs[0].pages[0].find(QStringLiteral("at48_3_6")), nullptr) << "no table, no time";
}

}  // namespace
