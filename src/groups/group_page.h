#pragma once

#include <QWidget>
#include <memory>

#include "groups/group_forming.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
namespace store {
class Session;
}

namespace platform {
class DropList;
}

namespace groups {

class ParticipantFilterBar;
class RowRuler;

// The page on which the operator puts participants into groups by hand.
class GroupPage : public QWidget {
    Q_OBJECT
  public:
    GroupPage(store::Session& session, store::Table& ttAlle, QWidget* parent = nullptr);

    GroupForming& forming() { return forming_; }
    // The screen's opening: the group list and the participant work list afresh.
    void initGroups(const store::Table* ttAusw);
    void initParticipants();
    // Entering from the hub.
    void prepareEntry();

    // What the side window drives through the screen's public handle.
    void pickGroup(const QString& code);
    void markMember(int position);  // from 1
    void removeMarked();
    void openMoveChooser();
    void addSelected();
    void moveMarkedTo(const QString& target);
    const QString& speichern_name() const { return forming_.current(); }

    // The start-number page wrote new numbers: show the group as stored.
    void reloadCurrent();
    void refreshLists();

  signals:
    void startNumbersRequested();
    void backToHub();
    // After the side window was placed: the menu goes under the screen again.
    void screenMoved();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void fillGroupList();
    void fillMembers();
    void fillParticipants();
    void showIndicator(const QString& code, int ms, bool hintToo);
    void newGroupFromBox();
    void proposal();
    void leave();
    void openSideWindow();
    void connectSideWindow();
    void fromMembersOrder();
    void connectFilter();
    void selectParticipant(int position);
    std::vector<QString> shownNames() const;

    store::Session& session_;
    store::Table& tt_;
    GroupForming forming_;
    bool vorschlag_ja_ = false;
    bool boxCleared_ = false;

    platform::DropList* groupList_ = nullptr;
    platform::DropList* memberList_ = nullptr;
    platform::DropList* tlnList_ = nullptr;
    RowRuler* ruler_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* hint_ = nullptr;
    QFrame* indicator_ = nullptr;
    QLabel* indicatorText_ = nullptr;
    QTimer* timer_ = nullptr;
    QFrame* moveChooser_ = nullptr;
    QListWidget* moveList_ = nullptr;
    QPushButton* moveCancel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* proposalButton_ = nullptr;
    ParticipantFilterBar* filter_ = nullptr;
};

}  // namespace groups
