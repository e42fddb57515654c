#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace store {

class Table;

// The collation of every text key and every sort: German, as the operators expect.
const QCollator& germanCollator();

// A named sort order over a table, computed in memory from a key function. Keys compare under
// German collation. A unique tag holds only the first row (in record order) of each key; a
// filtered tag holds only the rows the filter accepts.
struct TagDef {
    QString name;
    std::function<QString(const Table&, int row)> key;
    bool unique = false;
    bool descending = false;
    std::function<bool(const Table&, int row)> filter;
};

// The rows of a tag in tag order, with their keys.
struct Order {
    std::vector<int> rows;
    std::vector<QString> keys;

    // Position in the order of the first row whose key begins with value (prefix seek), or whose
    // key equals value padded with blanks to the key's width (exact seek).
    std::optional<std::size_t> seek(const QString& value, bool exact = false) const;
    bool descending = false;
};

Order buildOrder(const Table& table, const TagDef& tag);

}  // namespace store
