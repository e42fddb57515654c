#pragma once

#include <functional>

#include "knockout/common/plan_bracket.h"

// The schedule of the sixteen-player draws: each draw plays four rounds of eight matches, so
// that each of its sixteen players plays once in every round. The main and the consolation draw
// of the discipline shown are the panel's views.
namespace knockout::sixteen {

const ScheduleDescriptor& ko16Schedule();

// The window's open `KO_Hpt_Tro`, whose views lie in the block of the discipline shown. Nothing
// is ever built here: without an open table the schedule says so.
class Ko16ScheduleBracket : public ScheduleBracket {
  public:
    Ko16ScheduleBracket(std::function<store::Table*()> table, std::function<int()> discipline);
    store::Table* open() override;
    DrawForPlan ensure() override;
    std::optional<int> viewStart(const store::Table& bracket,
                                 const ScheduleView& view) const override;

  private:
    std::function<store::Table*()> table_;
    std::function<int()> discipline_;
};

}  // namespace knockout::sixteen
