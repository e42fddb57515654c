/*
 * Prepares the printed draws of one half of one sex in two steps. ko48PrintData finds the part in
 * the bracket table and fills the print arrays, with the values common to the pages and the
 * captions added by captionPlacements. ko48Documents then turns those pictures into documents with
 * the Top48 draw layout.
 */
#include "knockout/top48/top48_print.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"

namespace knockout::top48 {

namespace {

void captionPlacements(output::PrintArray& pt48, const QString& md1, const QString& md2) {
    const int offset = md2 == u"un" ? 24 : 0;
    // Row k stands for the places 2k - 1 and 2k, not for draw k: k = 2 asks for place 3 above and
    // for place 27 in the lower half.
    for (int k = 1; k <= 12; ++k) pt48.row(k)[4] = output::placeCaption(offset + 2 * k - 1);
    pt48.row(20)[4] =
        offset ? QStringLiteral("Plätze 25 bis 48") : QStringLiteral("Plätze 1 bis 24");
    pt48.row(21)[4] = md1 == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

}  // namespace

std::vector<PrintPicture> ko48PrintData(const store::Table& t, const store::Table* players,
                                        const QString& md1, const QString& md2) {
    // No rows and an unknown part both end in an empty list, so the partition is used only after
    // it was found.
    if (t.recordCount() == 0) return {};
    const engine::SystemLayout& L = engine::top48System();
    const auto part = engine::findPartition(t, L, (md1 + u'/' + md2).toStdString()).ref;
    if (!part) return {};
    // The main draws take 8 + 16 + 32 = 56 positions and the three four-player draws 12 more,
    // which makes the 68 used below.
    const QVariantMap common{{QStringLiteral("UESCHR0"), QStringLiteral("TOP 48")},
                             {QStringLiteral("MD1"), md1},
                             {QStringLiteral("MD2"), md2},
                             {QStringLiteral("MIT_ERGEBNIS"), true},
                             {QStringLiteral("MIT_UHR"), true},
                             {QStringLiteral("MIT_ANALYSE"), false}};
    // The main draws and the four-player draws hold positions 1-68 of the part; the two-player
    // draws of places 3/4, 7/8 and 11/12 start at 69, 71 and 73.
    const output::TopPrintDef def{32,
                                  68,
                                  69,
                                  {QStringLiteral("Top48_8-16er"), QStringLiteral("Top48_32er"),
                                   QStringLiteral("Top48_4_2er")}};
    return output::topPrintPictures(t, players, *part, def, common,
                                    [&](output::PrintArray& p) { captionPlacements(p, md1, md2); });
}

std::vector<platform::report::Document> ko48Documents(const std::vector<PrintPicture>& pictures) {
    return output::printDocuments(pictures, output::layouts::top48DrawLayout);
}

}  // namespace knockout::top48
