/*
 * Both functions scan the participant table, skip deleted rows and sort with the German collator;
 * they keep no state, so a call sees the table as it is then.
 */
#include "groups/group_members.h"

#include <QSet>
#include <algorithm>

#include "store/compare.h"
#include "store/index_tag.h"

namespace groups {

std::vector<int> groupMembers(const store::Table& ttAlle, const QString& code) {
    std::vector<int> rows;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (ttAlle.isDeleted(r)) continue;
        if (store::exactEquals(ttAlle.text(r, "gruppe"), code)) rows.push_back(r);
    }
    const QCollator& coll = store::germanCollator();
    // The start numbers are compared as text, which gives the number order as long as they have
    // two digits.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return coll.compare(ttAlle.text(a, "lfdnr"), ttAlle.text(b, "lfdnr")) < 0;
    });
    return rows;
}

QStringList groupCodes(const store::Table& ttAlle) {
    QStringList codes;
    QSet<QString> seen;
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (ttAlle.isDeleted(r)) continue;
        const QString code = ttAlle.text(r, "gruppe");
        // The set finds repeats, while the list holds the codes to be sorted.
        if (code.trimmed().isEmpty() || seen.contains(code)) continue;
        seen.insert(code);
        codes << code;
    }
    const QCollator& coll = store::germanCollator();
    std::stable_sort(codes.begin(), codes.end(),
                     [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    return codes;
}

}  // namespace groups
