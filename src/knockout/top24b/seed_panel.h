#pragma once

#include <QFrame>
#include <array>
#include <vector>

#include "followup/top/source_choice.h"
#include "knockout/common/group_rows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace knockout::top24b {

// The seeding panel `Cont1_m` of the Top24 variant B window: per letter A-D a list of the built
// groups, a mark that the picked group has all its results and a button that lists its places;
// the names of the two new groups for places 17-24 and the button that builds them; the hidden
// switch that lets the women's half hold places 17-32. It shows and reports the operator's
// choices; the window seeds.
class SeedPanel : public QFrame {
    Q_OBJECT
  public:
    explicit SeedPanel(QWidget* parent = nullptr);

    void setGroups(const std::vector<followup::WahlRow>& rows) { rows_.setGroups(rows); }
    QComboBox* list(int k) const { return rows_.list(k); }
    QString value(int k) const { return rows_.value(k); }
    void setValue(int k, const QString& code) { rows_.setValue(k, code); }
    void setComplete(int k, bool complete) { rows_.setComplete(k, complete); }
    bool complete(int k) const { return rows_.complete(k); }
    void showPlacesButton(int k, bool shown) { rows_.showPlacesButton(k, shown); }
    // The hint texts of the letters: the saved picks of the sex on show.
    void setLetterHints(const std::array<QString, 4>& groups);
    // The change of sex: lists emptied, marks cleared, place buttons hidden, colours and the new
    // groups' default names of the sex.
    void reset(bool women);
    void emptyLists() { rows_.emptyLists(); }
    QLineEdit* newGroupName(int n) const { return n == 1 ? text1_ : text2_; }
    bool trostrunde() const { return trostrunde_; }

  signals:
    void chosen(int k);
    void placesRequested(int k);
    void buildGroupsRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void showSwitch();

    GroupRows rows_;
    QLabel* switch_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    bool trostrunde_ = false;
};

}  // namespace knockout::top24b
