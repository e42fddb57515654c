#pragma once

#include <QString>

namespace store {
class Session;
class Table;
class WorkFolder;
}  // namespace store

// Collective groups ("___" and a digit): game tables that hold copies of the games of several
// small groups, so that their lists and umpire slips print together.
namespace groups {

inline constexpr const char* kCollectiveGameListTable = "tmp___X";

bool isCollectiveGroup(const QString& code);

// Registers a collective group in tt_ausw: locked and with seat count 0, so that it is never
// evaluated as a group of its own; a row of the code that exists keeps its seat count. tt_ausw is
// created when it is missing.
void registerCollectiveGroup(const store::WorkFolder& work, const QString& code, int winningGames);

// The games of the groups a collective table names, as they stand now in their own tables, in
// the collective table's order; groups without a table contribute nothing. Written to
// tmp___X.dbf (overwritten) and returned open in the session under the given alias.
store::Table& collectGameList(store::Session& session, const QString& code, const QString& alias);

}  // namespace groups
