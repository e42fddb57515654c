#pragma once

#include <functional>

#include "knockout/common/plan_bracket.h"
#include "store/session.h"

// The variant A bracket table `Top24a_KO` as the schedule panels see it, in the window's set of
// open tables.
namespace knockout::top24a {

class Top24aBracket : public ScheduleBracket {
  public:
    // build: the window's way to a whole draw (opening the one on disk, or making one with its
    // companion tables and its questions); true when a draw is open afterwards. Without it a
    // table on disk is opened, never replaced, and a missing one is built bare.
    explicit Top24aBracket(store::Session& session, std::function<bool()> build = {});
    store::Table* open() override;
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    std::function<bool()> build_;
};

}  // namespace knockout::top24a
