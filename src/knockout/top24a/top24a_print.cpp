#include "knockout/top24a/top24a_print.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/place_caption.h"

namespace knockout::top24a {

namespace {

void captionPlacements(output::PrintArray& pt48, const QString& sex) {
    constexpr int kPlaces[] = {1, 3, 5, 7, 13, 15, 9, 11, 17, 19, 21, 23};
    for (int k = 0; k < 12; ++k) pt48.row(k + 1)[4] = output::placeCaption(kPlaces[k]);
    pt48.row(20)[4] = QString();
    pt48.row(21)[4] = sex == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

}  // namespace

std::vector<PrintPicture> ko24aPrintData(const store::Table& t, const store::Table* players,
                                         const QString& sex) {
    if (t.recordCount() == 0) return {};
    const auto part = engine::findPartition(t, engine::top24aSystem(), sex.toStdString()).ref;
    if (!part) return {};
    const QVariantMap common{{QStringLiteral("UESCHR0"), QStringLiteral("TOP 24")},
                             {QStringLiteral("MD1"), sex},
                             {QStringLiteral("MIT_ERGEBNIS"), true},
                             {QStringLiteral("MIT_UHR"), true},
                             {QStringLiteral("MIT_ANALYSE"), false}};
    // The main draws and the four-player draws hold in-sex rows 1-52; the two-player draws of
    // places 3/4, 7/8 and 11/12 start at 53, 55 and 57.
    const output::TopPrintDef def{16,
                                  52,
                                  53,
                                  {QStringLiteral("Top24a_8-16er"), QStringLiteral("Top24a_c16er"),
                                   QStringLiteral("Top24a_4_2er")}};
    return output::topPrintPictures(t, players, *part, def, common,
                                    [&](output::PrintArray& p) { captionPlacements(p, sex); });
}

std::vector<platform::report::Document> ko24aDocuments(const std::vector<PrintPicture>& pictures) {
    return output::printDocuments(pictures, top24aDrawLayout);
}

}  // namespace knockout::top24a
