#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

#include "groups/schedule_block.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Turning a round-robin group of tt_alle into its game table: one row per game in the order of
// play, pairings from a schedule file. Result entry, standings, umpire sheets and the result
// export all rely on the row rules kept here (game number = record number, no games of the bye
// seat, rounds counted 1 .. seats - 1 in the order of play, readiness `ok`).
namespace groups {

enum class BuildOutcome {
    Built,    // written and copied to the display folder; the caller registers the group
    TooFew,   // fewer than two participants: nothing written, nothing told
    Refused,  // refusal says why; files are as they were
};

struct GameTableBuild {
    BuildOutcome outcome = BuildOutcome::TooFew;
    int seats = 0;  // participants rounded up to even (the caller's sys_anz); 0 when too few
    int games = 0;
    int rounds = 0;
    std::optional<platform::Message> refusal;  // for the caller to show
    bool built() const { return outcome == BuildOutcome::Built; }
};

// What the builds of one run read besides their groups: tt_alle, the schedule file and the game
// table template, each read on first use and kept for the run, which must leave these files as
// they are. A caller that holds tt_alle as it stands on disk hands it in. The builds' tables and
// display copies are looked up in one listing of each folder: the run writes no other spelling
// of their names meanwhile.
class GameTableSources {
  public:
    GameTableSources(store::WorkFolder work, QString scheduleFile,
                     const store::Table* ttAlle = nullptr);
    const QString& scheduleFile() const { return scheduleFile_; }
    // Each throws store::StoreError when its file cannot be read; the last two give nothing
    // when the folder has no such file.
    const store::Table& ttAlle();
    const store::Table* schedule();
    const store::Table* gameTemplate();
    // The schedule's rounds for a group size; none without a schedule file.
    const std::vector<ScheduleRound>& scheduleBlock(int seats);
    // Path of a group's game table, existing or new.
    QString tablePath(const QString& code);
    const store::WorkFolder& display(const QString& displayDir);

  private:
    store::WorkFolder work_;
    QString scheduleFile_;
    const store::Table* given_;
    std::optional<store::Table> ttAlle_, schedule_, template_;
    bool scheduleRead_ = false, templateRead_ = false;
    std::optional<store::WorkFolder> listed_, display_;
    std::map<int, std::vector<ScheduleRound>> blocks_;
};

// Builds the game table of the group with the listed code (four characters, trailing blanks
// included) from the schedule file ("G_2_20ER.SYS" or "EXT_2_20.SYS"), with the operator's
// round order when changedOrder is set. The table is named after the trimmed code and replaces
// an older one (with its results) only when the new one holds every game of the group; a
// schedule that lacks rounds for the group's size leaves the old table and tells the operator.
// A code that cannot be a file name is refused with a message.
GameTableBuild spiele_liste1(const store::WorkFolder& work, const QString& groupCode,
                             const QString& scheduleFile, bool changedOrder,
                             const QString& displayDir = platform::displayFolder());
// The same, one build of a run that reads its sources once, in the sources' working folder.
GameTableBuild spiele_liste1(const QString& groupCode, GameTableSources& sources, bool changedOrder,
                             const QString& displayDir = platform::displayFolder());

// Readiness of a game for the result export: 1 when both players have a player identity, plus 2
// when B's age group is given and equals A's.
int readiness(const QString& playerA, const QString& playerB, const QString& ageGroupA,
              const QString& ageGroupB);

}  // namespace groups
