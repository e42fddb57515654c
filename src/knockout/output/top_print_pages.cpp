/*
 * Builds the three printed pages of a partition from four print arrays that are filled step by
 * step. Each page is a copy of the arrays as they stand at that moment, so the order of filling
 * and copying decides what a page shows. The draw captions enter the common values before the
 * first copy and thus reach all pages. Rendering is a separate step that turns the finished
 * pictures into documents.
 */
#include "knockout/output/top_print_pages.h"

#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "platform/report_engine.h"

namespace knockout::output {
namespace {

// Table rows of the partition whose `D_3` lies in [from, to], in record order.
std::vector<int> drawRows(const store::Table& t, const engine::PartitionRef& part, int from,
                          int to) {
    std::vector<int> rows;
    for (int r = 1; r <= part.layout->partitionRows; ++r) {
        const int row = part.tableRow(r);
        const int d3 = int(t.intOr0(row, "D_3"));
        // An empty D_3 counts as 0 and so stays outside the ranges used here, which begin at 1 or
        // higher.
        if (d3 >= from && d3 <= to) rows.push_back(row);
    }
    return rows;
}

PrintPicture picture(const QString& layout, const PrintArray& a, const PrintArray& b,
                     const PrintArray& c, const PrintArray& p, const QVariantMap& common) {
    PrintPicture pic{layout, a, b, c, p, common};
    // The cells are added to this picture's own copy of the common values, so one page's cells do
    // not reach the next.
    for (const PrintArray* arr : {&a, &b, &c, &p}) addPrintValues(pic.values, *arr);
    return pic;
}

}  // namespace

std::vector<PrintPicture> topPrintPictures(const store::Table& t, const store::Table* players,
                                           const engine::PartitionRef& part, const TopPrintDef& def,
                                           QVariantMap common,
                                           const std::function<void(PrintArray&)>& placements) {
    PrintArray at48 = printArray(QStringLiteral("at48"), 8, true);
    PrintArray bt48 = printArray(QStringLiteral("bt48"), 16, true);
    PrintArray ct48 = printArray(QStringLiteral("ct48"), def.thirdDrawSize, true);
    PrintArray pt48 = printArray(QStringLiteral("pt48"), 24, false);
    placements(pt48);
    for (const engine::DrawDef& d : part.layout->draws)
        common.insert(layouts::drawCaptionName(d.d3), drawCaption(t, part, d));

    // The players of the main draws and the four-player draws carry club and district, those
    // of the two-player draws their name only.
    const auto form = [part, last = def.lastClubRow](int row) {
        return row - (part.first - 1) + 1 <= last ? PlayerForm::Club : PlayerForm::Plain;
    };
    const auto twoSlotDraws = [&] {
        // For k = 0, 1, 2 the pt48 rows 13, 15 and 17 take the pairs at partition rows
        // firstPairRow, firstPairRow + 2 and firstPairRow + 4.
        for (int k = 0; k < 3; ++k)
            fillPairRows(pt48, 13 + 2 * k, t, part.tableRow(def.firstPairRow + 2 * k), players);
    };
    std::vector<PrintPicture> out;
    PrintArray* arrays[] = {&at48, &bt48, &ct48};
    for (int d = 1; d <= 3; ++d) {
        fillPrintRows(*arrays[d - 1], t, drawRows(t, part, d, d), players, form);
        // The first main draw has no page of its own; it only fills at48, which the later pages
        // carry along.
        if (d == 1) continue;
        twoSlotDraws();
        // For d = 2 this is layouts[0], with ct48 not yet filled from the draw; for d = 3 it is
        // layouts[1], with all three main draws.
        out.push_back(picture(def.layouts[std::size_t(d - 2)], at48, bt48, ct48, pt48, common));
    }
    // Draws 4 to 12 come in only after the two main pages have been copied, so their rows appear
    // on the last page alone.
    fillPrintRows(pt48, t, drawRows(t, part, 4, 12), players, form);
    out.push_back(picture(def.layouts[2], at48, bt48, ct48, pt48, common));
    return out;
}

std::vector<platform::report::Document> printDocuments(
    const std::vector<PrintPicture>& pictures,
    const std::function<std::optional<platform::report::Layout>(const QString&)>& layoutOf) {
    std::vector<platform::report::Document> docs;
    for (const PrintPicture& p : pictures) {
        const auto layout = layoutOf(p.layout);
        // A picture without a layout is left out, so positions in the result can differ from those
        // in pictures.
        if (layout) docs.push_back(platform::report::render(*layout, p.values));
    }
    return docs;
}

}  // namespace knockout::output
