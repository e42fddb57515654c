#include "knockout/top24b/top24b_excel.h"

#include <array>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/place_caption.h"
#include "platform/spreadsheet_export.h"

namespace knockout::top24b {

namespace {

using output::XlsxRecord;

// The place captions in their cells and the placement blocks beside them.
struct Placement {
    int d3;
    int labelRow, labelCol;
    int drawRow;  // 0: the caption of a 16-slot draw
};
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

std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players, bool placement) {
    return output::xlsxDrawRecords(t, part, drawOf(d3), players, placement);
}

}  // namespace

bool top24bSheet(platform::Sheet& s, const store::Table& t, const store::Table* players,
                 const QString& sex, const QDate& today) {
    if (t.recordCount() == 0) return false;
    const QString title =
        QStringLiteral("TOP 24   Plätze 1-16  ") +
        (sex == u"D" ? QStringLiteral("(weiblich)") : QStringLiteral("(männlich)"));
    output::xlsxDrawPage(s, title, today);

    const auto part = engine::findPartition(t, engine::top24bSystem(), sex.toStdString()).ref;
    if (part) {
        const QStringList heads{QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
                                QStringLiteral("  Finale   "), QString()};
        output::xlsxMainDraw(s, 3, records(t, *part, 1, players, false), heads);
        output::xlsxMainDraw(s, 37, records(t, *part, 2, players, false), heads, false);
        for (const Placement& p : kPlaces) {
            // "Platz 1+2" stands right-aligned, "Platz 9+10" centred.
            output::xlsxPlaceLabel(s, p.labelRow, p.labelCol,
                                   output::drawCaption(t, *part, drawOf(p.d3)), p.d3 == 2);
            if (p.d3 == 1) s.style(p.labelRow, p.labelCol).align = platform::Align::Right;
            if (p.drawRow == 0) continue;
            const auto recs = records(t, *part, p.d3, players, true);
            if (drawOf(p.d3).size == 4)
                output::xlsxFourSlotDraw(s, recs, p.drawRow);
            else
                output::xlsxTwoSlotDraw(s, recs, p.drawRow);
        }
        s.setText(38, 2, QStringLiteral("Verlierer aus Hauptrunde"));
    }
    s.fitColumns(platform::CellRange{2, 1, 210, 26});
    return true;
}

QString top24bExcelPath(const store::WorkFolder& work, const QString& sex) {
    return output::drawsWorkbookPath(work.dir(), QStringLiteral("Top24__"), sex);
}

QString Excel_Top24_KO(const store::WorkFolder& work, const store::Table& bracket,
                       const store::Table* players, const QString& sex) {
    return output::saveDrawsWorkbook(
        work.dir(), QStringLiteral("Top24__"), sex, [&](platform::Sheet& sheet) {
            return top24bSheet(sheet, bracket, players, sex, QDate::currentDate());
        });
}

}  // namespace knockout::top24b
