/*
 * Keeps the row order, the filter and the current row over the participant table and moves through
 * them. Rows are taken in tag order or table order, then thinned by the filter; first, last and
 * skip choose the current row from what remains. The shown rows are worked out anew on each call.
 */
#include "participants/participant_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "shell/table_defs.h"

namespace participants {

void addParticipantTags(store::Table& ttAlle) {
    tables::addTtAlleTags(ttAlle);
    // The key drops the first four characters of the name, so "ABCDefg" sorts as "EFG"; a name of
    // four characters or fewer gets an empty key.
    ttAlle.addTag(store::TagDef{
        QString::fromLatin1(kTeilNameTag),
        [](const store::Table& t, int r) { return t.text(r, "name").mid(4).toUpper(); },
        false,
        false,
        {}});
}

std::vector<int> ParticipantList::orderRows() const {
    const store::Table& t = table();
    if (!order_.isEmpty()) return t.order(order_).rows;
    std::vector<int> all(t.recordCount());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

std::vector<int> ParticipantList::rows() const {
    std::vector<int> out = orderRows();
    if (filter_) {
        const store::Table& t = table();
        std::erase_if(out, [&](int r) { return !filter_(t, r); });
    }
    return out;
}

std::optional<int> ParticipantList::current() const {
    // A row number past the end, for instance after the table became shorter, counts as no current
    // row; current_ itself stays as it is.
    if (current_ && (*current_ < 0 || *current_ >= table().recordCount())) return std::nullopt;
    return current_;
}

void ParticipantList::first() {
    const std::vector<int> shown = rows();
    current_ = shown.empty() ? std::nullopt : std::optional<int>(shown.front());
}

void ParticipantList::last() {
    const std::vector<int> shown = rows();
    current_ = shown.empty() ? std::nullopt : std::optional<int>(shown.back());
}

void ParticipantList::skip(int n) {
    const std::vector<int> ordered = orderRows();
    std::vector<int> shown;  // positions in ordered of the rows the filter lets through
    const store::Table& t = table();
    for (int i = 0; i < static_cast<int>(ordered.size()); ++i) {
        if (!filter_ || filter_(t, ordered[i])) shown.push_back(i);
    }
    if (shown.empty()) {
        current_.reset();
        return;
    }
    const int count = static_cast<int>(shown.size());
    // Where the current row stands among the shown ones; a row the filter hides stands between
    // its shown neighbours, the end of the list after the last.
    double pos = count;
    if (const auto cur = current()) {
        const auto at = std::find(ordered.begin(), ordered.end(), *cur);
        const int orderPos = static_cast<int>(at - ordered.begin());
        const auto lb = std::lower_bound(shown.begin(), shown.end(), orderPos);
        const int idx = static_cast<int>(lb - shown.begin());
        // With shown positions 1, 3, 5 and the current row hidden at 2, pos is 0.5: one step on
        // gives index 1 (position 3), one back index 0 (position 1).
        pos = (lb != shown.end() && *lb == orderPos) ? idx : idx - 0.5;
    }
    int target;
    if (n >= 0) {
        target = static_cast<int>(std::floor(pos)) + n;
        if (pos != std::floor(pos)) target = static_cast<int>(std::ceil(pos)) + n - 1;
    } else {
        target = static_cast<int>(std::ceil(pos)) + n;
    }
    target = std::clamp(target, 0, count - 1);
    current_ = ordered[shown[target]];
}

int pageSize(int listHeight) {
    // A height of 335 gives 300 / 18 = 16 rows; below 53 the result is raised to 1.
    const int n = (listHeight - 35) >= 0 ? (listHeight - 35) / 18 : 0;
    return std::max(1, n);
}

}  // namespace participants
