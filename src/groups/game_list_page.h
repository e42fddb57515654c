#pragma once

#include <QWidget>
#include <vector>

#include "groups/group_forming.h"
#include "store/work_folder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class DropList;
}

namespace groups {

// The page on which the operator chooses groups and builds their game tables.
class GameListPage : public QWidget {
    Q_OBJECT
  public:
    GameListPage(const store::WorkFolder& work, QWidget* parent = nullptr);

    // The choice list: the groups in use with their counts and marks.
    void setGroups(const std::vector<GroupListRow>& groups);
    // The hub's reset: the normal schedule, the changed round order off.
    void resetSchedule();
    // Builds the chosen groups in the chosen order.
    void build();
    int winningGames() const { return winning_; }

  signals:
    void backToHub();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fillChoice();
    void add(bool all);
    void removeSelected();
    void removeAll();
    void updateOk();
    void chooseWinning(int games);
    void scheduleChanged();
    void colourSchedule();
    void askRallyTo15();
    bool buildOne(const QString& code);

    store::WorkFolder work_;
    std::vector<GroupListRow> groups_;
    int winning_ = 3;
    bool clickBall_ = false;
    platform::DropList* choice_ = nullptr;
    platform::DropList* chosen_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* gsatz_ = nullptr;
    QLabel* clickBallLabel_ = nullptr;
    QComboBox* system_ = nullptr;
    QCheckBox* rundeNeu_ = nullptr;
    QButtonGroup* winningGroup_ = nullptr;
};

}  // namespace groups
