/*
 * Keeps report rows in memory as maps and turns single values into printed text. Both constructors
 * go through append(), which stores a row with upper-case keys, and value() upper-cases the field
 * it is asked for, so the two meet whatever the case.
 */
#include "platform/report_rows.h"

#include <QDate>
#include <QDateTime>

namespace platform::report {

namespace {
// Keys that differ only in case collapse into one, and the last in map order wins: of "NAME" and
// "Name" the value of "Name" stays.
QVariantMap upperKeys(const QVariantMap& row) {
    QVariantMap out;
    for (auto it = row.cbegin(); it != row.cend(); ++it) out.insert(it.key().toUpper(), it.value());
    return out;
}
}  // namespace

MapRows::MapRows(std::initializer_list<QVariantMap> rows) {
    for (const auto& r : rows) append(r);
}

MapRows::MapRows(const QList<QVariantMap>& rows) {
    for (const auto& r : rows) append(r);
}

void MapRows::append(const QVariantMap& row) {
    rows_.append(upperKeys(row));
}

QVariant MapRows::value(int row, const QString& field) const {
    if (row < 0 || row >= rows_.size()) return {};
    return rows_[row].value(field.toUpper());
}

QString printable(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QString: {
            QString s = value.toString();
            qsizetype n = s.size();
            while (n > 0 && s[n - 1] == u' ') --n;
            s.truncate(n);
            return s;
        }
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        case QMetaType::Double:
        case QMetaType::Float:
            // Format 'g' drops trailing zeros, so 12.0 gives "12" and 2.50 gives "2.5"; from 1e15
            // on it switches to an exponent.
            return QString::number(value.toDouble(), 'g', 15);
        default:
            return value.toString();
    }
}

}  // namespace platform::report
