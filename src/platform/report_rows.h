#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Where a report's rows come from. Field names compare without regard to case, as in tables.
namespace platform::report {

class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    // Null when the row has no such field.
    virtual QVariant value(int row, const QString& field) const = 0;
};

// Rows held as maps of field name to value.
class MapRows : public RowSource {
  public:
    MapRows() = default;
    MapRows(std::initializer_list<QVariantMap> rows);
    explicit MapRows(const QList<QVariantMap>& rows);
    void append(const QVariantMap& row);

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QVariant value(int row, const QString& field) const override;

  private:
    QList<QVariantMap> rows_;  // keys in upper case
};

// A value as a report prints it: text without its trailing blanks, dates as day.month.year,
// whole numbers without decimals; null prints as nothing.
QString printable(const QVariant& value);

}  // namespace platform::report
