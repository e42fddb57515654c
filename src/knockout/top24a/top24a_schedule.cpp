/*
 * Describes the schedule of variant A as one constant record: the matches of each round, a view
 * for the men and one for the women, the texts and the way plans are marked and checked.
 */
#include "knockout/top24a/top24a_schedule.h"

#include "knockout/common/schedule_plan.h"
#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {
namespace {

ScheduleDescriptor build() {
    ScheduleDescriptor d;
    // Each number is a row within one sex, and no row stands in two rounds. The view's offset
    // leads to the table row: 53 means row 117 for the women, 64 + 53.
    d.rounds = {{1, 3, 5, 7, 9, 15, 17, 23, 25, 31, 33, 39},
                {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 49, 51},
                {4, 53, 12, 20, 28, 36, 41, 43, 45, 47, 50, 63},
                {16, 55, 32, 57, 42, 59, 46, 61}};
    // The men's view comes first, so its index is 0 and the women's is 1.
    for (const bool women : {false, true}) {
        ScheduleView v;
        v.offset = women ? kWomenOffset : 0;
        v.women = women;
        v.roundTail = QStringLiteral("    SPEICHERN ?");
        v.closeTail = QStringLiteral("  (Platz 1-24)   SPEICHERN ?");
        d.views.push_back(v);
    }
    d.layout = &engine::top24aSystem();
    d.marks = ScheduleMarks::KeptUntilSaved;
    d.checks = ScheduleChecks::Time;
    d.separateCaption = QStringLiteral("m/w  starten getrennt.             ( T1-T12 )");
    d.simultaneousCaption = QStringLiteral("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)");
    d.planSlots = twoViewSlots;
    return d;
}

}  // namespace

const ScheduleDescriptor& top24aSchedule() {
    static const ScheduleDescriptor d = build();
    return d;
}

}  // namespace knockout::top24a
