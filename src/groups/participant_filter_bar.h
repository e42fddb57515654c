#pragma once

#include <QWidget>
#include <vector>

#include "groups/participant_filter.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace groups {

// The filter, sort and search controls above the list of participants still to be placed.
// The group page owns the list; this bar keeps the state and says when the list is to be
// filled again or a row to be found.
class ParticipantFilterBar : public QWidget {
    Q_OBJECT
  public:
    explicit ParticipantFilterBar(QWidget* parent = nullptr);

    FilterKind kind() const { return kind_; }
    // The key rows are compared with while the filter is on; empty while it is off.
    QString activeKey() const;
    bool filterOn() const;
    ParticipantOrder order() const { return order_; }
    bool birthYearLayout() const { return birthYear_; }
    bool koNames() const;
    QString filter_combo1() const { return filterColumn(kind_); }
    const QString& filter_combo2() const { return key_; }

    // filter_combo1_erz: the value list of the kind with its counts; answers the column.
    QString buildValues(const QString& kindCaption, const store::Table& ttAlle,
                        const std::vector<WorkRow>& work);
    // Rebuilds the value list of the current kind, keeping the chosen value.
    void refreshValues(const store::Table& ttAlle, const std::vector<WorkRow>& work);
    // Entering from the hub: kind "Altersklasse", no value, switch off.
    void enter(const store::Table& ttAlle, const std::vector<WorkRow>& work);
    // Leaving the page: everything off, nothing applied.
    void reset();
    // Greys the caption of "KO-Daten ?" when the names carry no running number.
    void setKoCaptionGrey(bool grey);

  signals:
    void filterChanged();  // fill the list again
    // A new kind: the owner rebuilds the value list (refreshValues).
    void valuesRequested();
    // The work list is to be built anew (the birth-year layout or back).
    void rebuildRequested();
    void proposalAllowed(bool allowed);
    void findName(const QString& typed);
    void findNumber(const QString& digits);
    // A search box got the focus: the list goes back to name order.
    void nameOrderRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void kindChosen();
    void valueChosen();
    void applySwitch();
    void sortBy(ParticipantOrder order);

    FilterKind kind_ = FilterKind::None;
    QString key_;
    ParticipantOrder order_ = ParticipantOrder::Name;
    bool birthYear_ = false;
    bool filling_ = false;
    QComboBox* kindBox_ = nullptr;
    QComboBox* valueBox_ = nullptr;
    QPushButton* switch_ = nullptr;
    QLabel* lamp_ = nullptr;
    QFrame* lampLine_ = nullptr;
    QFrame* state_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* number_ = nullptr;
    QCheckBox* ko_ = nullptr;
    QLineEdit* dummy_ = nullptr;
};

}  // namespace groups
