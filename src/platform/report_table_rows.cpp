/*
 * Reads the fields of an open table through a list of its row numbers, so that a report can see a
 * selection or another order without records being copied. value() turns the report row into a
 * table row, looks up the field's definition and picks the table's getter by field type. An unset
 * optional or an invalid date leaves as a null variant.
 */
#include "platform/report_table_rows.h"

#include <numeric>

namespace platform::report {

// The record count is taken once, here: three records give 0, 1, 2, and records added to the table
// later are not seen.
TableRows::TableRows(const store::Table& table) : table_(table), rows_(table.recordCount()) {
    std::iota(rows_.begin(), rows_.end(), 0);
}

TableRows::TableRows(const store::Table& table, std::vector<int> rows)
    : table_(table), rows_(std::move(rows)) {}

QVariant TableRows::value(int row, const QString& field) const {
    if (row < 0 || row >= rowCount()) return {};
    // A negative index means no such field, and has to be caught before it is used on the layout.
    const int f = table_.fieldIndex(field);
    if (f < 0) return {};
    const int r = tableRow(row);
    const store::FieldDef& def = table_.layout()[static_cast<std::size_t>(f)];
    switch (def.type) {
        case store::FieldType::Character:
            return table_.text(r, f);
        case store::FieldType::Numeric:
        case store::FieldType::Float:
        case store::FieldType::Integer:
        case store::FieldType::Double:
        case store::FieldType::Currency: {
            const std::optional<double> n = table_.number(r, f);
            if (!n) return {};
            // Numeric, Float and Integer fields without decimals leave as 64-bit integers, which
            // print in full where a large double would get an exponent. Double and Currency stay
            // doubles whatever decimals they declare.
            if (def.decimals == 0 && def.type != store::FieldType::Double &&
                def.type != store::FieldType::Currency) {
                return QVariant::fromValue(static_cast<qlonglong>(*table_.integer(r, f)));
            }
            return *n;
        }
        case store::FieldType::Date: {
            const QDate d = table_.date(r, f);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case store::FieldType::DateTime: {
            const QDateTime d = table_.dateTime(r, f);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case store::FieldType::Logical: {
            const std::optional<bool> b = table_.logical(r, f);
            return b ? QVariant(*b) : QVariant();
        }
        case store::FieldType::Blob:
        case store::FieldType::Memo:
            return table_.blob(r, f);
        case store::FieldType::NullFlags:
            return {};
    }
    return {};
}

}  // namespace platform::report
