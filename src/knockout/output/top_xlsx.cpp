/*
 * Lays out a TOP system's draws on a spreadsheet page and saves the workbook. Rows of a draw are
 * first turned into records, which the shared drawing functions then place on the sheet. The fill
 * function given to saveTopWorkbook does the page setup and the draws, and its result decides
 * whether a file is written at all.
 */
#include "knockout/output/top_xlsx.h"

#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/place_caption.h"
#include "platform/spreadsheet_export.h"

namespace knockout::output {
namespace {

// One record per table row of the draw, in the order drawTableRows gives; the players have the
// club form in main and placement draws alike.
std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& part,
                                const engine::DrawDef& d, const store::Table* players,
                                bool placement) {
    std::vector<XlsxRecord> out;
    for (int row : drawTableRows(part, d))
        out.push_back(xlsxRecord(t, row, players, PlayerForm::Club, placement));
    return out;
}

QString sexWord(bool women) {
    return women ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

}  // namespace

void topSheetPage(platform::Sheet& s, const QString& system, bool women, const QDate& today,
                  int lastRow) {
    const QString title = system + QStringLiteral("   (") + sexWord(women) + u')';
    platform::PageSetup& page = s.page();
    page.orientation = platform::Orientation::Landscape;
    // In a spreadsheet header &C starts the centred part and &R the right one, so the title stands
    // in the middle and the date at the right edge.
    page.header = QStringLiteral("&C") + platform::headerLiteral(title) + QStringLiteral("&R") +
                  platform::headerLiteral(platform::germanDate(today));
    page.footer = QLatin1String(platform::kPageOfPagesFooter);
    page.printGridlines = false;
    page.centerHorizontally = true;
    // First and last repeated row are both 1, so the top row is printed again on every page.
    page.repeatFirstRow = 1;
    page.repeatLastRow = 1;
    // Columns 1 to 26 are A to Z; cells below lastRow keep their font size, so it must cover the
    // lowest draw.
    s.setFontSize(platform::CellRange{1, 1, lastRow, 26}, 9);
}

// Size 8 gives three heads, 16 gives four and any other size five, which fits the five rounds of a
// draw of 32. The last head is left empty.
QStringList topRoundHeads(int size) {
    switch (size) {
        case 8:
            return {QStringLiteral("1/2 Finale"), QStringLiteral("   Finale   "), QString()};
        case 16:
            return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
                    QStringLiteral("  Finale   "), QString()};
        default:
            return {QStringLiteral("  2.Runde  "), QStringLiteral("1/4 Finale"),
                    QStringLiteral("1/2 Finale"), QStringLiteral("  Finale   "), QString()};
    }
}

void topMainDraw(platform::Sheet& s, int headerRow, const store::Table& t,
                 const engine::PartitionRef& part, const engine::DrawDef& d,
                 const store::Table* players) {
    xlsxMainDraw(s, headerRow, records(t, part, d, players, false), topRoundHeads(d.size));
}

void topPlacement(platform::Sheet& s, const store::Table& t, const engine::PartitionRef& part,
                  const engine::DrawDef& d, const store::Table* players, int labelRow, int labelCol,
                  bool centred, int drawRow) {
    xlsxPlaceLabel(s, labelRow, labelCol, drawCaption(t, part, d), centred);
    // Row 0 means the caption alone is wanted; it has been written by now.
    if (drawRow == 0) return;
    const auto recs = records(t, part, d, players, true);
    // Every size other than 4 is drawn as a two-player draw.
    if (d.size == 4)
        xlsxFourSlotDraw(s, recs, drawRow);
    else
        xlsxTwoSlotDraw(s, recs, drawRow);
}

QString topExcelPath(const store::WorkFolder& work, const QString& stem, bool women) {
    return platform::freshExportPath(work.dir(), stem + sexWord(women) + QStringLiteral(".xlsx"));
}

QString saveTopWorkbook(const QString& path, const std::function<bool(platform::Sheet&)>& fill) {
    platform::Workbook book;
    // When fill returns false nothing is saved. The empty path returned then is the same as after
    // a failed save, so callers cannot tell the two apart.
    if (!fill(book.sheet())) return {};
    return platform::saveAndOpen(book, path) ? path : QString();
}

}  // namespace knockout::output
