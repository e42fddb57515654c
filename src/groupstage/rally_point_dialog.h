#pragma once

#include <QDialog>
#include <vector>

#include "groupstage/game_score.h"
#include "groupstage/standings.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

class QLineEdit;
class QTableWidget;

namespace groupstage {

// The entry of the game scores that the rally-point comparison of totally equal players needs
// ("Genaue Satzeingabe für Ballauswertung"). It lists the games among the members of the last
// compared tie group and takes the game scores of each, typed, from the keypad or into a cell
// of the list. Game scores are written only when they give the stored match score with the
// last game to its winner; the match score itself is never changed. The table is saved after
// every write.
class InputBall : public QDialog {
    Q_OBJECT
  public:
    // group: the group code (its game table is games); winningGames: t2_5satz; clickBall:
    // click_ball (games to 15); tie: the comparison of the last evaluation (mBall_Anz, ArBall).
    InputBall(store::Table& games, const QString& group, int winningGames, bool clickBall,
              const BallComparison& tie, QWidget* parent = nullptr);

    // Whether any game scores were written; the group needs evaluating again then.
    bool changed() const { return changed_; }
    // The rows of the game table listed, in table order.
    const std::vector<int>& rows() const { return rows_; }
    int currentGame() const;  // index into rows(), -1 when none

    // "in Tabelle übertragen", also Return in the entry: the entry onto the current game.
    void takeOver();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void buildControls(const QString& group);
    void fillList();
    void fillRow(int listRow);
    void markColumns();
    void refillEntry();
    void goToGame(int listRow);
    void cellEdited(int listRow, int column);
    bool write(int row, const std::vector<GameScore>& played);
    void refuse(int row, const QString& reason);
    platform::Answer message(const QString& text, const QString& title, platform::Icon icon);

    store::Table& games_;
    int n_;
    PointSystem system_;
    std::vector<int> rows_;
    int gameColumns_;
    bool changed_ = false;
    bool filling_ = false;

    QTableWidget* list_ = nullptr;
    QLineEdit* spiel_ = nullptr;
    QLineEdit* ergebnis_ = nullptr;
};

}  // namespace groupstage
