#pragma once

#include <QFrame>
#include <array>

#include "knockout/top24a/top24a_schedule_state.h"

class QLabel;
class QPushButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::top24a {

class Cont_ZpAutom;

// The schedule panel of the variant A window: a table and a time for every pending match of
// the shown sex, one round at a time. It lies over the draw in place of the command bar; the
// automatic panel opens beside it. While either is open the scanner is held.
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
    // The window is about to show the other sex. While the panel is open with unsaved typing in
    // the shown round it asks whether to store it for the sex shown so far. False when that
    // store was refused: the window stays on its sex.
    bool leaveSex();
    // The window shows the other sex now: the panel is reset and, when open with a round shown,
    // presses that round's button again.
    void enterSex(bool women);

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
    // Asks q and stores on Yes; false when the store was refused.
    bool settle(const std::optional<platform::Message>& q);
    void pressRound(int round);
    void save();
    void back();
    void refresh();

    ScheduleState state_;
    bool open_ = false;
    std::array<QPushButton*, kScheduleRounds> roundButtons_{};
    std::array<std::array<PairWidgets, kMostPairs>, kScheduleRounds> pairs_{};
    Cont_ZpAutom* automatic_ = nullptr;
};

}  // namespace knockout::top24a
