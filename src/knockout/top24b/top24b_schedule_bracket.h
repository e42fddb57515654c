#pragma once

#include <functional>

#include "knockout/common/plan_bracket.h"
#include "store/session.h"

// The variant B bracket table `Top24_KO` as the schedule panels see it, in the window's set of
// open tables.
namespace knockout::top24b {

class Top24bBracket : public ScheduleBracket {
  public:
    // build: the window's way to a new draw with its companion tables, called only while the
    // table's file is missing; true when a draw is open afterwards.
    Top24bBracket(store::Session& session, std::function<bool()> build);
    store::Table* open() override;
    // A table on disk is opened, never replaced: one that holds no whole draw is refused.
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    std::function<bool()> build_;
};

}  // namespace knockout::top24b
