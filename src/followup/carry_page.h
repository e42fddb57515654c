#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "followup/carry_list.h"
#include "followup/carry_work_copy.h"
#include "store/work_folder.h"

class QFrame;
class QLabel;
class QTableWidget;
class QTreeWidget;

namespace followup {

// Page 2 of the follow-up window: the results that the players of the new group already
// reached against each other in preliminary groups are carried into a working copy of its
// game table, one preliminary group after the other, and saved back with "Speichern".
class CarryPage : public QWidget {
    Q_OBJECT
  public:
    CarryPage(const store::WorkFolder& work, QString displayDir, QWidget* parent = nullptr);

    // Entering the page: the group list is built afresh, the row of newGroup highlighted.
    void enter(const QString& newGroup);
    // A double click in List_w1 and in List_w2.
    void chooseNewGroup(int row);
    void carryFrom(int row);
    // "Speichern" and "Beenden und Zurück".
    void save();
    void leave();

    const CarryWorkCopy& workCopy() const { return copy_; }

  signals:
    void backRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QFrame* buildHelp();
    // "Änderung Speichern ? " while unsaved results exist: Yes saves, No drops them.
    void askToSave();
    void fillGrid();
    void centreHelp();

    store::WorkFolder work_;
    QString displayDir_;
    std::vector<CarryListRow> rows_;  // gWahltmp
    CarryWorkCopy copy_;              // grup_tmp and uebernahme
    QTreeWidget* listW1_ = nullptr;
    QTreeWidget* listW2_ = nullptr;
    QLabel* group_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QFrame* help_ = nullptr;
};

}  // namespace followup
