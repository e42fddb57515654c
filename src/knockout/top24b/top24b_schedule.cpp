#include "knockout/top24b/top24b_schedule.h"

#include "knockout/common/schedule_plan.h"
#include "knockout/engine/top24b_layout.h"

namespace knockout::top24b {
namespace {

ScheduleDescriptor build() {
    ScheduleDescriptor d;
    // Main draw and consolation first, the placement draws as soon as their players can be
    // there.
    d.rounds = {{1, 3, 5, 7, 9, 11, 13, 15},
                {2, 6, 10, 14, 18, 22, 26, 30},
                {4, 12, 33, 35, 20, 28, 37, 39},
                {8, 41, 34, 45, 24, 43, 38, 47}};
    for (const bool women : {false, true}) {
        ScheduleView v;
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
