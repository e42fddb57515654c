#pragma once

#include <QFrame>

#include "knockout/sixteen/ko16_schedule_state.h"

class QRadioButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::sixteen {

// The automatic schedule panel of the sixteen-player window: start time, time per match, the
// draw that starts on tables 1-8 and whether the draws play one after the other or at once;
// "Zeitplan eintragen" plans every open match of both draws of the shown discipline.
class Cont_ZpAutom : public QFrame {
    Q_OBJECT
  public:
    Cont_ZpAutom(Ko16ScheduleState& state, QWidget* window);

    void open();
    // "Beenden": out of sight; the inputs keep their values.
    void leave();
    Ko16AutoRequest request() const;

  signals:
    // A plan was written: the schedule panel shows no round.
    void planned();

  private:
    void enter();

    Ko16ScheduleState& state_;
    MaskedBox* start_ = nullptr;
    MaskedBox* minutes_ = nullptr;
    QRadioButton* consolationFirst_ = nullptr;
    QRadioButton* simultaneous_ = nullptr;
};

}  // namespace knockout::sixteen
