/*
 * Writes the draws of one sex onto a single worksheet, the upper half above the lower. top48Sheet
 * looks up the two parts of the table and calls half for each, which places main draws, labels and
 * placement draws at the fixed rows of kMain and kPlaces. excel_top48 wraps this in a workbook
 * file.
 */
#include "knockout/top48/top48_excel.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/place_caption.h"
#include "platform/spreadsheet_export.h"

namespace knockout::top48 {

namespace {

using output::XlsxRecord;

// The header rows of the main draws in the upper and in the lower half.
struct MainDraw {
    int d3;
    int headerUpper, headerLower;
};
// The headings top48Sheet writes into column A sit one row above these header rows, for example 15
// above 16 and 116 above 117, so the two must be moved together.
constexpr std::array<MainDraw, 3> kMain{{{1, 2, 104}, {2, 16, 117}, {3, 37, 138}}};

// Place labels and placement draws in the order they are written: the label cell of each half,
// whether it is centred, and the draw beside it with its first row.
struct Placement {
    int d3;
    int labelRowUpper, labelRowLower, labelCol;
    bool centred;
    int drawRowUpper, drawRowLower;  // 0: the label of a main draw
};
// Each row for the lower half lies 101 below its counterpart: label 10 and draw 11 become 111 and
// 112. An entry moved in one half needs the same move in the other to keep the halves alike.
constexpr std::array<Placement, 12> kPlaces{{
    {1, 4, 105, 5, false, 0, 0},
    {2, 25, 126, 5, true, 0, 0},
    {3, 54, 155, 6, true, 0, 0},
    {7, 10, 111, 7, false, 11, 112},
    {8, 30, 131, 7, false, 31, 132},
    {9, 66, 167, 7, false, 67, 168},
    {4, 72, 173, 5, false, 72, 173},
    {5, 83, 184, 5, false, 83, 184},
    {6, 94, 195, 5, false, 94, 195},
    {10, 76, 177, 7, false, 77, 178},
    {11, 87, 188, 7, false, 88, 189},
    {12, 98, 199, 7, false, 99, 200},
}};

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top48System(), d3);
}

std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players, bool placement) {
    return output::xlsxDrawRecords(t, part, drawOf(d3), players, placement);
}

// The headings run from the first round of a draw to its final and end with an empty one. A size
// other than 8 or 16 gets the longest list, starting with the second round.
QStringList heads(int size) {
    const QString finale = QStringLiteral("   Finale   ");
    switch (size) {
        case 8:
            return {QStringLiteral("1/2 Finale"), finale, QString()};
        case 16:
            return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
                    QStringLiteral("  Finale   "), QString()};
        default:
            return {QStringLiteral("  2.Runde  "), QStringLiteral("1/4 Finale"),
                    QStringLiteral("1/2 Finale"), QStringLiteral("  Finale   "), QString()};
    }
}

void half(platform::Sheet& s, const store::Table& t, const engine::PartitionRef& part,
          const store::Table* players, bool lower) {
    for (const MainDraw& m : kMain) {
        const engine::DrawDef& d = drawOf(m.d3);
        output::xlsxMainDraw(s, lower ? m.headerLower : m.headerUpper,
                             records(t, part, m.d3, players, false), heads(d.size));
    }
    for (const Placement& p : kPlaces) {
        output::xlsxPlaceLabel(s, lower ? p.labelRowLower : p.labelRowUpper, p.labelCol,
                               output::drawCaption(t, part, drawOf(p.d3)), p.centred);
        // The main draws were already written by the first loop; here they only get their place
        // label.
        if (p.drawRowUpper == 0) continue;
        const int z = lower ? p.drawRowLower : p.drawRowUpper;
        const auto recs = records(t, part, p.d3, players, true);
        // Any size other than 4 is laid out as a two-slot draw.
        if (drawOf(p.d3).size == 4)
            output::xlsxFourSlotDraw(s, recs, z);
        else
            output::xlsxTwoSlotDraw(s, recs, z);
    }
}

}  // namespace

bool top48Sheet(platform::Sheet& s, const store::Table& t, const store::Table* players,
                const QString& mhd, const QDate& today) {
    // An empty table returns false before the sheet is touched.
    if (t.recordCount() == 0) return false;
    // Only D selects the women's title; any other value gives the men's.
    const QString title =
        QStringLiteral("TOP 48   ") +
        (mhd == u"D" ? QStringLiteral("(weiblich)") : QStringLiteral("(männlich)"));
    output::xlsxDrawPage(s, title, today);

    for (const bool lower : {false, true}) {
        // The key joins sex and half, so D gives D/ob for the upper and D/un for the lower part.
        const auto part =
            engine::findPartition(
                t, engine::top48System(),
                (mhd + (lower ? QStringLiteral("/un") : QStringLiteral("/ob"))).toStdString())
                .ref;
        // A part that is not found leaves its half without draws; the other is still written and
        // the result stays true.
        if (part) half(s, t, *part, players, lower);
    }
    s.fitColumns(platform::CellRange{2, 1, 210, 26});
    // After the fitting, so that the headings do not widen column A.
    for (const auto& [row, k] : {std::pair{15, 2}, {36, 3}, {103, 4}, {116, 5}, {137, 6}})
        s.setText(row, 1, QStringLiteral("Die Gruppen %1.").arg(k));
    return true;
}

// Uses the same folder, prefix and mhd as excel_top48; keep the two in step.
QString top48ExcelPath(const store::WorkFolder& work, const QString& mhd) {
    return output::drawsWorkbookPath(work.dir(), QStringLiteral("Top48__"), mhd);
}

QString excel_top48(const store::WorkFolder& work, const store::Table& bracket,
                    const store::Table* players, const QString& mhd) {
    // The date is taken here and passed in, so that top48Sheet itself does not depend on the
    // clock.
    return output::saveDrawsWorkbook(
        work.dir(), QStringLiteral("Top48__"), mhd, [&](platform::Sheet& sheet) {
            return top48Sheet(sheet, bracket, players, mhd, QDate::currentDate());
        });
}

}  // namespace knockout::top48
