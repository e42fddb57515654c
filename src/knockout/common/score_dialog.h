#pragma once

#include <QDialog>
#include <optional>

#include "knockout/engine/prompts.h"
#include "platform/focus_loss_cancel.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace knockout {

// The game-by-game entry of a knock-out match ("genaue Satz Eingabe", window name
// Form_Ergebniseingabe), typed or from the keypad. It works out the winner while the games come
// in, checks them against the match's winning games and hands back the accepted text from the
// winner's side with the winner; it writes no table, the bracket engine stores what it returns.
// For a change of winner it opens with the stored text, turned to A's side when B had won.
class Top48_10er_inp : public QDialog {
    Q_OBJECT
  public:
    explicit Top48_10er_inp(const engine::ScoreRequest& request, QWidget* parent = nullptr);

    // The accepted score; nothing while none was accepted.
    const std::optional<engine::ScoreResult>& accepted() const { return accepted_; }
    // "JA" while a loss of the focus cancels the entry, "NEIN" while the help window is open.
    const QString& x_release() const { return focus_->x_release(); }

    // Return in the entry: the winner detection, then the take-over.
    void enterPressed();
    // "in Tabelle übertragen".
    void takeOver();

  signals:
    // The help picture: the help window opens. Losing the focus to it does not cancel.
    void helpRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void open(const engine::ScoreRequest& request);
    QString entryText() const;
    void setEntry(const QString& text);
    void keyDigit(int value, bool negative);
    void detectWinner();
    bool shows(engine::Winner side) const;
    void selectWinner(engine::Winner side, bool mayFlip);
    void drawFramesFor(std::optional<engine::Winner> winner);
    void setPink(bool pink);
    void openHelp();

    QString nameA_, nameB_;
    int w_;
    std::optional<int> left_;
    std::optional<engine::ScoreResult> accepted_;
    platform::FocusLossCancel* focus_;
    bool pink_ = false;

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
    QFrame* infoMinus_ = nullptr;
};

// Opens the dialog modally and returns the accepted score, or nothing when the operator
// cancelled.
std::optional<engine::ScoreResult> askKnockoutScore(QWidget* parent,
                                                    const engine::ScoreRequest& request);

}  // namespace knockout
