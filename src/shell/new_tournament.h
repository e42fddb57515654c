#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "store/field.h"
#include "store/work_folder.h"

// What the new-tournament screen deletes and empties, without the screen: the tournament name,
// the list of built groups, the deletion of chosen groups, of the group assignment and the full
// reset. Each function reads and writes the table files itself and keeps nothing open.
namespace shell {

inline constexpr const char* kTempCal = "temp_cal.dbf";
inline constexpr int kResetRetryWaitMs = 300;
// Under the display folder: the draw files the knock-out bridge saved for the knock-out program.
inline constexpr const char* kBridgeDrawFolder = "vom__RUV__erzeugte__KO-Endrunden";

// The scratch list of built groups: group, system and record number in tt_ausw.
const store::Layout& tempCalLayout();

struct GroupListRow {
    QString code;  // trimmed
    int grSys = 0;
    int recNo = 0;  // in tt_ausw, from 1
};

// The tournament name of the settings table; the row is appended when it is missing.
QString loadTournamentName(const store::WorkFolder& work);
void storeTournamentName(const store::WorkFolder& work, const QString& name);

// Writes temp_cal anew from tt_ausw (in its order) and returns its rows.
std::vector<GroupListRow> buildGroupList(const store::WorkFolder& work);

struct GroupDeletion {
    QStringList deleted;  // codes whose files and group-list row went
    QStringList refused;  // codes that may not name a file: nothing done for them
};

// Deletes the chosen groups: game table, standings and the two per-group work tables, the
// first group-list row of each code (found by its trimmed code) and the display copies, and
// rewrites the group list's display copy. Empties ruv_def when no group and no assignment is
// left. The participants keep their group.
GroupDeletion deleteGroups(const store::WorkFolder& work, const QStringList& codes,
                           const QString& displayDir = platform::displayFolder(),
                           const DisplayIo& io = {});

// Blanks group and start number of every participant; the built groups stay. Empties ruv_def
// when no group is built.
void deleteGroupAssignment(const store::WorkFolder& work);

// The table and file part of the full reset: everything of the last tournament except the
// federation data that a following import still needs. Closes the table-occupancy window just
// before its table goes. The caller closes the knock-out screens first.
void resetTournamentFiles(const store::WorkFolder& work,
                          const QString& displayDir = platform::displayFolder(),
                          const DisplayIo& io = {});

// Deletes the converted participant download (spieler_ttr with every extension).
void deleteParticipantDownload(const store::WorkFolder& work);

}  // namespace shell
