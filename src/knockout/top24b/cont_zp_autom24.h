#pragma once

#include <functional>

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/top24b/top24b_schedule.h"

namespace knockout::top24b {

// The automatic schedule box of the Top24 variant B window: "Zeitplan eintragen" plans every
// open match of both sexes on tables 1-8 one sex after the other, or at the same time with the
// second sex on tables 9-16 (the choice it starts with). The fields keep their contents while
// the window is open.
class Cont_ZpAutom24 : public AutoSchedulePanel {
  public:
    using Plan24 = std::function<platform::Outcome(const AutoRequest24&)>;
    Cont_ZpAutom24(Plan24 plan, QWidget* window);

    AutoRequest24 request() const;
};

}  // namespace knockout::top24b
