#pragma once

#include <QFrame>
#include <array>

#include "knockout/top48/schedule_state.h"

class QLabel;
class QPushButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::top48 {

class Cont_ZpAutom;

// The schedule panel of the Top48 window: a table and a time for every open match of the shown
// part, one round at a time. It lies over the draw in place of the command bar; the automatic
// panel opens beside it. While either is open the scanner is held.
class Cont_Zeitplan : public QFrame {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window);

    ScheduleState& state() { return state_; }
    Cont_ZpAutom* automatic() const { return automatic_; }
    bool isOpen() const { return open_; }

    // "Zeitplan": shows the panel as it was left.
    void open();
    // The window is about to show another part. While the panel is open with unsaved typing in
    // the shown round it asks whether to save it into the part shown so far. False when that
    // save was refused: the window stays on its part.
    bool leavePart();
    // The window shows another part now: the panel is reset and, when open with a round shown,
    // shows that round again for the part.
    void enterPart(Part part);

  signals:
    // "Zurück zum Hauptmenü": the window shows its command bar again.
    void closed();

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    struct PairWidgets {
        QLabel* caption = nullptr;
        QLabel* arrow = nullptr;
        MaskedBox* table = nullptr;
        MaskedBox* time = nullptr;
    };

    void build();
    QWidget* buildButtons();
    // The panel's own question before the shown round is left; false when the round must stay
    // (its save was refused).
    bool settleShownRound();
    void pressRound(int round);
    void save();
    void back();
    void refresh();

    ScheduleState state_;
    bool open_ = false;
    std::array<QPushButton*, kRounds> roundButtons_{};
    std::array<std::array<PairWidgets, kMostPairs>, kRounds> pairs_{};
    Cont_ZpAutom* automatic_ = nullptr;
};

}  // namespace knockout::top48
