#pragma once

#include <functional>
#include <vector>

#include "knockout/common/plan_bracket.h"
#include "store/session.h"

// The bracket table of a layout as the schedule panels of the Top windows open it.
namespace knockout {

// Opens the table when its file is there, never replacing it; else build() makes it. True when
// the table is open afterwards.
bool openOrBuild(store::Session& session, const QString& table, const std::function<bool()>& build);

// The bracket table of a Top system in its window's set of open tables.
class SessionBracket : public ScheduleBracket {
  public:
    // system: its name in the refusal ("TOP48"). build: the window's way to a whole draw when
    // none is open (opening the one on disk, or making one with its companion tables and its
    // questions); true when a draw is open afterwards, false when the operator declined.
    SessionBracket(store::Session& session, const engine::SystemLayout& layout, QString system,
                   std::function<bool()> build, std::vector<const char*> furtherFields = {});
    // The layout's table when it holds a whole draw: every row, and the fields the plan reads
    // and writes (`Gew`, `T_1`, `Z_1`) with the further ones named.
    store::Table* open() override;
    DrawForPlan ensure() override;

  private:
    store::Session& session_;
    const engine::SystemLayout& layout_;
    QString system_;
    std::function<bool()> build_;
    std::vector<const char*> further_;
};

}  // namespace knockout
