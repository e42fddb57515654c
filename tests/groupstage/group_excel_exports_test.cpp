/*
 * Runs each Excel export on a small fixture tournament, saves the workbook and checks the cells
 * found in the file. exportOf() does the common part, from choosing the export function to reading
 * the file back, and each test then looks at texts, fonts, fills and borders by cell address. The
 * addresses depend on the order of the groups and on the number of players and games in them, so a
 * change to the fixture moves the expected rows. Each test builds its own tournament, and changes
 * to its tables must be saved before exportOf() is called.
 */
#include "groupstage/group_excel_exports.h"

#include <gtest/gtest.h>

#include "group_export_fixture.h"
#include "support/xlsx_read_back.h"

namespace {

using groupstage::ExcelExport;

// Writes one export of the fixture tournament and reads the file back with an independent
// reader.
XlsxReadBack exportOf(ExportTournament& f, ExcelExport which, const QStringList& groups) {
    platform::Workbook book;
    // The sheet is a reference obtained from the workbook, so the exports below fill the same book
    // that is saved afterwards.
    platform::Sheet& sheet = book.sheet();
    const auto work = f.tmp.folder();
    const QString name = QStringLiteral("Bezirksrangliste Süd");
    switch (which) {
        case ExcelExport::Platzierung:
            groupstage::excel_platzierung(sheet, work, groups, name);
            break;
        case ExcelExport::Spieleliste:
            groupstage::excel_spieleliste1(sheet, work, groups, name);
            break;
        case ExcelExport::Einzelsaetze:
            // This export also needs the number of winning games, worked out over all groups
            // before the first is written, because it fixes how many game columns each group gets.
            groupstage::excel_spieleliste2(sheet, work, groups, name,
                                           groupstage::excelWinningGames(work, groups));
            break;
        case ExcelExport::Tabelle:
            groupstage::excel_tabelle_neu(sheet, work, groups, name);
            break;
    }
    const QString path = f.tmp.file(QStringLiteral("export.xlsx"));
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // with its error text and the reading still goes ahead.
    EXPECT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    return readXlsx(path);
}

// The order counts: A1 is written first and B1 below it, which the row numbers in the tests rely
// on.
const QStringList kGroups = {QStringLiteral("A1"), QStringLiteral("B1")};

// A1 takes row 3 for its heading, row 4 for the column titles and rows 5 to 7 for its three
// players; with row 8 empty, B1 starts at row 9.
TEST(GroupExcelExports, Placement) {
    ExportTournament f;
    const XlsxReadBack x = exportOf(f, ExcelExport::Platzierung, kGroups);
    EXPECT_EQ(x.text("A1"), QStringLiteral("Bezirksrangliste Süd"));
    EXPECT_TRUE(x.bold("A1"));
    EXPECT_EQ(x.size("A1"), 12);
    EXPECT_EQ(x.text("B3"), QStringLiteral("Gruppe:  A1"));
    EXPECT_TRUE(x.cell("B3")[u"italic"].toBool());
    EXPECT_EQ(x.border("B3", "bottom"), QStringLiteral("medium"));
    EXPECT_EQ(x.text("F4"), QStringLiteral("Sätze"));
    EXPECT_TRUE(x.cell("A4")[u"fill"].toString().endsWith(QStringLiteral("FFFF80")));
    EXPECT_TRUE(x.cell("I4")[u"fill"].toString().endsWith(QStringLiteral("FFFFC8")));
    EXPECT_EQ(x.text("A5"), QStringLiteral(" 1."));
    EXPECT_EQ(x.cell("A5")[u"align"].toString(), QStringLiteral("center"));
    EXPECT_EQ(x.text("B5").trimmed(), QStringLiteral("Weiß, Käthe"));
    EXPECT_EQ(x.text("E6"), QStringLiteral("  1:0"));
    EXPECT_EQ(x.text("F7"), QStringLiteral("  1:6"));
    // The difference is a real number in the sheet, not text, and follows from the games beside
    // it: 1 - 6 = -5.
    EXPECT_EQ(x.value("G7").toDouble(), -5);
    EXPECT_EQ(x.text("I5"), QStringLiteral(" "));
    EXPECT_EQ(x.border("K7", "bottom"), QStringLiteral("medium"));
    EXPECT_EQ(x.border("C6", "right"), QStringLiteral("thin"));
    EXPECT_FALSE(x.has("B8") && !x.text("B8").isEmpty()) << "one empty row between groups";
    EXPECT_EQ(x.text("B9"), QStringLiteral("Gruppe:  B1"));
}

// Each round has a heading row of its own above its games. Round 1 takes rows 5 to 7 and round 2
// rows 8 and 9, and after two empty rows B1 begins at row 12.
TEST(GroupExcelExports, GameLists) {
    ExportTournament f;
    const XlsxReadBack x = exportOf(f, ExcelExport::Spieleliste, kGroups);
    EXPECT_EQ(x.text("D3"), QStringLiteral("Gruppe: A1"));
    EXPECT_EQ(x.text("A5"), QStringLiteral("Runde:  1"));
    EXPECT_EQ(x.text("B6"), QStringLiteral(" 001"));
    EXPECT_EQ(x.value("C6").toDouble(), 1);
    // The letter stands for a symbol only when drawn in Wingdings, so text and font have to be
    // checked together.
    EXPECT_EQ(x.text("F6"), QStringLiteral("è"));
    EXPECT_EQ(x.cell("F6")[u"font"].toString(), QStringLiteral("Wingdings"));
    EXPECT_EQ(x.text("J6"), QStringLiteral("3:1"));
    EXPECT_EQ(x.text("J7"), QStringLiteral(":")) << "a game without result";
    EXPECT_EQ(x.text("A8"), QStringLiteral("Runde:  2"));
    EXPECT_EQ(x.text("J9"), QStringLiteral("0:3"));
    EXPECT_EQ(x.text("D12"), QStringLiteral("Gruppe: B1")) << "two empty rows between groups";
}

TEST(GroupExcelExports, SingleGamesSizedByTheLongestMatch) {
    ExportTournament f;
    // A1 plays four winning games, B1 (chosen last) three: room for seven games for both.
    store::Table ausw = store::Table::load(f.tmp.folder().path(tables::kTtAusw));
    ausw.setInteger(0, "t2_5satz", 4);
    // The export functions get the folder and not this table object, so the new value must be on
    // disk before they run.
    ausw.save();
    // The largest value among the groups counts, not that of the last one. Four winning games
    // allow 2 * 4 - 1 = 7 games, hence columns L to R.
    EXPECT_EQ(groupstage::excelWinningGames(f.tmp.folder(), kGroups), 4);
    const XlsxReadBack x = exportOf(f, ExcelExport::Einzelsaetze, kGroups);
    EXPECT_EQ(x.text("L4"), QStringLiteral("Satz1"));
    EXPECT_EQ(x.text("R4"), QStringLiteral("Satz7"));
    EXPECT_FALSE(x.has("S4") && !x.text("S4").isEmpty());
    EXPECT_TRUE(x.cell("R4")[u"fill"].toString().endsWith(QStringLiteral("FFC8C8")));
    // Points are padded with a zero here, unlike GameScore::cell(), which pads with a blank as in
    // "11: 8".
    EXPECT_EQ(x.text("L6"), QStringLiteral("11:05"));
    EXPECT_EQ(x.text("N6"), QStringLiteral("07:11"));
    EXPECT_EQ(x.text("P6"), QStringLiteral(" ")) << "an empty game score";
    EXPECT_EQ(x.text("R15"), QStringLiteral(" ")) << "B1 has the same seven columns";
    EXPECT_EQ(x.text("L15"), QStringLiteral("11:09"));
    EXPECT_EQ(x.border("R15", "bottom"), QStringLiteral("medium"));
}

// Rows and cross columns list the players in the same order, so a player's own square lies on the
// diagonal, J5 for the first row. The results agree with the placement list: the last player has
// 1:3 in K7 and lost 0:3 to the first, seen from the other side in L5, which adds up to the 1:6
// shown there.
TEST(GroupExcelExports, CrossTable) {
    ExportTournament f;
    const XlsxReadBack x = exportOf(f, ExcelExport::Tabelle, kGroups);
    EXPECT_EQ(x.text("B3"), QStringLiteral("Gruppe: A1"));
    EXPECT_EQ(x.text("J4"), QStringLiteral("01 "));
    EXPECT_EQ(x.text("L4"), QStringLiteral("03 "));
    EXPECT_FALSE(x.has("M4")) << "three players: three cross columns";
    EXPECT_EQ(x.text("A5"), QStringLiteral(" 1."));
    EXPECT_EQ(x.cell("A5")[u"font"].toString(), QStringLiteral("Courier New"));
    EXPECT_EQ(x.text("B5"), QStringLiteral("Weiß, Käthe (Verein 3), BZ3"));
    EXPECT_EQ(x.text("J5"), QStringLiteral("n"));
    EXPECT_EQ(x.cell("J5")[u"font"].toString(), QStringLiteral("Wingdings"));
    EXPECT_EQ(x.text("L5"), QStringLiteral("3:0"));
    // An open game leaves its square without any value, whereas the game list writes a lone colon
    // for it.
    EXPECT_TRUE(x.value("K5").isNull()) << "the open game";
    EXPECT_EQ(x.text("K7"), QStringLiteral("1:3"));
    EXPECT_EQ(x.text("I7"), QStringLiteral("03"));
    EXPECT_EQ(x.border("A6", "right"), QStringLiteral("medium"));
    EXPECT_EQ(x.border("L6", "right"), QStringLiteral("medium"));
    EXPECT_EQ(x.border("C4", "bottom"), QStringLiteral("medium"));
    EXPECT_EQ(x.text("B9"), QStringLiteral("Gruppe: B1"));
}

}  // namespace
