#pragma once

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/top48/schedule_state.h"

namespace knockout::top48 {

// The automatic schedule panel of the Top48 window: "Zeitplan eintragen" plans every open match
// of all four parts.
class Cont_ZpAutom : public AutoSchedulePanel {
  public:
    Cont_ZpAutom(ScheduleState& state, QWidget* window);
};

}  // namespace knockout::top48
