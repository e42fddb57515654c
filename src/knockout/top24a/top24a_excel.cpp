#include "knockout/top24a/top24a_excel.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/top_xlsx.h"

namespace knockout::top24a {

namespace {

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

}  // namespace

bool top24aSheet(platform::Sheet& s, const store::Table& t, const store::Table* players,
                 const QString& sex, const QDate& today) {
    if (t.recordCount() == 0) return false;
    const auto part = engine::findPartition(t, engine::top24aSystem(), sex.toStdString()).ref;
    if (!part) return false;
    output::topSheetPage(s, QStringLiteral("TOP 24"), sex == u"D", today, 104);
    for (const auto& [d3, header] : kMain)
        output::topMainDraw(s, header, t, *part, drawOf(d3), players);
    // Each caption is read from the deciding row, so that it names the places that row gives.
    for (const Placement& p : kPlaces)
        output::topPlacement(s, t, *part, drawOf(p.d3), players, p.labelRow, p.labelCol, p.centred,
                             p.drawRow);
    s.fitColumns(platform::CellRange{2, 1, 104, 26});
    return true;
}

QString top24aExcelPath(const store::WorkFolder& work, const QString& sex) {
    return output::topExcelPath(work, QStringLiteral("Top24a__"), sex == u"D");
}

QString excel_top24a(const store::WorkFolder& work, const store::Table& bracket,
                     const store::Table* players, const QString& sex) {
    return output::saveTopWorkbook(top24aExcelPath(work, sex), [&](platform::Sheet& s) {
        return top24aSheet(s, bracket, players, sex, QDate::currentDate());
    });
}

}  // namespace knockout::top24a
