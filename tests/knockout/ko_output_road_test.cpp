#include <gtest/gtest.h>

#include <QProcess>

#include "engine_fixture.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/output/xlsx_writer.h"
#include "knockout/top48/top48_output_profile.h"
#include "platform/report_engine.h"
#include "platform/report_painter.h"
#include "platform/report_table_rows.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using Top48Scan = knockout::output::TopScan;
namespace report = platform::report;

namespace {

// The codes zbar reads from the printed sheets, in the order of the sheets on the page.
QStringList scannedCodes(const std::vector<output::UmpireSheet>& sheets, const TempFolder& tmp) {
    store::Table zettel(tmp.file(QStringLiteral("Top48Zettel.dbf")), engine::top48ZettelRecord());
    output::fillSheetTable(zettel, sheets);
    const report::Document doc =
        report::render(output::layouts::Top48_schiri3_Code(), report::TableRows(zettel));
    QStringList codes;
    for (int page = 0; page < doc.pageCount(); ++page) {
        const QString png = tmp.file(QStringLiteral("sheets%1.png").arg(page));
        EXPECT_TRUE(report::renderPage(doc, page, 600).save(png));
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                               QStringLiteral("--nodbus"), png});
        EXPECT_TRUE(zbar.waitForFinished(120000));
        codes << QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    codes.sort();
    return codes;
}

// The road of the sheets: printed, read by the barcode reader, handed to the scanner's
// decision, which names the pair's match: the call of a ready pair, the result entry of a called
// one (whose score dialog then names the sheet's two players), afterwards the change of winner.
// The HTML page and the spreadsheet of the men, played through, show their two champions.
TEST(KoOutputRoad, PrintedSheetsScanBackToTheirMatches) {
    Top48Bench b;
    for (const char* key : {"H/ob", "H/un"}) {
        b.seedAll(key);
        b.playAll(Winner::A, key);
    }
    TempFolder tmp;
    b.seedAll("D/un");
    b.callHand("S1", 4, "D/un");
    b.callHand("F61", 9, "D/un");

    const auto part = b.part("D/un");
    const auto sheets =
        output::batchSheets(b.bracket, part, &b.players, top48::top48SheetSystem(part));
    ASSERT_EQ(sheets.size(), 10u);  // 12 first-round pairs, two of them at tables
    QStringList expected;
    for (const auto& u : sheets) expected << u.barcode;
    expected.sort();
    const QStringList codes = scannedCodes(sheets, tmp);
    ASSERT_EQ(codes, expected);
    for (const auto& u : sheets) {
        SCOPED_TRACE(u.barcode.toStdString());
        const Top48Scan s =
            output::decideTopScan(u.barcode, top48::top48Scan(), &b.bracket, &b.tables);
        ASSERT_EQ(s.action, Top48Scan::Action::Call);
        EXPECT_EQ(s.partKey, "D/un");
        EXPECT_EQ(s.nameA, u.nameA);
        EXPECT_EQ(s.nameB, u.nameB);
        const auto m = b.engine->resolve(part, s.slot);
        ASSERT_TRUE(m);
        EXPECT_EQ(part.record(m->match.matchRow()), u.sRecno);
    }

    // The called pairs: their sheets printed again lead to the result entry of their match.
    for (const char* called : {"S3", "F63"}) {
        const auto one = output::singleSheet(b.bracket, b.part("D/un"), slot(called), &b.players,
                                             top48::top48SheetSystem(b.part("D/un")));
        ASSERT_TRUE(one);
        const QStringList codes = scannedCodes({one->sheet}, tmp);
        ASSERT_EQ(codes, QStringList{one->sheet.barcode});
        const Top48Scan s =
            output::decideTopScan(codes[0], top48::top48Scan(), &b.bracket, &b.tables);
        ASSERT_EQ(s.action, Top48Scan::Action::ResultEntry) << called;
        b.prompts.scores.push_back(engine::ScoreResult{QStringLiteral("5,6,7"), Winner::B});
        ASSERT_TRUE(b.engine->enterResult(*b.engine->resolve(b.part("D/un"), s.slot)).changed());
        ASSERT_FALSE(b.prompts.scoreRequests.empty());
        EXPECT_EQ(b.prompts.scoreRequests.back().nameA, one->sheet.nameA);
        EXPECT_EQ(b.prompts.scoreRequests.back().nameB, one->sheet.nameB);
        // Decided now: the same sheet opens the change of winner.
        EXPECT_EQ(output::decideTopScan(codes[0], top48::top48Scan(), &b.bracket, &b.tables).action,
                  Top48Scan::Action::ChangeWinner);
    }

    // The men's pages: both champions on the HTML page and in the spreadsheet.
    const QByteArray page = output::drawsPageBytes(top48::top48Outputs(), b.bracket, &b.players,
                                                   QStringLiteral("H/ob"));
    EXPECT_TRUE(page.contains(">Spieler 1<")) << "the champion of places 1-24";
    EXPECT_TRUE(page.contains(">Spieler 81<")) << "the champion of places 25-48";
    platform::Workbook book;
    ASSERT_TRUE(output::fillDrawSheet(book.sheet(), top48::top48Outputs(), b.bracket, &b.players,
                                      QStringLiteral("H/ob"), QDate(2026, 12, 27)));
    const QString xlsx = tmp.file(QStringLiteral("top48.xlsx"));
    ASSERT_TRUE(book.saveAs(xlsx));
    const XlsxReadBack x = readXlsx(xlsx);
    EXPECT_EQ(x.text("E7"), "Spieler 1");
    EXPECT_EQ(x.text("E109"), "Spieler 81");
}

}  // namespace
