#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "store/dbf_table.h"

// A table as the raw editor's grid shows it: the deletion mark first, then every field, each
// cell editable in place. Every change is written to the table file at once.
namespace shell {

class RawTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    RawTableModel(store::Table& table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // After rows were added, inserted or removed.
    void refresh();

  signals:
    // A change that could not be written (the value does not fit, the file cannot be saved); the
    // editor tells the operator.
    void writeFailed(const QString& message);

  private:
    const store::FieldDef& fieldAt(int column) const;
    QVariant display(int row, int column) const;
    bool write(int row, int column, const QVariant& value);
    bool save();

    store::Table& table_;
    std::vector<int> fields_;  // the fields shown; the system's null-flags field is not
};

}  // namespace shell
