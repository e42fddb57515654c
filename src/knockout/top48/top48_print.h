#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

#include "knockout/output/top_print_pages.h"
#include "platform/report_document.h"
#include "store/dbf_table.h"

// The printed Top48 draws of one half of one sex: the print arrays at48 (8-slot draw), bt48
// (16-slot draw), ct48 (32-slot draw) and pt48 (placement draws), as each of the three layouts
// "Top48_8-16er", "Top48_32er" and "Top48_4_2er" receives them.
namespace knockout::top48 {

using output::PrintPicture;

// md1 "H" or "D", md2 "ob" or "un". Nothing when the bracket table holds no rows or not the
// part; the table is only read.
std::vector<PrintPicture> ko48PrintData(const store::Table& bracket, const store::Table* players,
                                        const QString& md1, const QString& md2);

// The three pages to preview, one document per layout.
std::vector<platform::report::Document> ko48Documents(const std::vector<PrintPicture>& pictures);

}  // namespace knockout::top48
