#pragma once

#include <QFrame>
#include <functional>

#include "platform/outcome.h"

class QRadioButton;

namespace knockout {

class MaskedBox;

// What the automatic schedule panel was given.
struct AutoScheduleInputs {
    QString startBox;  // as typed, "99:99"
    int minutesPerMatch = 0;
    bool womenFirst = false;
    bool simultaneous = false;  // both sexes at the same time on the following tables
};

// The automatic schedule panel of a knock-out window: start time, time per match, the sex that
// starts and how the sexes share the tables; "Zeitplan eintragen" hands them to the window's
// plan and, when that is done, goes out of sight.
class AutoSchedulePanel : public QFrame {
    Q_OBJECT
  public:
    using Plan = std::function<platform::Outcome(const AutoScheduleInputs&)>;
    // separateCaption: the caption of the first choice of `Option_getrennt`, which names the
    // tables the sexes share one after the other.
    AutoSchedulePanel(const QString& separateCaption, Plan plan, QWidget* window);
    // The same with the caption of the second choice, which names the tables the sexes share at
    // the same time, and which of the two is chosen at first.
    AutoSchedulePanel(const QString& separateCaption, const QString& simultaneousCaption,
                      bool simultaneousChosen, Plan plan, QWidget* window);

    void open();
    // "Beenden": out of sight; the inputs keep their values.
    void leave();
    AutoScheduleInputs inputs() const;

  signals:
    // The schedule panel's state was reset by a plan.
    void stateChanged();

  private:
    void enter();

    Plan plan_;
    MaskedBox* start_ = nullptr;
    MaskedBox* minutes_ = nullptr;
    QRadioButton* women_ = nullptr;
    QRadioButton* simultaneous_ = nullptr;
};

}  // namespace knockout
