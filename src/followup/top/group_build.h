#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "groups/game_table_builder.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "store/work_folder.h"

// Building one new TOP group: its game table from the program's game-table builder, and its row
// in the group list.
namespace followup {

enum class Schedule {
    Normal,  // G_2_20ER.SYS
    Ext,     // EXT_2_20.SYS: the games inside each half of the seats first
};

struct ScheduleChoice {
    QString file;
    std::optional<platform::Message> notice;  // EXT requested but missing: the normal one is used
};
ScheduleChoice chooseSchedule(const store::WorkFolder& work, Schedule requested);

// "... schon vorhanden. Überschreiben ?" when the group has a game table; nothing otherwise.
std::optional<platform::Message> overwriteQuestion(const store::WorkFolder& work,
                                                   const QString& code);

enum class TargetResult {
    Built,   // game table written and the group registered
    Kept,    // the operator kept the existing group as it was
    TooFew,  // fewer than two players: no game table, and none left from an earlier build
    Failed,  // the table or the group list could not be written: the group is as it was
};

struct TargetBuild {
    QString code;  // padded
    TargetResult result = TargetResult::Failed;
    int seats = 0;
    int games = 0;
    std::vector<platform::Message> messages;
    bool hadTable = false;               // the group had a game table before this build
    std::optional<QByteArray> oldTable;  // that table, to put back
};

// The group's game table from its tt_alle rows in position order and the schedule file, by the
// program's game-table builder.
groups::GameTableBuild t24_spiele_liste(const store::WorkFolder& work, const QString& code,
                                        const QString& scheduleFile,
                                        const QString& displayDir = platform::displayFolder());
// The same, one build of a stage that reads its sources once, in their working folder.
groups::GameTableBuild t24_spiele_liste(const QString& code, groups::GameTableSources& sources,
                                        const QString& displayDir);

// Writes the game table of the group with t24_spiele_liste; Built here means written, not yet
// registered. A group of fewer than two players gets the "FEHLER:" message; what an earlier
// build left of it (game table, standings, group-list row) is deleted, so that nothing reads the
// old members' data as this group's. A table that cannot be written stays as it was.
// hadTable: whether the group had a game table when the stage was planned (only then is
// there an old one to keep for putting back).
TargetBuild buildGameTable(const store::WorkFolder& work, const QString& code,
                           groups::GameTableSources& sources,
                           const QString& displayDir = platform::displayFolder(),
                           bool hadTable = true);

// Registers every written group in one write of the group list, with its seat count and the
// winning games, and confirms each ("ERLEDIGT !"). When the group list cannot be written, each
// of their game tables is put back as it was and they count as failed.
void registerBuilt(const store::WorkFolder& work, std::vector<TargetBuild>& builds,
                   int winningGames);

// Both for one group.
TargetBuild buildAndRegister(const store::WorkFolder& work, const QString& code, int winningGames,
                             const QString& scheduleFile,
                             const QString& displayDir = platform::displayFolder());

// The whole step for one group with its notice and question, asked through the service.
TargetBuild t24_spiele_erstellen(const store::WorkFolder& work, const QString& code,
                                 int winningGames, Schedule schedule, platform::Messages& messages,
                                 const QString& displayDir = platform::displayFolder());

}  // namespace followup
