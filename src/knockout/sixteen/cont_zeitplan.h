#pragma once

#include <QFrame>
#include <array>

#include "knockout/sixteen/ko16_schedule_state.h"

class QLabel;
class QPushButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::sixteen {

class Cont_ZpAutom;

// The schedule panel of the sixteen-player window: a table and a time for every open match of
// the shown draw, one round at a time. It lies over the draw in place of the command bar; the
// automatic panel opens beside it. While either is shown the scanner is held, so that the
// digits typed go into the boxes.
class Cont_Zeitplan : public QFrame {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    Cont_Zeitplan(Ko16ScheduleState::Bracket bracket, QWidget* window);

    Ko16ScheduleState& state() { return state_; }
    Cont_ZpAutom* automatic() const { return automatic_; }
    bool isOpen() const { return open_; }

    // "Zeitplan": shows the panel, no round shown until a round button is pressed.
    void open(int d0, QChar d1);
    // "Zurück zum Hauptmenü", also run by the window's other controls: the question first.
    void close();
    // The window is about to show another draw or discipline: the question first (Yes saves
    // into the draw the round was loaded for).
    void leaveDraw();
    // The window shows that discipline and draw now: the panel is reset and, when open with a
    // round remembered, shows that round again.
    void enterDraw(int d0, QChar d1);

  signals:
    // The panel closed: the window shows its command bar again.
    void closed();

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    struct Boxes {
        QLabel* arrow = nullptr;
        MaskedBox* table = nullptr;
        MaskedBox* time = nullptr;
    };

    QWidget* buildButtons();
    void build();
    // Asks about unsaved typing in the remembered round; Yes saves it, No drops it.
    void settle(Ko16ScheduleState::Leaving how);
    void pressRound(int round);
    void save();
    void refresh();

    Ko16ScheduleState state_;
    bool open_ = false;
    std::array<QPushButton*, kScheduleRounds> roundButtons_{};
    std::array<std::array<Boxes, kMatchesPerRound>, kScheduleRounds> boxes_{};
    Cont_ZpAutom* automatic_ = nullptr;
};

}  // namespace knockout::sixteen
