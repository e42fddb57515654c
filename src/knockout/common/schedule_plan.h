#pragma once

#include <QString>
#include <vector>

#include "knockout/common/schedule_descriptor.h"

// The automatic schedule: every match of the views gets a table and a start time from a start,
// a fixed time per match and how the views share the tables.
namespace knockout {

// What the automatic schedule panel was given.
struct AutoScheduleInputs {
    QString startBox = QStringLiteral("  :  ");  // as typed, "99:99"
    int minutesPerMatch = 0;
    bool womenFirst = false;    // the second view starts (the women, the consolation draw)
    bool simultaneous = false;  // both at the same time on the following tables
};

// The time text (hhmm) of slot 0, 1 ... Slot 0 is the start as typed; the later ones count on
// from it in minutes and go on past midnight with hours 24, 25 ... Hours that need three digits
// do not fit the four characters: such a slot gets no time rather than a wrong one.
QString slotTime(const QString& startBox, int minutesPerMatch, int slot);

struct PlannedMatch {
    int view = 0;
    int row = 0;    // within the view
    QString table;  // `T_1`: the number right-aligned, " 1" .. "24"
    QString time;   // `Z_1`: hhmm
    bool operator==(const PlannedMatch&) const = default;
};

// Every match of the views in the order they are written: round by round, slot by slot, group
// by group, pair by pair.
std::vector<PlannedMatch> automaticPlan(const ScheduleDescriptor& schedule,
                                        const AutoScheduleInputs& inputs);

// The slots of the systems whose two views (the sexes, or the main and the consolation draw) take
// turns on the tables from 1, or play at once with the second view on the tables after the
// first one's.
std::vector<PlanSlot> twoViewSlots(int round, int pairs, bool secondViewFirst, bool simultaneous);

}  // namespace knockout
