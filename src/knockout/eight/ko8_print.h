#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "knockout/output/draw_print_data.h"
#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

// The printed draws of one eight-player discipline, both halves on one page: the print arrays
// at48 (rows 1-8 the main draw of eight, 9-16 the consolation one), bt48 (numbered, otherwise
// empty) and pt48 (the placement rows of each half, rows 1-8 and 9-16, with the place labels in
// column 4) and the title, as the layout "Hpt8_Tro8_P1-8" receives them.
namespace knockout::eight {

struct Ko8PrintData {
    output::PrintArray at48, bt48, pt48;
    QString ueschr0;
    QVariantMap values;  // the arrays' cells, the title and the captions of the parts
};

// Nothing for discipline 0, an empty bracket table or a discipline it does not hold; the table is
// only read. players: the discipline's players as a player list; may be null.
std::optional<Ko8PrintData> ko8PrintData(const store::Table& bracket, const store::Table* players,
                                         int d0, const QString& caption);

// The page layout and the page to preview.
platform::report::Layout hpt8_Tro8_P1_8();
platform::report::Document ko8Document(const Ko8PrintData& data);

}  // namespace knockout::eight
