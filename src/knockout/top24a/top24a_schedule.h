#pragma once

#include <QString>
#include <span>
#include <vector>

#include "store/dbf_table.h"

// The schedule of variant A: the 44 matches of a sex in four schedule rounds, and the automatic
// plan that gives every pending match of both sexes a table and a start time.
namespace knockout::top24a {

inline constexpr int kScheduleRounds = 4;
inline constexpr int kWomenOffset = 64;

// The in-sex records (1-64) of the matches of schedule round 1..4, in box order: 12, 12, 12, 8.
std::span<const int> scheduleRoundRows(int round);

struct AutoScheduleRequest {
    QString startBox = QStringLiteral("  :  ");  // as typed, "99:99"
    int minutesPerMatch = 0;
    bool womenFirst = false;
    // Both sexes at the same time, the second on the following tables; otherwise the second sex
    // plays one match duration later on the same tables.
    bool simultaneous = false;
};

struct PlannedMatch {
    int record = 0;  // of the whole table, 1-128
    QString table;   // `T_1`: " 1" .. "24"
    QString time;    // `Z_1`: hhmm
    bool operator==(const PlannedMatch&) const = default;
};

// All 88 matches in the order they are written: round by round, the first sex and then the
// second, box by box.
std::vector<PlannedMatch> top24aAutomaticPlan(const AutoScheduleRequest& request);

// Writes the plan into every match row whose `Gew` is empty (neither called nor decided); rows
// of records beyond the table are skipped. True when a row was written.
bool applyAutomaticPlan(store::Table& bracket, const std::vector<PlannedMatch>& plan);

// The notice at the end of the automatic schedule.
QString automaticScheduleNotice(bool written);

}  // namespace knockout::top24a
