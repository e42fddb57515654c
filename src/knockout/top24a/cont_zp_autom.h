#pragma once

#include <QFrame>

#include "knockout/top24a/top24a_schedule_state.h"

class QRadioButton;

namespace knockout {
class MaskedBox;
}

namespace knockout::top24a {

// The automatic schedule panel of the variant A window: start time, time per match, the sex
// that starts and how the sexes share the tables; "Zeitplan eintragen" plans every pending
// match of both sexes.
class Cont_ZpAutom : public QFrame {
    Q_OBJECT
  public:
    Cont_ZpAutom(ScheduleState& state, QWidget* window);

    void open();
    // "Beenden": out of sight; the inputs keep their values.
    void leave();
    AutoScheduleRequest request() const;

  signals:
    // The schedule panel's state was reset by a plan.
    void stateChanged();

  private:
    void enter();

    ScheduleState& state_;
    MaskedBox* start_ = nullptr;
    MaskedBox* minutes_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* simultaneous_ = nullptr;
};

}  // namespace knockout::top24a
