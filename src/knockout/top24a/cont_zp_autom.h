#pragma once

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/top24a/top24a_schedule_state.h"

namespace knockout::top24a {

// The automatic schedule panel of the variant A window: "Zeitplan eintragen" plans every
// pending match of both sexes; the second sex plays on tables 1-12 once more, or on 13-24 at the
// same time.
class Cont_ZpAutom : public AutoSchedulePanel {
  public:
    Cont_ZpAutom(ScheduleState& state, QWidget* window);
};

}  // namespace knockout::top24a
