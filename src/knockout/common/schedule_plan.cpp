/*
 * Works out the automatic plan as a flat list of matches with view, row, table and time. It writes
 * nothing; storing the list is up to the caller.
 */
#include "knockout/common/schedule_plan.h"

#include "knockout/common/schedule_boxes.h"

namespace knockout {
namespace {

// "09:30" gives 9 * 60 + 30 = 570; a blank part counts as 0.
int startMinutes(const QString& startBox) {
    const QString t = storedTime(startBox);
    return t.left(2).trimmed().toInt() * 60 + t.mid(2).trimmed().toInt();
}

}  // namespace

QString slotTime(const QString& startBox, int minutesPerMatch, int slot) {
    // The first slot keeps the start as typed, so a blank start stays blank instead of becoming
    // "0000".
    if (slot == 0) return storedTime(startBox);
    const int t = startMinutes(startBox) + slot * minutesPerMatch;
    // The field has only two positions for the hours, so 100 hours or more give a blank time.
    if (t / 60 > 99) return QStringLiteral("    ");
    return QStringLiteral("%1%2")
        .arg(t / 60, 2, 10, QLatin1Char('0'))
        .arg(t % 60, 2, 10, QLatin1Char('0'));
}

// Each group of a slot plays all pairs of the round, on consecutive tables: from table 1 the fifth
// pair gets " 5", padded to the stored width.
std::vector<PlannedMatch> automaticPlan(const ScheduleDescriptor& schedule,
                                        const AutoScheduleInputs& in) {
    std::vector<PlannedMatch> out;
    for (int round = 1; round <= int(schedule.rounds.size()); ++round) {
        const std::vector<int>& rows = schedule.rounds[std::size_t(round - 1)];
        for (const PlanSlot& s :
             schedule.planSlots(round, int(rows.size()), in.womenFirst, in.simultaneous)) {
            const QString time = slotTime(in.startBox, in.minutesPerMatch, s.slot);
            for (const PlanGroup& g : s.groups)
                for (std::size_t k = 0; k < rows.size(); ++k)
                    out.push_back({g.view, rows[k],
                                   QString::number(g.firstTable + int(k)).rightJustified(2, u' '),
                                   time});
        }
    }
    return out;
}

// For round 2 with 4 pairs, simultaneous play uses slot 1 with tables 1 to 4 and 5 to 8. Otherwise
// the views take slots 2 and 3, both from table 1.
std::vector<PlanSlot> twoViewSlots(int round, int pairs, bool secondViewFirst, bool simultaneous) {
    const int first = secondViewFirst ? 1 : 0;
    const int second = 1 - first;
    if (simultaneous) return {{round - 1, {{first, 1}, {second, pairs + 1}}}};
    return {{2 * round - 2, {{first, 1}}}, {2 * round - 1, {{second, 1}}}};
}

}  // namespace knockout
