/*
 * Keeps one table row per group with numbered player slots, plus the view state over these rows.
 * gru_anzeige_erstellen() builds the table from the participants; later changes look up their row
 * with find() and rewrite its slots, and the overflow mark is set again afterwards. find() may
 * switch the prefix filter off while filter_ keeps the prefix, and its callers decide whether
 * restoreFilter() puts it back. current_ and highlighted_ are record numbers of the table, not
 * positions in the filtered view.
 */
#include "groups/group_overview.h"

#include <QSet>
#include <algorithm>

#include "groups/group_members.h"
#include "store/compare.h"
#include "store/index_tag.h"

namespace groups {
namespace {

// The stem "name" with k = 3 gives the field "_name3".
QString slotField(const char* stem, int k) {
    return QStringLiteral("_%1%2").arg(QLatin1String(stem)).arg(k);
}

}  // namespace

// Trimming comes first, otherwise a padded code such as "A1  " would lose a blank instead of its
// last character.
QString groupPrefix(const QString& code) {
    const QString t = code.trimmed();
    return t.left(std::max<qsizetype>(0, t.size() - 1));
}

QString GroupOverview::name(int row, int k) const {
    return table_.text(row, slotField("name", k));
}
QString GroupOverview::club(int row, int k) const {
    return table_.text(row, slotField("verein", k));
}
QString GroupOverview::rating(int row, int k) const {
    return table_.text(row, slotField("ttr", k));
}

bool GroupOverview::overflow(int row) const {
    return table_.trimmed(row, "overflow") == QLatin1String(kOverflowMark);
}

// Counts up to the first empty name, so it relies on the slots being filled without gaps.
int GroupOverview::filled(int row) const {
    int k = 0;
    while (k < kOverviewSlots && !name(row, k + 1).trimmed().isEmpty()) ++k;
    return k;
}

// Looks at the whole table regardless of the filter and leaves the current row alone, unlike
// find().
int GroupOverview::rowOf(const QString& code) const {
    for (int r = 0; r < table_.recordCount(); ++r) {
        if (!table_.isDeleted(r) && store::exactEquals(table_.text(r, "gruppe"), code)) return r;
    }
    return -1;
}

void GroupOverview::setSlot(int row, int k, const QString& name, const QString& club,
                            const QString& rating) {
    table_.setText(row, slotField("name", k), name);
    table_.setText(row, slotField("verein", k), club);
    table_.setText(row, slotField("ttr", k), rating);
}

// The mark stands exactly when the position after the last line shown holds a player.
void GroupOverview::markOverflow(int row) {
    // At four lines slot 5 decides. At the full twenty there is no next slot, and the first
    // condition keeps a field number 21 from being read.
    const bool more = lines_ < kOverviewSlots && !name(row, lines_ + 1).trimmed().isEmpty();
    table_.setText(row, "overflow", more ? QLatin1String(kOverflowMark) : QString());
}

// The row must already carry its group code, as the members are looked up by it. Slots past the
// last member are blanked so that players who left disappear; members past the twentieth are not
// shown.
void GroupOverview::fill(int row, const store::Table& ttAlle) {
    const std::vector<int> members = groupMembers(ttAlle, code(row));
    for (int k = 1; k <= kOverviewSlots; ++k) {
        if (k <= static_cast<int>(members.size())) {
            const int m = members[k - 1];
            setSlot(row, k, ttAlle.text(m, "name"), ttAlle.text(m, "verein"),
                    ttAlle.text(m, "ttr"));
        } else {
            setSlot(row, k, {}, {}, {});
        }
    }
    markOverflow(row);
}

void GroupOverview::gru_anzeige_erstellen(const store::Table& ttAlle) {
    table_.zap();
    for (const QString& code : groupCodes(ttAlle)) {
        const int row = table_.appendBlank();
        table_.setText(row, "gruppe", code);
        table_.setText(row, "gru_filter", groupPrefix(code));
        fill(row, ttAlle);
    }
    // Rebuilding gives the rows new record numbers, so the old current and highlighted rows no
    // longer mean anything.
    current_ = table_.recordCount() > 0 ? 0 : -1;
    highlighted_ = -1;
}

// The start of the code is compared, not the field gru_filter: the filter "J1" shows "J1A" and
// also "J15A".
bool GroupOverview::inView(int row) const {
    if (table_.isDeleted(row)) return false;
    if (!filterOn_ || filter_.isEmpty()) return true;
    return table_.text(row, "gruppe").left(filter_.size()) == filter_;
}

std::vector<int> GroupOverview::rowsInView() const {
    std::vector<int> rows;
    for (int r = 0; r < table_.recordCount(); ++r) {
        if (inView(r)) rows.push_back(r);
    }
    return rows;
}

// The filter is lifted just when the row is not found in view, and it stays off on return even if
// the search fails. The row found or appended becomes the current one.
int GroupOverview::find(const QString& code, bool append, bool& lifted) {
    lifted = false;
    auto matches = [&](int r) {
        return !table_.isDeleted(r) && store::exactEquals(table_.text(r, "gruppe"), code);
    };
    // setCurrentRow() takes any number, so the range is checked before the table is read.
    if (current_ >= 0 && current_ < table_.recordCount() && inView(current_) && matches(current_))
        return current_;
    for (int r : rowsInView()) {
        if (matches(r)) return current_ = r;
    }
    if (filterOn_ && !filter_.isEmpty()) {
        filterOn_ = false;
        lifted = true;
        for (int r = 0; r < table_.recordCount(); ++r) {
            if (matches(r)) return current_ = r;
        }
    }
    if (!append) return -1;
    const int row = table_.appendBlank();
    table_.setText(row, "gruppe", code);
    table_.setText(row, "gru_filter", groupPrefix(code));
    return current_ = row;
}

// The row found with the filter off may be out of view now, so the current row goes to the first
// one in view, or to -1.
void GroupOverview::restoreFilter() {
    filterOn_ = !filter_.isEmpty();
    const std::vector<int> rows = rowsInView();
    current_ = rows.empty() ? -1 : rows.front();
}

void GroupOverview::Spi_nach_Gruppe(const QString& code, int k, const QString& name,
                                    const QString& club, const QString& rating) {
    bool lifted = false;
    const int row = find(code, true, lifted);
    // A position outside the slots is not stored, but the group still has its row by now.
    if (k >= 1 && k <= kOverviewSlots) setSlot(row, k, name, club, rating);
    markOverflow(row);
    if (lifted) restoreFilter();
}

void GroupOverview::Spi_entf_Gruppe(const QString& code, int k) {
    bool lifted = false;
    const int row = find(code, false, lifted);
    if (row >= 0 && k >= 1 && k <= kOverviewSlots) {
        // Finds the end of the filled run after k. With five players and k = 2, slots 3 to 5 move
        // to 2 to 4 and slot 5 is emptied. If k is the last player, nothing moves and the slot is
        // just emptied.
        int last = k;
        while (last < kOverviewSlots && !name(row, last + 1).trimmed().isEmpty()) ++last;
        for (int i = k; i < last; ++i)
            setSlot(row, i, name(row, i + 1), club(row, i + 1), rating(row, i + 1));
        setSlot(row, last, {}, {}, {});
        markOverflow(row);
    }
    if (lifted) restoreFilter();
}

bool GroupOverview::Gruppe_markieren(const QString& code, bool wantsResult) {
    bool lifted = false;
    const int row = find(code, true, lifted);
    highlighted_ = row;
    if (lifted) {
        // find() has already switched the filter off; clearing the prefix as well makes that
        // lasting and leaves the found row current.
        if (wantsResult)
            filter_.clear();
        else
            restoreFilter();
    }
    return lifted;
}

void GroupOverview::Gruppe_erneuern(const QString& code, const store::Table& ttAlle) {
    // This call appends a missing row, so highlighted_ is a valid row for fill().
    Gruppe_markieren(code, true);
    fill(highlighted_, ttAlle);
}

void GroupOverview::setLinesPerGroup(int lines) {
    lines_ = std::clamp(lines, 3, kOverviewSlots);
    // The mark depends on the number of lines, so the rows have to be marked anew when it changes.
    for (int r = 0; r < table_.recordCount(); ++r) markOverflow(r);
}

void GroupOverview::setFilter(const QString& prefix) {
    filter_ = prefix.trimmed();
    filterOn_ = !filter_.isEmpty();
    const std::vector<int> rows = rowsInView();
    current_ = rows.empty() ? -1 : rows.front();
}

void GroupOverview::filterAus() {
    filter_.clear();
    filterOn_ = false;
}

// Rows hidden by the filter count too, so that the user can change straight from one prefix to
// another.
QStringList GroupOverview::prefixes() const {
    QStringList out;
    QSet<QString> seen;
    for (int r = 0; r < table_.recordCount(); ++r) {
        if (table_.isDeleted(r)) continue;
        const QString p = table_.trimmed(r, "gru_filter");
        if (seen.contains(p)) continue;
        seen.insert(p);
        out << p;
    }
    const QCollator& coll = store::germanCollator();
    std::stable_sort(out.begin(), out.end(),
                     [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    return out;
}

}  // namespace groups
