#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "knockout/output/draw_print_data.h"
#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

// The printed draws of one sex of variant A: the print arrays at48 (the draw R of eight), bt48
// and ct48 (the draws S and F of sixteen) and pt48 (the placement draws), as each of the three
// layouts "Top24a_8-16er", "Top24a_c16er" and "Top24a_4_2er" receives them.
namespace knockout::top24a {

struct PrintPicture {
    QString layout;
    output::PrintArray at48, bt48, ct48, pt48;
    QVariantMap values;  // the arrays' cells, the title, the settings and the draws' captions
};

// sex "H" or "D". Nothing when the bracket table holds no rows; the table is only read.
std::vector<PrintPicture> ko24aPrintData(const store::Table& bracket, const store::Table* players,
                                         const QString& sex);

// The layout of that name; nothing for another name.
std::optional<platform::report::Layout> top24aDrawLayout(const QString& name);

// The three pages to preview, one document per layout.
std::vector<platform::report::Document> ko24aDocuments(const std::vector<PrintPicture>& pictures);

}  // namespace knockout::top24a
