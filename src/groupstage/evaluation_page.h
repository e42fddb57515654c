#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "groupstage/group_stage_state.h"
#include "groupstage/standings.h"
#include "store/session.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QTableWidget;
class QTimer;
class QFrame;

namespace groupstage {

// The page that evaluates one group on a double click and shows its standings; a double click
// on a mutual rally-point value opens the entry of the game scores among the equal players.
class EvaluationPage : public QWidget {
    Q_OBJECT
  public:
    // state: the screen's group remembered for entry and evaluation (gru_input) and the
    // group evaluated here.
    EvaluationPage(store::Session& session, GroupStageState& state, QWidget* parent = nullptr);

    void setGroups(const std::vector<GroupListRow>& groups);
    // The main bar brought the page up: nothing shown, the remembered group preselected.
    void enter();
    // Empties the standings grid and closes the standings table.
    void clear();
    // Leaving the page: the standings grid and the group heading emptied.
    void reset();
    // A group loaded for entry makes the last evaluation's print stale.
    void disablePrint() { setPrint(false, {}); }
    void evaluate(int listRow);
    // Double click on a cell of the standings grid.
    void cellDoubleClicked(int row, int column);
    // The group caption over the standings: the group they show, or empty.
    QString caption() const;

    // Marks the chosen print form (1 to 4) and names it in Label_Druck.
    void druck_optionen1_4(int option);
    // Prints the evaluated group in the chosen form; without open standings nothing happens.
    void print();

  signals:
    void lockPanelRequested();
    void mainBarShown(bool shown);
    // A print begins: the group-lock panel must not stay over the page.
    void printStarted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showStandings(const store::Table& standings);
    void setPrint(bool enabled, const QString& group);
    QWidget* buildPrintControls();
    void printForm(int form, const store::Table& standings);

    store::Session& session_;
    GroupStageState& state_;
    BallComparison tie_;
    std::vector<GroupListRow> groups_;
    QListWidget* groupList_ = nullptr;       // List2
    QTableWidget* standingsGrid_ = nullptr;  // Grid2
    QLabel* heading_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* checkE1_ = nullptr;
    QButtonGroup* options_ = nullptr;
    QLabel* labelDruck_ = nullptr;
    QToolButton* previewSwitch_ = nullptr;  // Check1: down prints at once, without preview
    QFrame* info_ = nullptr;
    QTimer* infoTimer_ = nullptr;
};

}  // namespace groupstage
