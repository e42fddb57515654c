#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "groupstage/ruv_hpt.h"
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
    // gruInput: the screen's group remembered for entry and evaluation.
    EvaluationPage(store::Session& session, QString& gruInput, QWidget* parent = nullptr);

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
    const QString& gruAuswertung() const { return gru_auswertung_; }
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
    QString& gru_input_;
    QString gru_auswertung_;
    int gru_ausw_anzahl_ = 0;
    int e2_5satz_ = 0;
    bool click_ball_ = false;
    BallComparison tie_;
    std::vector<GroupListRow> groups_;
    QListWidget* list2_ = nullptr;
    QTableWidget* grid2_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* checkE1_ = nullptr;
    QButtonGroup* options_ = nullptr;
    QLabel* labelDruck_ = nullptr;
    QToolButton* check1_ = nullptr;
    QFrame* info_ = nullptr;
    QTimer* infoTimer_ = nullptr;
};

}  // namespace groupstage
