#pragma once

#include <QString>
#include <QStringList>

// Group codes read from tables name files (game table, standings, display copy). A stored code
// may come from a foreign backup or a hand-edited table, so it passes the group-code check
// again before it becomes part of a file name; "..\x" would otherwise reach outside the folder.
namespace shell {

// The trimmed code when it may name a file, else empty.
QString fileSafeGroup(const QString& stored);

// The trimmed code as the name of a group's table; throws store::StoreError naming the code
// when it may not name a file.
QString groupTableName(const QString& stored);

// The codes as a report lists them: each in quotes, separated by commas.
QString quotedGroups(const QStringList& codes);

// The one report about codes that were skipped because they may not name a file.
QString refusedGroupsText(const QStringList& refused);

// Adds the trimmed code to the list unless it is there already.
void addOnce(QStringList& list, const QString& code);

}  // namespace shell
