#pragma once

#include <QString>
#include <functional>

#include "platform/excel_workbook.h"
#include "store/dbf_table.h"

// The spreadsheet of a places list as every knock-out window exports it: the page with its
// header and footer, and blocks of places under a heading row.
namespace knockout {

// An empty sheet on a portrait page, header centred with the date at the right, the page count
// in the footer and the first row repeated on each page.
platform::Workbook placesWorkbookPage(const QString& header);

// The heading row at headRow ("Platz", "Name", "Verein", "Bezirk"; rows styleFrom to headRow in
// bold Arial 11), then each row of places that `take` lets through, with the line under the
// last one; the last row written.
int writePlacesBlock(platform::Sheet& s, int styleFrom, int headRow, const store::Table& places,
                     const std::function<bool(int row)>& take);

}  // namespace knockout
