#pragma once

#include <QDialog>

#include "groupstage/game_score.h"
#include "platform/focus_loss_cancel.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace platform {
class Keypad;
}

namespace groupstage {

// The exact entry of one group game, game by game ("genaue Satz Eingabe", window name
// Form_Ergebniseingabe). It works on a row of the caller's open game table: it shows the stored
// result, takes the games from the keypad or typed in the notation, works out the winner while
// they come in, and writes the game scores and the match result into the row when they make a
// finished match under the group's winning games. The table is saved after every write.
// accepted() (exec() == Accepted) means the row was written: a new result or the reset to 0:0.
class SaetzeInp10er : public QDialog {
    Q_OBJECT
  public:
    // winningGames: t2_5satz of the group (2 to 5); clickBall: its click_ball (games to 15).
    SaetzeInp10er(store::Table& games, int row, int winningGames, bool clickBall,
                  QWidget* parent = nullptr);

    bool written() const { return written_; }
    // "JA" while a loss of the focus cancels the entry, "NEIN" while the help window is open.
    const QString& x_release() const { return focus_->x_release(); }

    // Return in the entry: the winner detection, then the take-over.
    void enterPressed();
    // "in Tabelle übertragen".
    void takeOver();

  signals:
    // The help picture: the caller opens the help window. Losing the focus to it does not
    // cancel the entry.
    void helpRequested();

  private:
    void buildControls();
    void loadRow();
    QString entryText() const;
    void setEntry(const QString& text);
    void keyDigit(int value, bool negative);
    void detectWinner();
    Side switchSide() const;
    void setSwitch(Side side);
    void selectWinner(Side side, bool mayMirror);
    void drawFrames(Side winner);
    void takeOverEmpty();
    bool write(const std::vector<GameScore>& played, MatchScore score);
    platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                             platform::Buttons buttons = platform::Buttons::Ok);
    void openHelp();

    store::Table& games_;
    int row_;
    int n_;
    PointSystem system_;
    platform::FocusLossCancel* focus_;
    bool written_ = false;
    bool pink_ = false;

    QLineEdit* spiel_ = nullptr;
    QLineEdit* spielerA_ = nullptr;
    QLineEdit* spielerB_ = nullptr;
    QFrame* shapeA_ = nullptr;
    QFrame* shapeB_ = nullptr;
    QRadioButton* optionA_ = nullptr;
    QRadioButton* optionB_ = nullptr;
    QSpinBox* spi1_ = nullptr;
    QSpinBox* spi2_ = nullptr;
    QCheckBox* tauschen_ = nullptr;
    QLineEdit* ergebnis_ = nullptr;
    platform::Keypad* keypad_ = nullptr;
    QFrame* infoMinus_ = nullptr;
};

}  // namespace groupstage
