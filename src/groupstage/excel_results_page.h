#pragma once

#include <QString>
#include <QWidget>

#include "groupstage/group_excel_exports.h"
#include "store/work_folder.h"

namespace platform {
class GroupMover;
}

// The page that copies chosen, freshly evaluated groups into a spreadsheet for the operator's
// own reports: placement, game list, game list with single games, cross table.
namespace groupstage {

class ExcelResultsPage : public QWidget {
    Q_OBJECT
  public:
    explicit ExcelResultsPage(store::WorkFolder work, QWidget* parent = nullptr);

    // Fills the choice with the evaluated groups; false (after telling why) when there is none.
    bool enter();
    platform::GroupMover* mover() const { return mover_; }

  signals:
    void left();

  private:
    void run(ExcelExport kind);

    store::WorkFolder work_;
    QString turnierName_;
    platform::GroupMover* mover_ = nullptr;
};

}  // namespace groupstage
