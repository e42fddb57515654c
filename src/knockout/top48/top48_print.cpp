#include "knockout/top48/top48_print.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "platform/report_engine.h"

namespace knockout::top48 {

namespace {

using output::PlayerForm;
using output::PrintArray;

// Table rows of the part whose `D_3` lies in [from, to], in record order.
std::vector<int> drawRows(const store::Table& t, const engine::PartitionRef& part, int from,
                          int to) {
    std::vector<int> rows;
    for (int r = 1; r <= part.layout->partitionRows; ++r) {
        const int row = part.tableRow(r);
        const int d3 = int(t.intOr0(row, "D_3"));
        if (d3 >= from && d3 <= to) rows.push_back(row);
    }
    return rows;
}

// The players of the main draws and the 4-slot placement draws (positions 1-68 of the part)
// carry club and district, those of the 2-slot draws their name only.
std::function<PlayerForm(int)> formOf(const engine::PartitionRef& part) {
    return [part](int row) {
        return row - (part.first - 1) + 1 <= 68 ? PlayerForm::Club : PlayerForm::Plain;
    };
}

void captionPlacements(PrintArray& pt48, const QString& md1, const QString& md2) {
    const int offset = md2 == u"un" ? 24 : 0;
    for (int k = 1; k <= 12; ++k) pt48.row(k)[4] = output::placeCaption(offset + 2 * k - 1);
    pt48.row(20)[4] =
        offset ? QStringLiteral("Plätze 25 bis 48") : QStringLiteral("Plätze 1 bis 24");
    pt48.row(21)[4] = md1 == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

PrintPicture picture(const QString& layout, const PrintArray& a, const PrintArray& b,
                     const PrintArray& c, const PrintArray& p, const QVariantMap& common) {
    PrintPicture pic{layout, a, b, c, p, common};
    for (const PrintArray* arr : {&a, &b, &c, &p}) output::addPrintValues(pic.values, *arr);
    return pic;
}

}  // namespace

std::vector<PrintPicture> ko48PrintData(const store::Table& t, const store::Table* players,
                                        const QString& md1, const QString& md2) {
    if (t.recordCount() == 0) return {};
    const engine::SystemLayout& L = engine::top48System();
    const auto part = engine::findPartition(t, L, (md1 + u'/' + md2).toStdString()).ref;
    if (!part) return {};

    PrintArray at48 = output::printArray(QStringLiteral("at48"), 8, true);
    PrintArray bt48 = output::printArray(QStringLiteral("bt48"), 16, true);
    PrintArray ct48 = output::printArray(QStringLiteral("ct48"), 32, true);
    PrintArray pt48 = output::printArray(QStringLiteral("pt48"), 24, false);
    captionPlacements(pt48, md1, md2);

    QVariantMap common{{QStringLiteral("UESCHR0"), QStringLiteral("TOP 48")},
                       {QStringLiteral("MD1"), md1},
                       {QStringLiteral("MD2"), md2},
                       {QStringLiteral("MIT_ERGEBNIS"), true},
                       {QStringLiteral("MIT_UHR"), true},
                       {QStringLiteral("MIT_ANALYSE"), false}};
    for (const engine::DrawDef& d : L.draws)
        common.insert(output::layouts::drawCaptionName(d.d3), output::drawCaption(t, *part, d));

    const auto form = formOf(*part);
    const auto twoSlotDraws = [&] {
        // The 2-slot draws of places 3/4, 7/8 and 11/12 at positions 69, 71 and 73.
        for (int k = 0; k < 3; ++k)
            output::fillPairRows(pt48, 13 + 2 * k, t, part->tableRow(69 + 2 * k), players);
    };
    std::vector<PrintPicture> out;
    PrintArray* arrays[] = {&at48, &bt48, &ct48};
    const QString layouts[] = {QString(), QStringLiteral("Top48_8-16er"),
                               QStringLiteral("Top48_32er")};
    for (int d = 1; d <= 3; ++d) {
        output::fillPrintRows(*arrays[d - 1], t, drawRows(t, *part, d, d), players, form);
        if (d == 1) continue;
        twoSlotDraws();
        out.push_back(picture(layouts[d - 1], at48, bt48, ct48, pt48, common));
    }
    output::fillPrintRows(pt48, t, drawRows(t, *part, 4, 12), players, form);
    out.push_back(picture(QStringLiteral("Top48_4_2er"), at48, bt48, ct48, pt48, common));
    return out;
}

std::vector<platform::report::Document> ko48Documents(const std::vector<PrintPicture>& pictures) {
    std::vector<platform::report::Document> docs;
    for (const PrintPicture& p : pictures) {
        const auto layout = output::layouts::top48DrawLayout(p.layout);
        if (layout) docs.push_back(platform::report::render(*layout, p.values));
    }
    return docs;
}

}  // namespace knockout::top48
