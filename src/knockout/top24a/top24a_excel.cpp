/*
 * Writes all draws of one sex onto a single landscape sheet and saves it as a workbook. The sex's
 * partition is looked up in the bracket table, its rows become records draw by draw, and the
 * records go to fixed cell positions kept in two tables: first the main draws, then the place
 * captions with the placement draws. Column widths are fitted last, once the cells are filled. The
 * workbook stays in memory until the sheet has succeeded; only then is a path chosen and the file
 * saved and opened.
 */
#include "knockout/top24a/top24a_excel.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/place_caption.h"
#include "platform/spreadsheet_export.h"

namespace knockout::top24a {

namespace {

using output::PlayerForm;
using output::XlsxRecord;

// The header rows of the three main draws.
constexpr std::array<std::pair<int, int>, 3> kMain{{{1, 2}, {2, 15}, {3, 36}}};

// Place captions and placement draws in the order they are written: the caption cell, whether
// it is centred, and the draw below or beside it with its first row (0: the caption of a main
// draw).
struct Placement {
    int d3;
    int labelRow, labelCol;
    bool centred;
    int drawRow;
};
// Draw 7, for example, has its caption in row 10, column 7, and its slots from row 11. Draw 4 has
// caption and first slot both in row 70, side by side. Draws 1 to 3 carry 0 because the kMain loop
// writes them.
constexpr std::array<Placement, 12> kPlaces{{
    {1, 4, 5, false, 0},
    {2, 25, 5, true, 0},
    {3, 45, 5, true, 0},
    {7, 10, 7, false, 11},
    {8, 30, 7, false, 31},
    {9, 51, 7, false, 52},
    {4, 70, 5, false, 70},
    {5, 81, 5, false, 81},
    {6, 92, 5, false, 92},
    {10, 74, 7, false, 75},
    {11, 85, 7, false, 86},
    {12, 96, 7, false, 97},
}};

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top24aSystem(), d3);
}

// Collects the records of one draw in the order of its table rows. The rows come from the
// partition, so the other sex's rows in the same table stay out.
std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players, bool placement) {
    std::vector<XlsxRecord> out;
    for (int row : output::drawTableRows(part, drawOf(d3)))
        out.push_back(output::xlsxRecord(t, row, players, PlayerForm::Club, placement));
    return out;
}

// Names the rounds after the first: eight slots open with the quarter-finals, so their titles
// begin at the semi-final. Any size other than 8 gets the titles for sixteen.
QStringList heads(int size) {
    if (size == 8) return {QStringLiteral("1/2 Finale"), QStringLiteral("   Finale   "), QString()};
    return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
            QStringLiteral("  Finale   "), QString()};
}

}  // namespace

bool top24aSheet(platform::Sheet& s, const store::Table& t, const store::Table* players,
                 const QString& sex, const QDate& today) {
    if (t.recordCount() == 0) return false;
    const auto part = engine::findPartition(t, engine::top24aSystem(), sex.toStdString()).ref;
    // A table with rows but no partition for this sex also ends here, before anything is written
    // to the sheet.
    if (!part) return false;
    const QString title =
        QStringLiteral("TOP 24   ") +
        (sex == u"D" ? QStringLiteral("(weiblich)") : QStringLiteral("(männlich)"));
    platform::PageSetup& page = s.page();
    page.orientation = platform::Orientation::Landscape;
    // "&C" and "&R" are spreadsheet header codes for the centred and right-hand sections and must
    // stay raw, while the texts pass through headerLiteral().
    page.header = QStringLiteral("&C") + platform::headerLiteral(title) + QStringLiteral("&R") +
                  platform::headerLiteral(platform::germanDate(today));
    page.footer = QLatin1String(platform::kPageOfPagesFooter);
    page.printGridlines = false;
    page.centerHorizontally = true;
    page.repeatFirstRow = 1;
    page.repeatLastRow = 1;
    s.setFontSize(platform::CellRange{1, 1, 104, 26}, 9);

    for (const auto& [d3, header] : kMain)
        output::xlsxMainDraw(s, header, records(t, *part, d3, players, false),
                             heads(drawOf(d3).size));
    for (const Placement& p : kPlaces) {
        // Read from the deciding row, so that the caption names the places that row gives.
        output::xlsxPlaceLabel(s, p.labelRow, p.labelCol,
                               output::drawCaption(t, *part, drawOf(p.d3)), p.centred);
        if (p.drawRow == 0) continue;
        const auto recs = records(t, *part, p.d3, players, true);
        // Placement draws have four slots (4 to 6) or two (7 to 12); anything but four is written
        // as a pair.
        if (drawOf(p.d3).size == 4)
            output::xlsxFourSlotDraw(s, recs, p.drawRow);
        else
            output::xlsxTwoSlotDraw(s, recs, p.drawRow);
    }
    // Must follow the writing, as the widths depend on the cell contents. The range starts at row
    // 2, leaving out the row repeated on each page.
    s.fitColumns(platform::CellRange{2, 1, 104, 26});
    return true;
}

QString top24aExcelPath(const store::WorkFolder& work, const QString& sex) {
    return platform::freshExportPath(
        work.dir(), QStringLiteral("Top24a__") +
                        (sex == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich")) +
                        QStringLiteral(".xlsx"));
}

// An empty result covers a sheet that could not be filled as well as a failed save, so the caller
// cannot tell the two apart.
QString excel_top24a(const store::WorkFolder& work, const store::Table& bracket,
                     const store::Table* players, const QString& sex) {
    platform::Workbook book;
    if (!top24aSheet(book.sheet(), bracket, players, sex, QDate::currentDate())) return {};
    const QString path = top24aExcelPath(work, sex);
    return platform::saveAndOpen(book, path) ? path : QString();
}

}  // namespace knockout::top24a
