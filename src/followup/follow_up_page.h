#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "followup/game_list_panel.h"
#include "followup/nomination.h"
#include "followup/prelim_groups.h"
#include "followup/top/evaluation_marks.h"
#include "store/work_folder.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace platform {
class DropList;
}

namespace followup {

class SetzNrLabel;

// Page 1 of the follow-up window: the preliminary groups, a group's standings, the nominees
// of the new group with its name, and the three steps: store the nominees, build the game
// list, carry the preliminary results over.
class FollowUpPage : public QWidget {
    Q_OBJECT
  public:
    // Evaluates a group as the window's start_auswertung does.
    using Evaluate = std::function<void(const PrelimGroup& group)>;

    // Builds the list of preliminary groups at once; a listed group without a game table is
    // told about here.
    FollowUpPage(const store::WorkFolder& work, QString displayDir, Evaluate evaluate,
                 QWidget* parent = nullptr);

    const std::vector<PrelimGroup>& groups() const { return groups_; }
    const Nomination& nomination() const { return nomination_; }
    const EvaluationMarks& marks() const { return marks_; }
    bool gruStored() const { return gruStored_; }
    GameListPanel* gameListPanel() const { return panel_; }
    // What the name box holds: the new group the carry-over page highlights.
    QString newGroupName() const;

    // A click on a group in List1.
    void chooseGroup(int row);
    // A double click on a standings row in List3.
    void toggleNominee(int row);
    // A double click on a nominee in List4.
    void withdrawNominee(int row);
    // Leaving the name box: the name check. False when the name was refused.
    bool checkName();
    // "Teiln. der neuen Gruppe speichern".
    void saveNominees();
    // "Spielfolge-Ablauf erstellen": opens the game-list panel.
    void openGameList();
    // "Clear Listen" and "Clear".
    void clearLists();

  signals:
    void closeRequested();
    // "Übernahme der Vorrunden-Ergebnisse": on to the carry-over page.
    void carryRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QFrame* buildChoice();
    QFrame* buildNominees();
    QFrame* buildHelp();
    QFrame* buildNoGroupsNotice();
    void fillGroups();
    void fillStandings();
    void fillNominees();
    void reorderFromList();
    void showInfoAusw();
    // The name in the box once it passed the check; nothing while it holds a refused name.
    std::optional<QString> acceptedName();
    void centre(QWidget* panel);

    store::WorkFolder work_;
    Evaluate evaluate_;
    std::vector<PrelimGroup> groups_;  // aEnde
    EvaluationMarks marks_;
    Nomination nomination_;   // the standings shown and aEnde0
    bool gruStored_ = false;  // gru_stored
    bool nameOk_ = true;      // the box holds no refused name
    bool checking_ = false;
    QStringList ownNames_;  // names stored in this opening
    QTreeWidget* list1_ = nullptr;
    QTreeWidget* list3_ = nullptr;
    platform::DropList* list4_ = nullptr;
    SetzNrLabel* setzNr_ = nullptr;
    QLabel* missingNotice_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* grNeu_ = nullptr;
    GameListPanel* panel_ = nullptr;
    QFrame* help_ = nullptr;
    QFrame* noGroups_ = nullptr;
};

}  // namespace followup
