#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/dbf_table.h"
#include "store/session.h"

namespace participants {

inline constexpr const char* kTtAlleAlias = "tt_alle";
// The in-memory order by the name from its fifth character on: names taken over from the
// knock-out program begin with a three-character running number and "-".
inline constexpr const char* kTeilNameTag = "Teil_name";

// Adds the twelve tags of tt_alle and the name-without-number order to an open tt_alle.
void addParticipantTags(store::Table& ttAlle);

// The participant list as the entry screen walks it: tt_alle of a set of open tables in one
// order (a tag, or entry order), optionally filtered, with one current row or none (the end of
// the list, after a search that found nothing). Marked rows stay in the list until packed.
class ParticipantList {
  public:
    explicit ParticipantList(store::Session& session) : session_(session) {}

    store::Table& table() const { return session_.get(QLatin1String(kTtAlleAlias)); }
    store::Session& session() const { return session_; }
    bool isOpen() const { return session_.isOpen(QLatin1String(kTtAlleAlias)); }

    // An empty tag: entry order. The current row stays.
    void setOrder(const QString& tag) { order_ = tag; }
    const QString& orderTag() const { return order_; }

    void setFilter(store::RowFilter filter) { filter_ = std::move(filter); }
    void clearFilter() { filter_ = {}; }
    bool isFiltered() const { return static_cast<bool>(filter_); }
    const store::RowFilter& filter() const { return filter_; }
    bool passes(int row) const { return !filter_ || filter_(table(), row); }

    // Every row in the current order, filter aside.
    std::vector<int> orderRows() const;
    // The rows the list shows: in order and let through by the filter.
    std::vector<int> rows() const;
    int count() const { return static_cast<int>(rows().size()); }

    std::optional<int> current() const;
    void setCurrent(std::optional<int> row) { current_ = row; }
    bool atEnd() const { return !current(); }

    void first();
    void last();
    void next() { skip(1); }
    void previous() { skip(-1); }
    // Moves n shown rows on (back for negative n) and stops at the first or last. From the end of
    // the list, moving back starts after the last row; moving on goes to the last.
    void skip(int n);

  private:
    store::Session& session_;
    QString order_;
    store::RowFilter filter_;
    std::optional<int> current_;
};

// Rows per page of a list of the given height in pixels: the whole part of (height - 35) / 18,
// and at least one.
int pageSize(int listHeight);

}  // namespace participants
