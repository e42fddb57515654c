#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "store/dbf_table.h"

namespace federation {

// Read-only grid over chosen rows of a work table, one column per field; a rating list can hold
// tens of thousands of rows, so the grid reads the table instead of copying it into items.
class ChoiceGridModel : public QAbstractTableModel {
  public:
    struct Column {
        QString field;  // empty: a blank column
        QString header;
        QString tooltip;
    };

    ChoiceGridModel(const store::Table& table, std::vector<Column> columns, QObject* parent);

    void setRows(std::vector<int> rows);
    const std::vector<int>& rows() const { return rows_; }
    int tableRow(int gridRow) const { return rows_.at(static_cast<std::size_t>(gridRow)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tooltip of the first column's cells.
    void setMarkerTooltip(const QString& tooltip) { markerTooltip_ = tooltip; }

  private:
    const store::Table& table_;
    std::vector<Column> columns_;
    std::vector<int> rows_;
    QString markerTooltip_;
};

}  // namespace federation
