#pragma once

#include <QFrame>
#include <functional>

#include "knockout/common/schedule_plan.h"
#include "platform/outcome.h"

class QRadioButton;

namespace knockout {

class MaskedBox;

// The automatic schedule panel of a knock-out window: start time, time per match, the sex (or
// draw) that starts and how they share the tables; "Zeitplan eintragen" hands them to the plan
// and, when that is done, goes out of sight.
class AutoSchedulePanel : public QFrame {
    Q_OBJECT
  public:
    using Plan = std::function<platform::Outcome(const AutoScheduleInputs&)>;
    // The captions of the two choices of `Option_getrennt`, which name the tables shared one
    // after the other and at the same time, and which of the two is chosen at first.
    AutoSchedulePanel(const QString& separateCaption, const QString& simultaneousCaption,
                      bool simultaneousChosen, Plan plan, QWidget* window);

    void open();
    // "Beenden": out of sight; the inputs keep their values.
    void leave();
    AutoScheduleInputs inputs() const;

  private:
    void enter();

    Plan plan_;
    MaskedBox* start_ = nullptr;
    MaskedBox* minutes_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* simultaneous_ = nullptr;
};

}  // namespace knockout
