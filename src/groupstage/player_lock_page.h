#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "groupstage/group_stage_state.h"
#include "groupstage/player_locks.h"
#include "store/work_folder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace groupstage {

// The page that locks missing players of a group (Locks) or corrects their names, clubs and
// districts (Names). Changes wait in the player list until saved; the pending group is kept in
// the group-stage state (name_geandert), which both pages share.
class PlayerLockPage : public QWidget {
    Q_OBJECT
  public:
    enum class Mode { Locks, Names };
    PlayerLockPage(Mode mode, store::WorkFolder work, GroupStageState& state,
                   QWidget* parent = nullptr);

    void setGroups(const std::vector<GroupListRow>& groups);
    // Shows the page's start state: first group selected, the list focused.
    void enter();
    // Double click on a group of the page's list.
    void chooseGroup(int listRow);
    void save();
    void leave();
    void toggleLocks();
    void enterChange();
    const std::vector<PlayerRow>& players() const { return players_; }

  signals:
    void left();
    void lockPanelRequested();
    // Before every action of the page: an open group-lock panel is cancelled.
    void actionStarted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void askToSavePending();
    void fillPlayers();
    void onPlayerChosen(int row);
    QString caption() const;

    Mode mode_;
    store::WorkFolder work_;
    GroupStageState& state_;
    std::vector<GroupListRow> groups_;
    std::vector<PlayerRow> players_;
    QListWidget* groupList_ = nullptr;
    QListWidget* playerList_ = nullptr;
    QLabel* labGruppe_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* enterButton_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* club_ = nullptr;
    QLineEdit* district_ = nullptr;
};

}  // namespace groupstage
