#pragma once

#include <QFrame>
#include <functional>

#include "followup/follow_up_game_list.h"
#include "store/work_folder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace followup {

// The panel Container2 on the follow-up page: schedule file, winning games and round order
// for the new group's game table, and the build. It hides itself when the focus goes to
// another control of the window.
class GameListPanel : public QFrame {
    Q_OBJECT
  public:
    // Opens the round-order dialog on a schedule file; the program puts the group formation's
    // dialog here.
    using RoundOrderDialog = std::function<void(const QString& scheduleFile, QWidget* parent)>;

    GameListPanel(const store::WorkFolder& work, QString displayDir, QWidget* parent);
    ~GameListPanel() override;

    // Shows the panel for the named group, the schedule file for two preliminary groups
    // chosen; winning games and round order keep their last values.
    void openFor(const QString& name);
    GameListRequest request() const;
    void setRoundOrderDialog(RoundOrderDialog dialog) { roundOrder_ = std::move(dialog); }

    // "Spielfolge-Ablauf erstellen".
    void build();

  private:
    void buildControls();
    void scheduleChosen();
    void colourSchedule();
    void focusMoved(QWidget* now);

    store::WorkFolder work_;
    QString displayDir_;
    QString name_;
    RoundOrderDialog roundOrder_;
    QLabel* group_ = nullptr;
    QComboBox* system_ = nullptr;
    QButtonGroup* winning_ = nullptr;
    QCheckBox* changedOrder_ = nullptr;
    QMetaObject::Connection focusWatch_;
};

}  // namespace followup
