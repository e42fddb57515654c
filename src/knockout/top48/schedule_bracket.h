#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "knockout/engine/prompts.h"
#include "knockout/engine/top48_new_draw.h"
#include "knockout/top48/schedule_plan.h"
#include "store/dbf_table.h"
#include "store/session.h"

// The Top48 bracket table as the schedule panels see it: which matches are open and what they
// plan, and a draw to write the plan into.
namespace knockout::top48 {

// The draw to write into, or why there is none.
struct DrawForPlan {
    store::Table* table = nullptr;
    QString problem;  // German; empty when the operator kept a damaged table (he was asked)
};

class ScheduleBracket {
  public:
    virtual ~ScheduleBracket() = default;
    // The open Top48 when it holds a whole draw; nothing when none is open or the open one is
    // not a whole draw (the panels read no rows of such a table).
    virtual store::Table* open() = 0;
    // The open draw; else the one on disk, opened; a new one only when the file is missing. A
    // table that is there but damaged is replaced only after the operator said yes.
    virtual DrawForPlan ensure() = 0;
};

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

// Whether the match recorded in the row is neither called nor decided (`Gew` empty); rows are
// of the whole table, from 1.
bool matchOpen(const store::Table& bracket, int row);
QString plannedTable(const store::Table& bracket, int row);
QString plannedTime(const store::Table& bracket, int row);
void writePlan(store::Table& bracket, int row, const QString& table, const QString& time);

// Writes the plan into every row whose match is open; returns how many were written.
int applyPlan(store::Table& bracket, const std::vector<PlannedMatch>& plan);

// The match of a part row as the panel names it: its two players where the draw holds them,
// else its two slots, and the places a final decides ("R4 – R12  (Platz 1/2)").
QString matchCaption(const store::Table* bracket, Part part, int partRow);

}  // namespace knockout::top48
