/*
 * Selects rows of a table and orders them by one or more text keys. Only lists of row numbers are
 * built and rearranged; the table stays as it is. Sorting computes the collation keys once per row
 * beforehand, so that comparisons need not read the table again.
 */
#include "participants/row_sort.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

#include "store/index_tag.h"

namespace participants {

SortKey fieldsKey(std::initializer_list<const char*> fields) {
    // An initializer_list does not own its array, so the pointers are copied for the lambda to
    // keep. The texts they point to must outlive the key, as string literals do.
    std::vector<const char*> names(fields);
    return {[names](const store::Table& t, int r) {
        QString key;
        for (const char* f : names) key += t.text(r, f);
        return key;
    }};
}

std::vector<int> sortRows(const store::Table& table, std::vector<int> rows,
                          const std::vector<SortKey>& keys) {
    const QCollator& coll = store::germanCollator();
    std::vector<std::vector<QCollatorSortKey>> sortKeys(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        sortKeys[k].reserve(rows.size());
        for (int r : rows) sortKeys[k].push_back(coll.sortKey(keys[k].key(table, r)));
    }
    // Positions are sorted instead of row numbers because sortKeys is indexed by position: rows
    // {7, 3} with the keys "b", "a" give idx {1, 0} and so the result {3, 7}.
    std::vector<std::size_t> idx(rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int c = sortKeys[k][a].compare(sortKeys[k][b]);
            if (c != 0) return c < 0;
        }
        return false;
    });
    std::vector<int> out;
    out.reserve(rows.size());
    for (std::size_t i : idx) out.push_back(rows[i]);
    return out;
}

std::vector<int> liveRows(const store::Table& table, const store::RowFilter& filter) {
    std::vector<int> rows;
    for (int r = 0; r < table.recordCount(); ++r) {
        if (table.isDeleted(r)) continue;
        if (filter && !filter(table, r)) continue;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace participants
