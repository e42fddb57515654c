#pragma once

#include <QFrame>
#include <vector>

#include "followup/top/source_choice.h"
#include "knockout/common/group_rows.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace knockout {

// Every list offers the rows (aWahl) with code, system and mark, none chosen; no rows: the one
// entry ".F.".
void fillGroupLists(const std::vector<QComboBox*>& lists,
                    const std::vector<followup::WahlRow>& rows);

// The group panel `Cont1_m`: per letter A-H a list of the built groups, a mark that the chosen
// group has all its results, and a button that lists its places. It only shows and reports the
// operator's choices; the window seeds.
class GroupPanel : public QFrame {
    Q_OBJECT
  public:
    explicit GroupPanel(QWidget* parent = nullptr);
    // A panel of the first `lists` letters under its own title.
    GroupPanel(QWidget* parent, int lists, const QString& title);

    // The rows every list offers (aWahl); none: the one entry ".F.".
    void setGroups(const std::vector<followup::WahlRow>& rows) { rows_.setGroups(rows); }
    // The list of letter k (1 = A .. 8 = H).
    QComboBox* list(int k) const { return rows_.list(k); }
    QString value(int k) const { return rows_.value(k); }
    void setValue(int k, const QString& code) { rows_.setValue(k, code); }
    void setComplete(int k, bool complete) { rows_.setComplete(k, complete); }
    void showPlacesButton(int k, bool shown) { rows_.showPlacesButton(k, shown); }
    // The sex change: lists emptied, marks unticked, place buttons hidden, lists coloured.
    void reset(bool women) { rows_.reset(women); }
    // The clear of the draws: lists emptied only.
    void emptyLists() { rows_.emptyLists(); }

  signals:
    void chosen(int k);
    void placesRequested(int k);

  private:
    GroupRows rows_;
};

}  // namespace knockout
