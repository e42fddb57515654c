/*
 * Lays out the draws of one sex on a worksheet and saves it as a workbook. Excel_Top24_KO fixes
 * the path and hands the saving routine a callback, which fills the sheet through top24bSheet.
 * That function finds the sex's rows in the bracket table and sets the two 16-slot draws by fixed
 * start rows, then the captions and placement blocks from kPlaces.
 */
#include "knockout/top24b/top24b_excel.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/top_xlsx.h"

namespace knockout::top24b {

namespace {

// The place captions in their cells and the placement blocks beside them.
struct Placement {
    int d3;
    int labelRow, labelCol;
    int drawRow;  // 0: the caption of a 16-slot draw
};
// For example {7, 18, 7, 19} puts the caption of draw 7 in row 18, column 7, and starts its block
// in row 19. Draws 4 and 5 start in the row of their own caption. Draws 1 and 2 have 0 here
// because they are written separately, at rows 3 and 37.
constexpr std::array<Placement, 8> kPlaces{{
    {1, 5, 5, 0},
    {7, 18, 7, 19},
    {4, 25, 5, 25},
    {9, 30, 7, 31},
    {2, 40, 6, 0},
    {8, 52, 7, 53},
    {5, 58, 5, 58},
    {10, 63, 7, 64},
}};

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top24bSystem(), d3);
}

}  // namespace

bool top24bSheet(platform::Sheet& s, const store::Table& t, const store::Table* players,
                 const QString& sex, const QDate& today) {
    // Checked before the sheet is touched, so a false result leaves it as it was.
    if (t.recordCount() == 0) return false;
    const QString title =
        QStringLiteral("TOP 24   Plätze 1-16  ") +
        (sex == u"D" ? QStringLiteral("(weiblich)") : QStringLiteral("(männlich)"));
    output::xlsxDrawPage(s, title, today);

    // Without a partition for this sex the sheet still gets its title and column widths, and the
    // result is true.
    const auto part = engine::findPartition(t, engine::top24bSystem(), sex.toStdString()).ref;
    if (part) {
        output::topMainDraw(s, 3, t, *part, drawOf(1), players);
        // The consolation's players all come from the main draw: no numbers, no first round.
        std::vector<output::XlsxRecord> consolation;
        for (int row : output::drawTableRows(*part, drawOf(2)))
            consolation.push_back(
                output::xlsxRecord(t, row, players, output::PlayerForm::Club, false));
        output::xlsxMainDraw(s, 37, consolation, output::topRoundHeads(16), false);
        for (const Placement& p : kPlaces) {
            // "Platz 1+2" stands right-aligned, "Platz 9+10" centred.
            output::topPlacement(s, t, *part, drawOf(p.d3), players, p.labelRow, p.labelCol,
                                 p.d3 == 2, p.drawRow);
            // Set after topPlacement, so that this alignment is the last one given to the caption
            // cell.
            if (p.d3 == 1) s.style(p.labelRow, p.labelCol).align = platform::Align::Right;
        }
        s.setText(38, 2, QStringLiteral("Verlierer aus Hauptrunde"));
    }
    // Comes last, as the fitted widths depend on the texts already in the cells.
    s.fitColumns(platform::CellRange{2, 1, 210, 26});
    return true;
}

QString top24bExcelPath(const store::WorkFolder& work, const QString& sex) {
    return output::topExcelPath(work, QStringLiteral("Top24__"), sex == u"D");
}

QString Excel_Top24_KO(const store::WorkFolder& work, const store::Table& bracket,
                       const store::Table* players, const QString& sex) {
    return output::saveTopWorkbook(top24bExcelPath(work, sex), [&](platform::Sheet& sheet) {
        return top24bSheet(sheet, bracket, players, sex, QDate::currentDate());
    });
}

}  // namespace knockout::top24b
