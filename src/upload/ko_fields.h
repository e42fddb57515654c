#pragma once

#include <QFile>
#include <QString>

#include "store/dbf_table.h"
#include "store/layout_text.h"

// The knock-out program's tables differ between its versions: a field a table lacks reads
// blank, as the bridge reads them.
namespace upload::ko_fields {

inline QString text(const store::Table& t, int row, const QString& field) {
    return t.hasField(field) ? t.trimmed(row, field) : QString();
}
inline int number(const store::Table& t, int row, const QString& field) {
    return t.hasField(field) ? static_cast<int>(t.intOr0(row, field)) : 0;
}
inline bool isTrue(const store::Table& t, int row, const QString& field) {
    return t.hasField(field) && t.isTrue(row, field);
}

// The draw file; a program that has drawn nothing yet may not have written one.
inline store::Table draws(const QString& path) {
    if (QFile::exists(path)) return store::Table::load(path);
    return store::Table(path, store::parseLayout(QStringLiteral("Disz C 3\n")));
}

}  // namespace upload::ko_fields
