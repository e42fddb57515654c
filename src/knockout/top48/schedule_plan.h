#pragma once

#include <QString>
#include <vector>

#include "knockout/top48/schedule_rounds.h"

// The automatic schedule: every match of the four parts gets a table and a start time from a
// start, a fixed time per match and how the two sexes share the 24 tables.
namespace knockout::top48 {

// Ten slots of time; round r plays in slots 2r - 1 and 2r.
inline constexpr int kSlots = 2 * kRounds;

enum class Sharing {
    Separate,      // the sexes alternate slot by slot, each on all 24 tables
    Simultaneous,  // both sexes every slot: the first on tables 1-12, the other on 13-24
};

struct AutoRequest {
    QString startBox = QStringLiteral("  :  ");  // as typed, "99:99"
    int minutesPerMatch = 0;
    Sex first = Sex::Men;
    Sharing sharing = Sharing::Separate;
};

// The time text (hhmm) of slot 1..10. Slot 1 is the start as typed; the later ones count on
// from it in minutes, and go on past midnight with hours 24, 25, ...
QString slotTime(const QString& startBox, int minutesPerMatch, int slot);

// The two parts that play side by side in a slot: group A on tables from 1, group B on tables
// from 13.
struct SlotParts {
    Part groupA, groupB;
};
SlotParts partsOfSlot(Sex first, Sharing sharing, bool secondSlotOfRound);

struct PlannedMatch {
    int row = 0;    // of the whole table, 1-320
    QString table;  // `T_1`: " 1" .. "24"
    QString time;   // `Z_1`: hhmm
};

// All 192 matches in the order they are written: round by round, its first slot and then its
// second, group A and then group B, pair by pair.
std::vector<PlannedMatch> automaticPlan(const AutoRequest& request);

}  // namespace knockout::top48
