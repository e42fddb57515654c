#pragma once

#include <QStringList>
#include <QWidget>

#include "store/work_folder.h"

// The page on which the operator chooses groups for the two spreadsheet exports.
namespace platform {
class GroupMover;
}

namespace groups {

class ExcelPage : public QWidget {
    Q_OBJECT
  public:
    explicit ExcelPage(const store::WorkFolder& work, QWidget* parent = nullptr);
    void setTurnierName(const QString& name) { turnierName_ = name; }

    // The available groups: code and seat count as two characters; the chosen ones stay.
    void setGroups(const QList<QPair<QString, QString>>& groups);
    QStringList chosen() const;

  signals:
    void backToHub();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void runExport(bool tables);

    store::WorkFolder work_;
    QString turnierName_;
    platform::GroupMover* mover_ = nullptr;
};

}  // namespace groups
