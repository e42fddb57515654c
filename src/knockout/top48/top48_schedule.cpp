#include "knockout/top48/top48_schedule.h"

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"

namespace knockout::top48 {
namespace {

constexpr int kPartRows = 80;
constexpr int kPlacesPerHalf = 24;
constexpr int kGroupBFirstTable = 13;

// Ten slots of time: round r plays in slots 2r - 2 and 2r - 1, each with two groups side by
// side on the tables from 1 and from 13. Separately the sexes alternate slot by slot, each on
// all 24 tables; simultaneously both play every slot, places 1-24 first.
std::vector<PlanSlot> slotsOf(int round, int, bool womenFirst, bool simultaneous) {
    const int first = womenFirst ? 2 : 0;  // the view of the first sex's places 1-24
    const int other = 2 - first;
    const int a = 2 * round - 2;
    if (simultaneous)
        return {{a, {{first, 1}, {other, kGroupBFirstTable}}},
                {a + 1, {{first + 1, 1}, {other + 1, kGroupBFirstTable}}}};
    return {{a, {{first, 1}, {first + 1, kGroupBFirstTable}}},
            {a + 1, {{other, 1}, {other + 1, kGroupBFirstTable}}}};
}

ScheduleView view(int index) {
    const Part p = partOfScheduleView(index);
    const bool lower = p.half == Half::Lower;
    const QString places =
        lower ? QStringLiteral("  (Platz 25-48)") : QStringLiteral("  (Platz 1-24)");
    ScheduleView v;
    v.offset = p.offset();
    v.women = p.sex == Sex::Women;
    v.placeOffset = lower ? kPlacesPerHalf : 0;
    v.roundTail = v.closeTail = places + QStringLiteral("   SPEICHERN ?");
    return v;
}

ScheduleDescriptor build() {
    ScheduleDescriptor d;
    d.rounds = {{1, 3, 5, 7, 9, 15, 17, 23, 25, 39, 41, 55},
                {2, 6, 10, 14, 18, 22, 26, 38, 42, 54, 65, 67},
                {4, 69, 12, 20, 28, 36, 44, 52, 61, 63, 66, 79},
                {16, 71, 32, 48, 57, 59, 62, 77},
                {40, 73, 58, 75}};
    for (int v = 0; v < 4; ++v) d.views.push_back(view(v));
    d.layout = &engine::top48System();
    d.marks = ScheduleMarks::KeptUntilSaved;
    d.checks = ScheduleChecks::TableAndTime;
    d.tables = engine::kTop48Tables;
    d.separateCaption = QStringLiteral("m/w  starten getrennt.             ( T1-T24 )");
    d.simultaneousCaption = QStringLiteral("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)");
    d.planSlots = slotsOf;
    return d;
}

}  // namespace

const ScheduleDescriptor& top48Schedule() {
    static const ScheduleDescriptor d = build();
    return d;
}

int scheduleView(Part part) {
    return part.offset() / kPartRows;
}

Part partOfScheduleView(int view) {
    return {view < 2 ? Sex::Men : Sex::Women, view % 2 == 0 ? Half::Upper : Half::Lower};
}

}  // namespace knockout::top48
