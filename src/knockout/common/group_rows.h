#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "followup/top/source_choice.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace knockout {

// The letter rows of the Top windows' group panels: per letter "A=" the list of the built
// groups ("Combo1" ..), the mark that the chosen group has all its results ("Check1" ..) and the
// hidden button that lists its places ("Cmd_A" ..). They only show and report the operator's
// choices; the window seeds.
class GroupRows {
  public:
    // The rows of the first `lists` letters in grid rows 1 .. lists of the panel; labelName(k)
    // names the letter's label. chosen(k) and placesRequested(k) report the list's choice and
    // the button's click.
    void build(QWidget* panel, QGridLayout* grid, int lists,
               const std::function<QString(int k)>& labelName,
               const std::function<void(int k)>& chosen,
               const std::function<void(int k)>& placesRequested);

    // Every list offers the rows (aWahl); none: the one entry ".F.".
    void setGroups(const std::vector<followup::WahlRow>& rows);
    // Letter k (1 = A ..).
    QComboBox* list(int k) const { return combos_[k - 1]; }
    QLabel* letter(int k) const { return letters_[k - 1]; }
    QString value(int k) const;
    void setValue(int k, const QString& code);
    void setComplete(int k, bool complete);
    bool complete(int k) const;
    void showPlacesButton(int k, bool shown);
    // The sex change: lists coloured and emptied, marks unticked, place buttons hidden.
    void reset(bool women);
    // The clear of the draws: lists emptied only.
    void emptyLists();

  private:
    std::vector<QLabel*> letters_;
    std::vector<QComboBox*> combos_;
    std::vector<QCheckBox*> checks_;
    std::vector<QPushButton*> buttons_;
};

// A control's base and button colour.
void colourControl(QWidget* w, const QColor& c);

}  // namespace knockout
