#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "knockout/top24b/schedule_state24.h"

class QLabel;
class QPushButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::top24b {

class Cont_ZpAutom24;

// What the schedule panel needs of its window.
struct ScheduleHost24 {
    // The open bracket; null while none is open.
    std::function<store::Table*()> openBracket;
    // The open bracket, or a new one when its file is missing (repaint: with the sex switch's
    // repaint); null when there is none to be had.
    std::function<store::Table*(bool repaint)> ensureBracket;
    // The plan was written into the bracket: save it, hand it on and repaint.
    std::function<void()> planWritten;
};

// The schedule panel of the Top24 variant B window: a table and a time for every match of the
// shown sex that is neither called nor decided, one round of eight at a time. It lies over the
// draw in place of the command bar; the automatic box opens beside it.
class Cont_Zeitplan24 : public QFrame {
    Q_OBJECT
  public:
    Cont_Zeitplan24(ScheduleHost24 host, QWidget* window);

    ScheduleState24& state() { return state_; }
    Cont_ZpAutom24* automatic() const { return automatic_; }

    // "Zeitplan": shows the panel as it was left.
    void open();
    // Around a change of the shown sex: before it, the unsaved input of the open round may be
    // saved for the sex shown so far; after it the open round shows again for the new sex.
    void leaveSex();
    void enterSex(int offset);

  signals:
    // "Zurück zum Hauptmenü": the window shows its command bar again.
    void closed();

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    struct PairWidgets {
        QLabel* arrow = nullptr;
        MaskedBox* table = nullptr;
        MaskedBox* time = nullptr;
    };

    void build();
    QWidget* buildButtons();
    void ask(LeaveBy by);
    void pressRound(int round);
    void save();
    void back();
    void fill();
    void refresh();

    ScheduleHost24 host_;
    ScheduleState24 state_;
    std::array<QPushButton*, kScheduleRounds> roundButtons_{};
    std::array<std::array<PairWidgets, kPairsPerRound>, kScheduleRounds> pairs_{};
    Cont_ZpAutom24* automatic_ = nullptr;
};

}  // namespace knockout::top24b
