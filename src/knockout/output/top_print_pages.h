#pragma once

#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/partition.h"
#include "knockout/output/draw_print_data.h"
#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

// The printed draws of a TOP system's partition: the print arrays at48 (the first main draw, of
// eight), bt48 (of sixteen), ct48 (the third main draw) and pt48 (the placement draws), and the
// three pages that receive them: the second and third main draw, each with the first one and
// the two-player draws of places 3/4, 7/8 and 11/12, and the placement draws.
namespace knockout::output {

struct PrintPicture {
    QString layout;
    PrintArray at48, bt48, ct48, pt48;
    QVariantMap values;  // the arrays' cells, the title, the settings and the draws' captions
};

struct TopPrintDef {
    int thirdDrawSize = 16;          // rows of ct48
    int lastClubRow = 0;             // players up to this partition row carry club and district
    int firstPairRow = 0;            // partition row of the two-player draw of places 3/4
    std::array<QString, 3> layouts;  // the pages, in print order
};

// common: the title and settings every page takes; the draws' captions, read from the rows
// that decide the places, are added. placements: writes the captions of pt48.
std::vector<PrintPicture> topPrintPictures(const store::Table& bracket, const store::Table* players,
                                           const engine::PartitionRef& part, const TopPrintDef& def,
                                           QVariantMap common,
                                           const std::function<void(PrintArray&)>& placements);

// The pages to preview, one document per picture whose layout is known.
std::vector<platform::report::Document> printDocuments(
    const std::vector<PrintPicture>& pictures,
    const std::function<std::optional<platform::report::Layout>(const QString&)>& layoutOf);

}  // namespace knockout::output
