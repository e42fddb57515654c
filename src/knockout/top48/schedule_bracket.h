#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "knockout/common/plan_bracket.h"
#include "knockout/engine/prompts.h"
#include "knockout/engine/top48_new_draw.h"
#include "knockout/top48/schedule_plan.h"
#include "store/dbf_table.h"
#include "store/session.h"

// The Top48 bracket table as the schedule panels see it: which matches are open and what they
// plan, and a draw to write the plan into.
namespace knockout::top48 {

using knockout::DrawForPlan;
using knockout::matchOpen;
using knockout::plannedTable;
using knockout::plannedTime;
using knockout::ScheduleBracket;
using knockout::writePlan;

// Over the window's set of open tables.
class SessionBracket : public ScheduleBracket {
  public:
    using Confirm = std::function<bool(const engine::Question&)>;
    // After a new draw was built: the session's tables were closed and Top48 is open anew.
    using Built = std::function<void(const engine::NewDraw&)>;

    SessionBracket(store::Session& session, Confirm confirm, Built built = {});
    store::Table* open() override;
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    Confirm confirm_;
    Built built_;
};

// Over a window that makes a missing draw itself (with its question and what follows a new
// draw); `ensure` is true when a draw is open afterwards.
class WindowBracket : public ScheduleBracket {
  public:
    WindowBracket(store::Session& session, std::function<bool()> ensure);
    store::Table* open() override;
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    std::function<bool()> ensure_;
};

// The open Top48 of the session when it holds a whole draw.
store::Table* openDraw(store::Session& session);

// Writes the plan into every row whose match is open; returns how many were written.
int applyPlan(store::Table& bracket, const std::vector<PlannedMatch>& plan);

// The match of a part row as the panel names it: its two players where the draw holds them,
// else its two slots, and the places a final decides ("R4 – R12  (Platz 1/2)").
QString matchCaption(const store::Table* bracket, Part part, int partRow);

}  // namespace knockout::top48
