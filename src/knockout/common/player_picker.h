#pragma once

#include <QDialog>

#include "knockout/common/player_candidates.h"
#include "knockout/common/player_picker_host.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace knockout {

// The player picker "gemeldete Spieler": puts one registered participant by hand on the
// first-round slot that was right-clicked in a knock-out window. A double click on a candidate
// places him (after a question when the slot is taken) and closes the picker whatever the
// outcome; "Abbrechen" and Esc close it without change.
class Hpt_Tro_E_setzen : public QDialog {
    Q_OBJECT
  public:
    explicit Hpt_Tro_E_setzen(PlayerPickerHost& host);

  private:
    void buildControls();
    void buildList();
    void showList();
    void chooseSort(int option);
    void placeCandidate(QTreeWidgetItem* item);

    PlayerPickerHost& host_;
    const CallerTraits& traits_;
    CandidateList list_;

    QLabel* heading_ = nullptr;
    QTreeWidget* list1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QGroupBox* options_ = nullptr;
    QButtonGroup* sorts_ = nullptr;
};

// Opens the picker modally over the host window and waits until it closes.
void openPlayerPicker(PlayerPickerHost& host);

}  // namespace knockout
