/*
 * Prepares the printed draws of one sex and renders them. Four print arrays are filled step by
 * step from the bracket table, and a picture of all four is taken whenever a page is complete, so
 * the order of filling and taking decides what a page shows. The pictures also carry the title,
 * settings and captions as named values. Rendering is a separate step that looks up each picture's
 * layout by name and needs only the picture's values.
 */
#include "knockout/top24a/top24a_print.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "platform/report_engine.h"

namespace knockout::top24a {

namespace {

using output::PlayerForm;
using output::PrintArray;

// Table rows of the sex whose `D_3` lies in [from, to], in record order.
std::vector<int> drawRows(const store::Table& t, const engine::PartitionRef& part, int from,
                          int to) {
    // r counts from 1 within the sex, and tableRow turns it into the row of the whole table. The
    // callers' ranges begin at 1 or higher, so a row whose D_3 reads as 0 is left out.
    std::vector<int> rows;
    for (int r = 1; r <= part.layout->partitionRows; ++r) {
        const int row = part.tableRow(r);
        const int d3 = int(t.intOr0(row, "D_3"));
        if (d3 >= from && d3 <= to) rows.push_back(row);
    }
    return rows;
}

// The players of the main draws and the four-player draws (in-sex rows 1-52) carry club and
// district, those of the two-player draws their name only.
std::function<PlayerForm(int)> formOf(const engine::PartitionRef& part) {
    // The partition is captured by value because the returned function is used after this call has
    // ended.
    return [part](int row) {
        return row - (part.first - 1) + 1 <= 52 ? PlayerForm::Club : PlayerForm::Plain;
    };
}

// Row k + 1 of the array takes the k-th caption in its fifth cell: row 5 gets places 13 and up,
// row 7 places 9 and up. The list order must match what the layouts read. Row 20 is blanked and
// row 21 carries the sex word.
void captionPlacements(PrintArray& pt48, const QString& sex) {
    constexpr int kPlaces[] = {1, 3, 5, 7, 13, 15, 9, 11, 17, 19, 21, 23};
    for (int k = 0; k < 12; ++k) pt48.row(k + 1)[4] = output::placeCaption(kPlaces[k]);
    pt48.row(20)[4] = QString();
    pt48.row(21)[4] = sex == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

// Besides the arrays themselves, their cells are added to the named values, which are what
// rendering reads. Cells filled after this call do not reach this picture's values.
PrintPicture picture(const QString& layout, const PrintArray& a, const PrintArray& b,
                     const PrintArray& c, const PrintArray& p, const QVariantMap& common) {
    PrintPicture pic{layout, a, b, c, p, common};
    for (const PrintArray* arr : {&a, &b, &c, &p}) output::addPrintValues(pic.values, *arr);
    return pic;
}

}  // namespace

std::vector<PrintPicture> ko24aPrintData(const store::Table& t, const store::Table* players,
                                         const QString& sex) {
    if (t.recordCount() == 0) return {};
    const engine::SystemLayout& L = engine::top24aSystem();
    const auto part = engine::findPartition(t, L, sex.toStdString()).ref;
    // A table with rows but none for this sex gives no pictures, just as an empty table does.
    if (!part) return {};

    PrintArray at48 = output::printArray(QStringLiteral("at48"), 8, true);
    PrintArray bt48 = output::printArray(QStringLiteral("bt48"), 16, true);
    PrintArray ct48 = output::printArray(QStringLiteral("ct48"), 16, true);
    PrintArray pt48 = output::printArray(QStringLiteral("pt48"), 24, false);
    captionPlacements(pt48, sex);

    QVariantMap common{{QStringLiteral("UESCHR0"), QStringLiteral("TOP 24")},
                       {QStringLiteral("MD1"), sex},
                       {QStringLiteral("MIT_ERGEBNIS"), true},
                       {QStringLiteral("MIT_UHR"), true},
                       {QStringLiteral("MIT_ANALYSE"), false}};
    // The captions beside the draws are read from the rows that decide the places.
    for (const engine::DrawDef& d : L.draws)
        common.insert(output::layouts::drawCaptionName(d.d3), output::drawCaption(t, *part, d));

    const auto form = formOf(*part);
    // Array row and in-sex row differ by 40: 53 goes to 13, 55 to 15 and 57 to 17.
    const auto twoSlotDraws = [&] {
        // The two-player draws of places 3/4, 7/8 and 11/12 at in-sex rows 53, 55 and 57.
        for (int k = 0; k < 3; ++k)
            output::fillPairRows(pt48, 13 + 2 * k, t, part->tableRow(53 + 2 * k), players);
    };
    std::vector<PrintPicture> out;
    PrintArray* arrays[] = {&at48, &bt48, &ct48};
    const QString layouts[] = {QString(), QStringLiteral("Top24a_8-16er"),
                               QStringLiteral("Top24a_c16er")};
    // Draw 1 is only filled, since it shares its page with draw 2; the empty first layout name is
    // therefore not used. The first picture holds draws 1 and 2 while ct48 is still unfilled, the
    // second is taken once draw 3 is in.
    for (int d = 1; d <= 3; ++d) {
        output::fillPrintRows(*arrays[d - 1], t, drawRows(t, *part, d, d), players, form);
        if (d == 1) continue;
        twoSlotDraws();
        out.push_back(picture(layouts[d - 1], at48, bt48, ct48, pt48, common));
    }
    // The last page needs all placement draws, 4 to 12, so pt48 is filled again over the wider
    // range after the two earlier pictures are taken.
    output::fillPrintRows(pt48, t, drawRows(t, *part, 4, 12), players, form);
    out.push_back(picture(QStringLiteral("Top24a_4_2er"), at48, bt48, ct48, pt48, common));
    return out;
}

// A picture whose layout name is unknown is skipped, so the result can be shorter than the input
// and positions need not match.
std::vector<platform::report::Document> ko24aDocuments(const std::vector<PrintPicture>& pictures) {
    std::vector<platform::report::Document> docs;
    for (const PrintPicture& p : pictures) {
        const auto layout = top24aDrawLayout(p.layout);
        if (layout) docs.push_back(platform::report::render(*layout, p.values));
    }
    return docs;
}

}  // namespace knockout::top24a
