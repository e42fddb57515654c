/*
 * Checks the printed reports of a group from the stored tables to the finished page. The standings
 * and games of the export fixture are turned into a memo text, a cross table or table rows, a
 * layout is rendered with them, and the drawn items are compared by name and text. Most rendered
 * documents are also written as PDF, to show that a file really comes out. In group A1 the places
 * go to players 3, 1 and 2, while player 4 is locked and has no standings row.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "group_export_fixture.h"
#include "groupstage/layouts/report_layouts.h"
#include "groupstage/print_raster.h"
#include "groupstage/standings_memo.h"
#include "platform/report_engine.h"
#include "platform/report_painter.h"
#include "platform/report_table_rows.h"
#include "store/cp1252.h"
#include "support/qt_print.h"

namespace {

// Loads the standings stored for the group; changes a test makes to its games in memory do not
// reach them.
store::Table standingsOf(const ExportTournament& f, const char* group) {
    return store::Table::load(
        f.tmp.folder().tablePath(groupstage::standingsTableName(QString::fromLatin1(group))));
}

// A missing item and an item with empty text both give an empty string, so tests that need absence
// ask page.find for a null pointer instead.
QString drawn(const platform::report::Page& page, const QString& name) {
    const auto* item = page.find(name);
    return item ? item->text : QString();
}

// Written as a PDF file: its bytes, empty when it was not written.
QByteArray pdfOf(const platform::report::Document& doc, const QString& path) {
    // An empty result for a failed write or read lets the callers check success and file type in
    // one step, through the "%PDF" at the start.
    if (!platform::report::writePdf(doc, path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintReports, StandingsMemoHasOneRecordOfCrEndedLines) {
    ExportTournament f;
    groupstage::dru_init_platz(f.tmp.folder(), standingsOf(f, "A1"));
    const store::Table memo = store::Table::load(
        f.tmp.folder().tablePath(QString::fromLatin1(groupstage::kStandingsMemo)));
    ASSERT_EQ(memo.recordCount(), 1);
    const QByteArray text = memo.blob(0, "cPlatz");
    EXPECT_FALSE(text.contains('\n'));
    // One carriage return per placed player: three lines, the last one closed as well.
    EXPECT_EQ(text.count('\r'), 3);
    EXPECT_TRUE(text.endsWith('\r'));
    // Place, name and club as stored, the totals in their widths, a single blank for the
    // missing head-to-head points and the stored blanks of the head-to-head differences.
    const QString first = QStringLiteral(" 1") + QStringLiteral(". ") +
                          QStringLiteral("Weiß, Käthe         ") + QStringLiteral("  ") +
                          QStringLiteral("Verein 3      ") + QStringLiteral("      ") +
                          QStringLiteral(" 1:0") + QStringLiteral("   ") + QStringLiteral("  3:0") +
                          QStringLiteral("  ") + QStringLiteral("   3") + QStringLiteral("   ") +
                          QStringLiteral("   15") + QStringLiteral("     ") + QStringLiteral(" ") +
                          QStringLiteral("  ") + QStringLiteral("   ") + QStringLiteral("  ") +
                          QStringLiteral("    ") + u'\r';
    // The slice includes the carriage return, so the line end is compared too. The bytes are
    // decoded first because "Weiß, Käthe" is stored in the code page.
    EXPECT_EQ(store::cp1252::decode(text.left(text.indexOf('\r') + 1)), first);
    // Player 2 lost 1:3 and 0:3, which gives 1:6 sets and a difference of -5. His single games add
    // up to 30:40 and 18:33, so the points difference is -10 - 15 = -25. The leading carriage
    // return ties the text to the start of a line.
    EXPECT_TRUE(
        text.contains("\r 3. Spieler 2             Verein 2             0:2     1:6    -5"
                      "     -25      "));
}

TEST(PrintReports, RasterFollowsThePlacesAndFallsBackToStartNumbers) {
    ExportTournament f;
    const store::Table s = standingsOf(f, "A1");
    store::Table games = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("A1")));
    groupstage::PrintRaster r = groupstage::dru_init_tabelle(s, games);
    EXPECT_FALSE(r.byStartNumber);
    EXPECT_EQ(r.placed, 3);
    // Row 1 belongs to the first place, player 3, and column 3 to the third, player 2. A result is
    // ten times the row player's sets plus the opponent's, so 3:0 is 30 and its mirror is 3.
    EXPECT_EQ(r.arrays.game(1, 3), 30) << "the winner's results fill row 1";
    EXPECT_EQ(r.arrays.game(3, 1), 3);
    EXPECT_EQ(r.arrays.game(2, 3), 31);
    EXPECT_EQ(r.arrays.game(1, 2), 0) << "the open game";
    // game() counts from 1 but tP from 0, so tP[0] is the row of the first place.
    EXPECT_EQ(r.arrays.tP[0][5].toString(), QStringLiteral(" 1."));
    EXPECT_EQ(r.arrays.tP[2][0].toString(), QStringLiteral(" 0:2"));

    // A lock lifted after the evaluation: player 4's game has no standings row.
    for (int row = 0; row < games.recordCount(); ++row) games.setLogical(row, "sperr", false);
    // The locks are lifted only in memory and the standings stay as they were. Player 4 now has a
    // game but no place, which switches the whole raster to start numbers: cell 1-2, empty before
    // as place 1 against 2, now holds player 1's 3:1 over player 2.
    r = groupstage::dru_init_tabelle(s, games);
    EXPECT_TRUE(r.byStartNumber);
    EXPECT_EQ(r.arrays.game(1, 2), 31);
    EXPECT_EQ(r.arrays.game(1, 4), 30);
    EXPECT_EQ(r.arrays.game(4, 1), 3);
    EXPECT_EQ(r.arrays.tP[2][5].toString(), QStringLiteral(" 1.")) << "player 3 is first";

    // The smallest raster that holds the players is taken, in steps of four from 4 to 20: 4 still
    // fits e04raster, 5 needs e08raster. The pairs around each step catch an off-by-one, and 0
    // gives the smallest.
    const struct {
        int placed;
        const char* layout;
    } sizes[] = {{0, "e04raster"},  {4, "e04raster"},  {5, "e08raster"},  {8, "e08raster"},
                 {9, "e12raster"},  {12, "e12raster"}, {13, "e16raster"}, {14, "e16raster"},
                 {16, "e16raster"}, {17, "e20raster"}, {20, "e20raster"}};
    for (const auto& c : sizes) {
        EXPECT_EQ(groupstage::printRasterName(c.placed), QLatin1String(c.layout)) << c.placed;
        EXPECT_EQ(groupstage::printRasterLayout(c.placed).name, QLatin1String(c.layout));
    }
}

TEST(PrintReports, RasterAndPlacementOnThePage) {
    ExportTournament f;
    const store::Table s = standingsOf(f, "A1");
    const store::Table games = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("A1")));
    const groupstage::PrintRaster r = groupstage::dru_init_tabelle(s, games);
    QVariantMap values = groups::rasterValues(r.arrays);
    // The raster values do not bring the group code for the report, so it is added by hand.
    values.insert(QStringLiteral("XXGRUPPE"), QStringLiteral("A1"));
    const auto raster = platform::report::render(groupstage::printRasterLayout(r.placed), values);
    ASSERT_EQ(raster.pageCount(), 1);
    // The stored 30 of first against third place is printed as "3:0".
    EXPECT_EQ(drawn(raster.pages.front(), QStringLiteral("t_1_3")), QStringLiteral("3:0"));
    EXPECT_EQ(drawn(raster.pages.front(), QStringLiteral("name_1")).trimmed(),
              QStringLiteral("Weiß, Käthe"));
    EXPECT_TRUE(pdfOf(raster, f.tmp.file(QStringLiteral("raster.pdf"))).startsWith("%PDF"));

    const platform::report::TableRows rows(s);
    const auto placement =
        platform::report::render(groupstage::layouts::platzieru(), rows,
                                 {{QStringLiteral("XXGRUPPE"), QStringLiteral("A1")}});
    ASSERT_EQ(placement.pageCount(), 1);
    const auto& page = placement.pages.front();
    EXPECT_NE(page.findText(QStringLiteral("Platzierung  Gruppe: A1")), nullptr);
    // The item name repeats with each standings row; the lookup gives the first, which is the
    // winner's.
    EXPECT_EQ(drawn(page, QStringLiteral("platz")), QStringLiteral(" 1."));
    EXPECT_EQ(drawn(page, QStringLiteral("name_a")).trimmed(), QStringLiteral("Weiß, Käthe"));
    EXPECT_EQ(drawn(page, QStringLiteral("punkte")), QStringLiteral(" 1:0"));
    EXPECT_EQ(drawn(page, QStringLiteral("saetze")), QStringLiteral("  3:0"));
    EXPECT_EQ(page.texts().count(QStringLiteral(" 3.")), 1);
    EXPECT_TRUE(pdfOf(placement, f.tmp.file(QStringLiteral("platz.pdf"))).startsWith("%PDF"));
}

TEST(PrintReports, GameListsWithResultsStandingsAndSingleGames) {
    ExportTournament f;
    const store::Table s = standingsOf(f, "A1");
    const store::Table games = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("A1")));
    // The row filter decides which games are printed. Without it the locked games of player 4
    // would reach the list.
    std::vector<int> unlocked;
    for (int row = 0; row < games.recordCount(); ++row) {
        if (!games.isTrue(row, "sperr")) unlocked.push_back(row);
    }
    const platform::report::TableRows rows(games, unlocked);
    const QString memo = groupstage::standingsMemoText(s);
    // The standings travel as one text, and the layout splits it at the carriage returns into
    // platz_1, platz_2 and so on.
    const QVariantMap values = {{QStringLiteral("XXGRUPPE"), QStringLiteral("A1")},
                                {QStringLiteral("CPLATZ"), memo}};

    const auto withPlaces =
        platform::report::render(groupstage::layouts::spiel_m_erg(), rows, values);
    ASSERT_EQ(withPlaces.pageCount(), 1);
    const auto& page = withPlaces.pages.front();
    EXPECT_NE(page.findText(QStringLiteral("Spieleliste mit Ergebnis  Gruppe: A1")), nullptr);
    EXPECT_EQ(page.texts().count(QStringLiteral("3:1")), 1);
    EXPECT_EQ(page.texts().count(QStringLiteral("0:3")), 1);
    EXPECT_FALSE(page.texts().contains(QStringLiteral("Spieler 4"))) << "locked games stay out";
    EXPECT_EQ(drawn(page, QStringLiteral("platz_1")), memo.section(u'\r', 0, 0));
    EXPECT_EQ(drawn(page, QStringLiteral("platz_3")), memo.section(u'\r', 2, 2));
    // Three places fill three lines; a fourth item must not be created at all, not even an empty
    // one.
    EXPECT_EQ(page.find(QStringLiteral("platz_4")), nullptr);
    EXPECT_TRUE(pdfOf(withPlaces, f.tmp.file(QStringLiteral("liste.pdf"))).startsWith("%PDF"));

    // Gets the same rows and values as the list before, standings text included, yet this layout
    // draws no places.
    const auto singles =
        platform::report::render(groupstage::layouts::spiel_u_saetze(), rows, values);
    ASSERT_EQ(singles.pageCount(), 1);
    const QStringList sets = [&] {
        QStringList out;
        for (const auto& item : singles.pages.front().items) {
            if (item.name == QLatin1String("saetze")) out << item.text;
        }
        return out;
    }();
    // The first entry belongs to the 3:1 and the second to the 0:3. The third unlocked game is
    // open and adds no entry, not even an empty string.
    EXPECT_EQ(sets, (QStringList{QStringLiteral("11:5  11:6  7:11  11:8"),
                                 QStringLiteral("5:11  6:11  7:11")}))
        << "the open game has no games to show";
    EXPECT_EQ(singles.pages.front().find(QStringLiteral("platz_1")), nullptr);
    EXPECT_TRUE(pdfOf(singles, f.tmp.file(QStringLiteral("saetze.pdf"))).startsWith("%PDF"));
}

// The games whose age class was not taken over, one line each, on a landscape page.
TEST(PrintReports, AgeClassMismatchList) {
    ExportTournament f;
    const store::Table games = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("A1")));
    // The two record numbers pick the played games, 3:1 and 0:3, and each must appear exactly once
    // on the page.
    const platform::report::TableRows rows(games, {0, 2});
    const auto doc = platform::report::render(groupstage::layouts::Einzelergebn_4(), rows);
    ASSERT_EQ(doc.pageCount(), 1);
    // Wider than high means landscape, whatever the paper size is.
    EXPECT_GT(doc.paperSize().width(), doc.paperSize().height());
    const auto& page = doc.pages.front();
    EXPECT_NE(page.findText(QStringLiteral("Nicht aktualisierte Click-tt Altersklassen")), nullptr);
    EXPECT_EQ(page.texts().count(QStringLiteral("3:1")), 1);
    EXPECT_EQ(page.texts().count(QStringLiteral("0:3")), 1);
    EXPECT_EQ(drawn(page, QStringLiteral("ak_group_a")).trimmed(), QStringLiteral("Jungen 15"));
    EXPECT_TRUE(pdfOf(doc, f.tmp.file(QStringLiteral("ak.pdf"))).startsWith("%PDF"));
}

}  // namespace
