/*
 * Describes the sixteen-player schedule as two views, main and consolation, and ties it to the
 * open bracket table. The descriptor is built once and shared. Ko16ScheduleBracket keeps two
 * callbacks instead of values, so each call works with the table and discipline that are current
 * at that moment.
 */
#include "knockout/sixteen/ko16_schedule.h"

#include "knockout/common/schedule_plan.h"
#include "knockout/common/sixteen_draw_rounds.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"

namespace knockout::sixteen {
namespace {

ScheduleDescriptor build() {
    ScheduleDescriptor d;
    d.rounds = sixteenDrawRounds();
    for (const bool consolation : {false, true}) {
        ScheduleView v;
        // The consolation view starts 48 rows on, half of the 96 rows that make up one block.
        v.offset = consolation ? 48 : 0;
        v.partition = consolation ? "D" : "H";
        // This flag only tells the second view from the first here; it stands for the consolation
        // draw, not for a sex.
        v.women = consolation;
        // The two tails differ in their spaces and match the texts in
        // Ko16ScheduleState::saveQuestion, so a change belongs in both places.
        v.roundTail = QStringLiteral("  (Platz 1-16)   SPEICHERN ?");
        v.closeTail = QStringLiteral(" (Platz 1-16)    SPEICHERN ?");
        d.views.push_back(v);
    }
    d.marks = ScheduleMarks::ClearedByNo;
    d.checks = ScheduleChecks::None;
    d.noDraw = platform::Message{platform::Message::Kind::Box,
                                 QStringLiteral("Noch keine Disziplin ausgewählt ! "),
                                 {},
                                 platform::Icon::Question,
                                 platform::Buttons::Ok,
                                 platform::Answer::None,
                                 0};
    d.openShowsNoRound = true;
    d.separateCaption = QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )");
    d.simultaneousCaption = QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)");
    d.simultaneousChosen = true;
    d.planSlots = twoViewSlots;
    return d;
}

}  // namespace

const ScheduleDescriptor& ko16Schedule() {
    static const ScheduleDescriptor d = build();
    return d;
}

Ko16ScheduleBracket::Ko16ScheduleBracket(std::function<store::Table*()> table,
                                         std::function<int()> discipline)
    : table_(std::move(table)), discipline_(std::move(discipline)) {}

store::Table* Ko16ScheduleBracket::open() {
    return table_();
}

DrawForPlan Ko16ScheduleBracket::ensure() {
    return {table_(), {}};
}

std::optional<int> Ko16ScheduleBracket::viewStart(const store::Table& bracket,
                                                  const ScheduleView& view) const {
    const auto half =
        engine::findPartition(bracket, engine::ko16System(), view.partition, discipline_()).ref;
    // Without a partition for this discipline there is no start, which the caller must tell apart
    // from a start of 0. Otherwise the result is one below the partition's first: 49 gives 48.
    if (!half) return std::nullopt;
    return half->first - 1;
}

}  // namespace knockout::sixteen
