#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <array>
#include <vector>

#include "participants/participant_list.h"
#include "participants/participant_search.h"

namespace participants {

// The rows of the participant list for in_Grid1: the shown rows of the list, nine columns, the
// deletion mark in the row header.
class ParticipantGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kTableRowRole = Qt::UserRole + 1;

    ParticipantGridModel(ParticipantList& list, QObject* parent);

    // Reads the shown rows of the list again.
    void refresh();
    const std::vector<int>& shownRows() const { return rows_; }
    int positionOf(int tableRow) const;  // -1 when not shown

    // Header backgrounds; an invalid colour leaves the header as the style draws it.
    void setHeaderColour(int column, const QColor& colour);
    QColor headerColour(int column) const { return headerColours_[column]; }
    // Name, club, district and age class light red while the filter is on.
    void setFilterTint(bool on);
    bool filterTint() const { return tint_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString fieldOf(int column);

  private:
    ParticipantList& list_;
    std::vector<int> rows_;
    std::array<QColor, kColumnCount> headerColours_;
    bool tint_ = false;
};

// in_Grid1: read-only, fixed rows and headers, vertical scroll bar only; the current row stays
// highlighted without the focus.
class ParticipantGrid : public QTableView {
    Q_OBJECT
  public:
    explicit ParticipantGrid(QWidget* parent);

  signals:
    // The operator moved into the list (click, Tab); not when the window is merely activated
    // again, for example after a message box.
    void entered();
    void heightChanged(int height);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace participants
