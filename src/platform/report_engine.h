#pragma once

#include <QVariantMap>

#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "platform/report_rows.h"

// The report engine: lays the bands of a layout out over the rows, page by page, and returns
// the pages as drawn items. Bands never split: one that does not fit goes to the next page,
// a group header together with what follows it up to the first detail row.
namespace platform::report {

// values: named values for the whole report (headings, arrays flattened to names), looked up
// without regard to case.
Document render(const Layout& layout, const RowSource& rows, const QVariantMap& values = {});
// A layout without rows: one page with the page bands, the title and the summary.
Document render(const Layout& layout, const QVariantMap& values = {});

}  // namespace platform::report
