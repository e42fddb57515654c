/*
 * Presents an open store table as an editable grid and saves it after each accepted edit. Grid
 * column 0 is the deletion mark and grid column c shows layout field fields_[c - 1], so code that
 * touches a field goes through that offset. setData checks the role and kind of cell, write turns
 * typed text into a field value, and save stores the table. A StoreError on the way comes out as
 * writeFailed and a false result. The table is held by reference and must outlive the model.
 */
#include "shell/raw_table_model.h"

#include "platform/storable_text.h"
#include "store/store_error.h"

namespace shell {
namespace {

using store::FieldType;

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kDateTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

bool isNumber(FieldType t) {
    return t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Integer ||
           t == FieldType::Double || t == FieldType::Currency;
}

bool isMemo(FieldType t) {
    return t == FieldType::Memo || t == FieldType::Blob;
}

}  // namespace

// Skipping the null-flags field makes grid columns and layout indexes drift apart: if layout field
// 2 of four is the null-flags field, fields_ is {0, 1, 3} and grid column 3 shows layout field 3.
RawTableModel::RawTableModel(store::Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    for (int f = 0; f < table_.fieldCount(); ++f) {
        if (table_.layout()[f].type != FieldType::NullFlags) fields_.push_back(f);
    }
}

// The model is flat, so a valid parent has no rows; the same holds for columns.
int RawTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.recordCount();
}

int RawTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size()) + 1;
}

// Valid only from column 1 on; column 0 has no field and would index before the start of fields_.
const store::FieldDef& RawTableModel::fieldAt(int column) const {
    return table_.layout()[fields_[column - 1]];
}

QVariant RawTableModel::display(int row, int column) const {
    const int f = fields_[column - 1];
    const FieldType type = fieldAt(column).type;
    // A memo's content is not shown, only whether there is one: "memo" for empty, "Memo" for
    // filled.
    if (isMemo(type)) {
        return table_.blob(row, f).isEmpty() ? QStringLiteral("memo") : QStringLiteral("Memo");
    }
    switch (type) {
        case FieldType::Date:
            return table_.date(row, f).toString(kDateFormat);
        case FieldType::DateTime:
            return table_.dateTime(row, f).toString(kDateTimeFormat);
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Currency: {
            // A field without a number gives an empty cell rather than 0; otherwise 3.5 with two
            // decimals shows as "3.50".
            const auto n = table_.number(row, f);
            return n ? QString::number(*n, 'f', fieldAt(column).decimals) : QString();
        }
        case FieldType::Numeric:
        case FieldType::Float:
            return table_.text(row, f).trimmed();
        default:
            return table_.trimmed(row, f);
    }
}

QVariant RawTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole) return table_.isDeleted(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (fieldAt(index.column()).type == FieldType::Logical) {
        if (role == Qt::CheckStateRole) {
            return table_.isTrue(row, fields_[index.column() - 1]) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }
    // The cell editor starts from the same text the grid shows, so dates and times come back to
    // write in the formats it parses.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return display(row, index.column());
    return {};
}

bool RawTableModel::write(int row, int column, const QVariant& value) {
    const int f = fields_[column - 1];
    const store::FieldDef& def = fieldAt(column);
    const QString text = value.toString();
    // Character fields are handled before the trimming and the empty test, so leading blanks
    // survive and an emptied cell is stored as empty text instead of going through setBlank.
    if (def.type == FieldType::Character) {
        if (const auto refusal = platform::unstorableText({text})) {
            emit writeFailed(refusal->text);
            return false;
        }
        table_.setText(row, f, text);
        return true;
    }
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        table_.setBlank(row, f);
        return true;
    }
    if (isNumber(def.type)) {
        bool ok = false;
        const double n = QString(t).replace(u',', u'.').toDouble(&ok);
        if (ok) table_.setNumber(row, f, n);
        return ok;
    }
    if (def.type == FieldType::Date) {
        const QDate d = QDate::fromString(t, kDateFormat);
        if (d.isValid()) table_.setDate(row, f, d);
        return d.isValid();
    }
    if (def.type == FieldType::DateTime) {
        QDateTime dt = QDateTime::fromString(t, kDateTimeFormat);
        // Seconds may be left out when typing; they are then zero.
        if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy HH:mm"));
        if (dt.isValid()) table_.setDateTime(row, f, dt);
        return dt.isValid();
    }
    return false;
}

bool RawTableModel::save() {
    try {
        table_.save();
        return true;
    } catch (const store::StoreError& e) {
        emit writeFailed(e.message());
        return false;
    }
}

bool RawTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const int row = index.row();
    try {
        // Check cells accept only CheckStateRole and text cells only EditRole; memo fields are
        // refused outright.
        if (index.column() == 0) {
            if (role != Qt::CheckStateRole) return false;
            table_.setDeleted(row, value.toInt() == Qt::Checked);
        } else if (fieldAt(index.column()).type == FieldType::Logical) {
            if (role != Qt::CheckStateRole) return false;
            table_.setLogical(row, fields_[index.column() - 1], value.toInt() == Qt::Checked);
        } else {
            if (role != Qt::EditRole || isMemo(fieldAt(index.column()).type)) return false;
            if (!write(row, index.column(), value)) return false;
        }
    } catch (const store::StoreError& e) {
        // A number wider than its field, for instance.
        emit writeFailed(e.message());
        return false;
    }
    const bool saved = save();
    // Sent whether or not the save succeeded, since the table in memory has changed either way.
    emit dataChanged(index, index);
    return saved;
}

Qt::ItemFlags RawTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 || fieldAt(index.column()).type == FieldType::Logical) {
        return base | Qt::ItemIsUserCheckable;
    }
    if (isMemo(fieldAt(index.column()).type)) return base;
    return base | Qt::ItemIsEditable;
}

QVariant RawTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section == 0 ? QString() : fieldAt(section).name;
}

// The reset makes attached views drop their old indexes and ask for the row count again.
void RawTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace shell
