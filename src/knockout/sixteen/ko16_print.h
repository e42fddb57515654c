#pragma once

#include <QChar>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "knockout/output/draw_print_data.h"
#include "platform/report_document.h"
#include "store/dbf_table.h"

// The printed draw of one sixteen-player draw: the print arrays at48 (the 16-slot bracket), bt48
// (the losers' bracket) and pt48 (the placement draws, with the labels in column 4) and the
// title, as the two pages "Top24_16_4_P1-8" and "Top24_16_4_P9-16" receive them.
namespace knockout::sixteen {

struct Ko16PrintData {
    output::PrintArray at48, bt48, pt48;
    QString ueschr0;
    QVariantMap values;  // the arrays' cells, the title and the captions of the parts
};

// The heading with 4 blanks in front when shorter than 10 characters, 3 when shorter than 13.
QString ko16PrintTitle(const QString& heading);

// Nothing when the bracket table has no rows or not the discipline's draw; the table is only
// read. players: the draw's players of the discipline as a player list; may be null.
std::optional<Ko16PrintData> ko16PrintData(const store::Table& bracket, const store::Table* players,
                                           int d0, QChar d1, const QString& heading);

// The two pages to preview, one after the other.
std::vector<platform::report::Document> ko16Documents(const Ko16PrintData& data);

}  // namespace knockout::sixteen
