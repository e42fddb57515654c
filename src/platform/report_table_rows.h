#pragma once

#include <vector>

#include "platform/report_rows.h"
#include "store/dbf_table.h"

namespace platform::report {

// The rows of an open table as a report reads them, in the order given (row numbers of the
// table). Values come typed: text with its trailing blanks, numbers, dates and logicals, and
// null where the field is blank or missing, so that printable() shows them as the lists expect.
// The table must outlive the rows.
class TableRows : public RowSource {
  public:
    // Every row in record order.
    explicit TableRows(const store::Table& table);
    TableRows(const store::Table& table, std::vector<int> rows);

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QVariant value(int row, const QString& field) const override;
    // The table's row behind a report row.
    int tableRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

  private:
    const store::Table& table_;
    std::vector<int> rows_;
};

}  // namespace platform::report
