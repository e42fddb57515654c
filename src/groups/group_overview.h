#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/dbf_table.h"

// The rows of the group overview side window, kept in its buffer table Gru_Anzeige: one row per
// group with name, club and rating of its players in start-number order (at most 20), the
// overflow mark and the group's prefix. Besides the table it keeps what the window shows: the
// prefix filter, the current and the highlighted row and the lines shown per group.
namespace groups {

inline constexpr int kOverviewSlots = 20;
inline constexpr int kOverviewLinesAtOpening = 4;
inline constexpr const char* kOverflowMark = "q";

// The group code without its last character: "J15A" gives "J15", a one-character code "".
QString groupPrefix(const QString& code);

class GroupOverview {
  public:
    explicit GroupOverview(store::Table& gruAnzeige) : table_(gruAnzeige) {}

    const store::Table& table() const { return table_; }

    // gru_anzeige_erstellen: empties the table and builds one row per group of tt_alle, in the
    // order of the codes.
    void gru_anzeige_erstellen(const store::Table& ttAlle);

    // After a player was put into a group: writes slot k (1-20) of the group's row, appending a
    // row for a group it does not hold yet. A filter lifted to find the row is put back.
    void Spi_nach_Gruppe(const QString& code, int k, const QString& name, const QString& club,
                         const QString& rating);
    // After the player at position k was removed: empties slot k and moves the filled slots after
    // it up by one. Nothing happens for a group without a row.
    void Spi_entf_Gruppe(const QString& code, int k);
    // Finds (or appends) the group's row and highlights it. True when the prefix filter had to
    // be lifted to find it: with wantsResult the filter then stays off and the prefix is
    // forgotten, so that the group stays in view; without, the filter is put back.
    bool Gruppe_markieren(const QString& code, bool wantsResult);
    // After the group's start numbers or members changed: highlights its row as
    // Gruppe_markieren(code, true) does and fills its slots afresh from tt_alle.
    void Gruppe_erneuern(const QString& code, const store::Table& ttAlle);

    // Lines shown per group, 3 to 20; every row's overflow mark follows.
    int linesPerGroup() const { return lines_; }
    void setLinesPerGroup(int lines);

    // Filter_gruppe: the prefix chosen, "" when none. Choosing an empty prefix switches the
    // filter off.
    const QString& filter() const { return filter_; }
    void setFilter(const QString& prefix);
    // "AUS": all rows in view again; the current row stays.
    void filterAus();
    // Ar_Filter: the distinct prefixes of all rows, in ascending order.
    QStringList prefixes() const;

    // Rows in view under the filter, in table order.
    std::vector<int> rowsInView() const;
    int currentRow() const { return current_; }
    void setCurrentRow(int row) { current_ = row; }
    // dyn_Recno: the highlighted row, -1 until a group has been highlighted.
    int highlightedRow() const { return highlighted_; }
    void highlight(int row) { highlighted_ = row; }

    QString code(int row) const { return table_.text(row, "gruppe"); }
    QString name(int row, int k) const;
    QString club(int row, int k) const;
    QString rating(int row, int k) const;
    bool overflow(int row) const;
    // Players in the row's slots.
    int filled(int row) const;
    // The row of a group (code compared exactly), or -1.
    int rowOf(const QString& code) const;

  private:
    bool inView(int row) const;
    // The row search: current row, rows in view, all rows after lifting the filter, and a new
    // row when append is set. lifted tells whether the filter was lifted.
    int find(const QString& code, bool append, bool& lifted);
    void restoreFilter();
    void setSlot(int row, int k, const QString& name, const QString& club, const QString& rating);
    void markOverflow(int row);
    void fill(int row, const store::Table& ttAlle);

    store::Table& table_;
    int lines_ = kOverviewLinesAtOpening;
    QString filter_;
    bool filterOn_ = false;
    int current_ = -1;
    int highlighted_ = -1;
};

}  // namespace groups
