/*
 * Builds one constant descriptor that holds what a schedule panel needs for these draws: the
 * rounds, a view for each sex, the captions and the slot planner.
 */
#include "knockout/top24b/top24b_schedule.h"

#include "knockout/common/schedule_plan.h"
#include "knockout/common/sixteen_draw_rounds.h"
#include "knockout/engine/top24b_layout.h"

namespace knockout::top24b {
namespace {

ScheduleDescriptor build() {
    ScheduleDescriptor d;
    d.rounds = sixteenDrawRounds();
    for (const bool women : {false, true}) {
        ScheduleView v;
        // The offset is added to a record number to reach the bracket row: record 5 is row 5 for
        // the men and row 53 for the women.
        v.offset = women ? kSexRows : 0;
        v.women = women;
        v.roundTail = QStringLiteral("  (Platz 1-16)   SPEICHERN ?");
        v.closeTail = QStringLiteral("  (Platz 1-24)   SPEICHERN ?");
        d.views.push_back(v);
    }
    d.layout = &engine::top24bSystem();
    d.marks = ScheduleMarks::ClearedByReset;
    d.checks = ScheduleChecks::Time;
    d.separateCaption = QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )");
    d.simultaneousCaption = QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)");
    d.simultaneousChosen = true;
    d.planSlots = twoViewSlots;
    return d;
}

}  // namespace

const ScheduleDescriptor& top24bSchedule() {
    static const ScheduleDescriptor d = build();
    return d;
}

}  // namespace knockout::top24b
