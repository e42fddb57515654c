#pragma once

#include <functional>

#include "knockout/common/plan_bracket.h"
#include "store/session.h"

// The variant A bracket table `Top24a_KO` as the schedule panels see it, in the window's set of
// open tables.
namespace knockout::top24a {

class Top24aBracket : public ScheduleBracket {
  public:
    // build: the window's construction of a new draw with its companion tables, run only when
    // the file is missing; true when a draw is open afterwards. Without it the bare bracket
    // table is built.
    explicit Top24aBracket(store::Session& session, std::function<bool()> build = {});
    store::Table* open() override;
    // A table on disk is opened, never replaced: one that holds no whole draw is refused.
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    std::function<bool()> build_;
};

}  // namespace knockout::top24a
