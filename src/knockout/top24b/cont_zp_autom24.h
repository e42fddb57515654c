#pragma once

#include <QFrame>

#include "knockout/common/auto_schedule_box.h"
#include "knockout/top24b/top24b_schedule.h"

namespace knockout::top24b {

// The automatic schedule box of the Top24 variant B window: start time, time per match, the
// sex that starts and whether the sexes play one after the other or at the same time. The
// fields keep their contents while the window is open.
class Cont_ZpAutom24 : public QFrame {
    Q_OBJECT
  public:
    explicit Cont_ZpAutom24(QWidget* window);

    void open();
    // "Beenden": out of sight.
    void leave();
    AutoRequest24 request() const;

  signals:
    // "Zeitplan eintragen".
    void planRequested();

  private:
    AutoScheduleControls controls_;
};

}  // namespace knockout::top24b
