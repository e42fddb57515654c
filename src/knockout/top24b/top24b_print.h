#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

#include "knockout/output/draw_print_data.h"
#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

// The printed draws of one sex of Top24 variant B: the print arrays at48 (main draw), bt48
// (consolation draw) and pt48 (placement draws and matches), shown by the layouts
// "Top24_16_4_P1-8" and "Top24_16_4_P9-16" one after the other.
namespace knockout::top24b {

struct Top24bPrint {
    output::PrintArray at48, bt48, pt48;
    QVariantMap values;  // the arrays' cells, the headline and the draws' captions
};

// sex "H" or "D". Nothing when the bracket table holds no rows or not that sex; the tables are
// only read.
std::optional<Top24bPrint> ko24PrintData(const store::Table& bracket, const store::Table* players,
                                         const QString& sex);

// The two pages to preview, in order.
std::vector<platform::report::Document> ko24Documents(const Top24bPrint& print);

}  // namespace knockout::top24b
