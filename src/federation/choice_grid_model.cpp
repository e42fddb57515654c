/*
 * Feeds a table view straight from a store::Table: setRows() supplies the record numbers to show,
 * and data() turns a grid row into a record and reads its field on demand. The model keeps only a
 * reference, so the table must outlive its use, and after the chosen records or their order change
 * setRows() has to be called again.
 */
#include "federation/choice_grid_model.h"

namespace federation {

ChoiceGridModel::ChoiceGridModel(const store::Table& table, std::vector<Column> columns,
                                 QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)) {}

void ChoiceGridModel::setRows(std::vector<int> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ChoiceGridModel::rowCount(const QModelIndex& parent) const {
    // The grid is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChoiceGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ChoiceGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Column& c = columns_.at(static_cast<std::size_t>(index.column()));
    if (role == Qt::DisplayRole) {
        // A column without a field stays blank instead of asking the table for an unnamed field.
        if (c.field.isEmpty()) return QString();
        return table_.trimmed(tableRow(index.row()), c.field);
    }
    if (role == Qt::ToolTipRole && index.column() == 0 && !markerTooltip_.isEmpty())
        return markerTooltip_;
    if (role == Qt::TextAlignmentRole && index.column() == 0) return Qt::AlignCenter;
    return {};
}

QVariant ChoiceGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& c = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return c.header;
    if (role == Qt::ToolTipRole && !c.tooltip.isEmpty()) return c.tooltip;
    return {};
}

}  // namespace federation
