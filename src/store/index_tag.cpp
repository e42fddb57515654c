/*
 * Computes a table's sort orders in memory and looks values up in them. buildOrder() picks the
 * rows, makes their keys and sorts both together; Order::seek() then halves its way through the
 * sorted keys. Both go through germanCollator(), because a search under another collation than the
 * sort's could miss rows that are there.
 */
#include "store/index_tag.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

#include "store/dbf_table.h"

namespace store {

const QCollator& germanCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

Order buildOrder(const Table& table, const TagDef& tag) {
    const int n = table.recordCount();
    std::vector<int> rows;
    std::vector<QString> keys;
    rows.reserve(n);
    keys.reserve(n);
    QSet<QString> seen;
    for (int r = 0; r < n; ++r) {
        // The filter runs before the check for repeats, so a rejected row does not use up its key
        // for a later one.
        if (tag.filter && !tag.filter(table, r)) continue;
        QString k = tag.key(table, r);
        if (tag.unique) {
            // This compares the exact text, so keys that merely collate as equal both stay in a
            // unique tag.
            if (seen.contains(k)) continue;
            seen.insert(k);
        }
        rows.push_back(r);
        keys.push_back(std::move(k));
    }

    const QCollator& coll = germanCollator();
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(keys.size());
    for (const auto& k : keys) sortKeys.push_back(coll.sortKey(k));

    // Positions are sorted instead of the rows, so one result arranges rows and keys alike: keys
    // b, a, c give 1, 0, 2.
    std::vector<std::size_t> idx(rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    // Stable, so that equal keys keep record order (ascending) as dBase orders do.
    std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        const int c = sortKeys[a].compare(sortKeys[b]);
        return tag.descending ? c > 0 : c < 0;
    });

    Order order;
    order.descending = tag.descending;
    order.rows.reserve(idx.size());
    order.keys.reserve(idx.size());
    for (std::size_t i : idx) {
        order.rows.push_back(rows[i]);
        order.keys.push_back(std::move(keys[i]));
    }
    return order;
}

std::optional<std::size_t> Order::seek(const QString& value, bool exact) const {
    const QCollator& coll = germanCollator();
    auto cmp = [&](const QString& key) {
        // A prefix seek for "Mei" cuts "Meier" to "Mei" before comparing; an exact seek for "AB"
        // among keys four wide compares "AB" plus two blanks.
        const QString head = exact ? key : key.left(value.size());
        const QString probe = exact ? value.leftJustified(key.size(), u' ') : value;
        const int c = coll.compare(head, probe);
        return descending ? -c : c;
    };
    std::size_t lo = 0, hi = keys.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (cmp(keys[mid]) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Collation may call strings equal that differ in their bytes; seek wants the same text.
    for (std::size_t i = lo; i < keys.size() && cmp(keys[i]) == 0; ++i) {
        const QString& key = keys[i];
        if (exact ? key == value.leftJustified(key.size(), u' ') : key.startsWith(value)) return i;
    }
    return std::nullopt;
}

}  // namespace store
