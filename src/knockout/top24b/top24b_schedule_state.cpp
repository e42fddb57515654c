/*
 * Keeps the typed tables and times of the schedule panel apart from its widgets and moves them to
 * and from the bracket. showRound() fills the boxes of one round from the table, typing changes
 * them and marks the round, and save() writes them back if the mark is set. The automatic plan
 * skips the boxes and writes straight to the table. Rows are counted with offset_, so the sex must
 * be set before a round is shown.
 */
#include "knockout/top24b/top24b_schedule_state.h"

#include "knockout/engine/top24b_layout.h"
#include "knockout/top48/schedule_bracket.h"

namespace knockout::top24b {
namespace {

const QString kNothingStored = QLatin1String(knockout::kNothingStored);

}  // namespace

ScheduleState24::ScheduleState24(ScheduleBracket& bracket) : bracket_(bracket) {
    reset();
}

void ScheduleState24::typeTable(int round, int k, const QString& text) {
    // Rounds and pairs count from 1, the arrays from 0: round 2, pair 3 is boxes_[1][2]. A number
    // out of range makes at() throw.
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).table = text;
    marks_.at(std::size_t(round - 1)) = true;
}

void ScheduleState24::typeTime(int round, int k, const QString& text) {
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).time = text;
    marks_.at(std::size_t(round - 1)) = true;
}

void ScheduleState24::reset() {
    for (auto& round : boxes_)
        for (SchedulePairView& b : round) b = {false, blankTableBox(), blankTimeBox(), {}};
    highlighted_ = 0;
    marks_.fill(false);
}

std::optional<platform::Message> ScheduleState24::question(LeaveBy by) const {
    // The test for 0 must come first, because marked(0) would index outside the array and throw.
    if (openRound_ == 0 || !marked(openRound_)) return std::nullopt;
    return unsavedQuestion(by, scheduleRoundCaption(openRound_));
}

void ScheduleState24::showRound(int round) {
    // This also drops typed input that was not saved, so question() has to be asked before a round
    // is shown.
    reset();
    const store::Table* bracket = bracket_.open();
    for (int k = 1; k <= kPairsPerRound; ++k) {
        const int row = offset_ + scheduleRecord(round, k);
        SchedulePairView& b = boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1));
        if (bracket) {
            // The pair stays hidden and blank as reset() left it, and save() later passes it on as
            // not shown.
            if (!matchOpen(*bracket, row)) continue;
            b.table = tableBoxText(plannedTable(*bracket, row));
            b.time = timeBoxText(plannedTime(*bracket, row));
        }
        b.caption =
            matchCaption(engine::top24bSystem(), bracket, offset_, scheduleRecord(round, k));
        b.visible = true;
    }
    openRound_ = round;
    highlighted_ = round;
}

platform::Outcome ScheduleState24::save() {
    wrote_ = false;
    const int round = openRound_;
    // The draw is fetched before the mark is looked at, so a save with nothing typed can still
    // build a missing draw.
    const DrawForPlan draw = bracket_.ensure();
    if (auto refused = noDrawToPlan(draw)) return *refused;
    if (round == 0 || !marked(round)) return {};
    std::array<TypedPair, kPairsPerRound> typed;
    for (int k = 1; k <= kPairsPerRound; ++k) {
        const SchedulePairView& b = pair(round, k);
        if (!b.visible) {
            typed[std::size_t(k - 1)].shown = false;
            continue;
        }
        // The times of all shown pairs are checked before the write starts, so one bad time in
        // pair 8 also keeps pairs 1 to 7 out of the table.
        if (const QString problem = timeProblem(b.time); !problem.isEmpty()) {
            const QString where =
                b.caption.isEmpty() ? QString() : b.caption + QStringLiteral(":\n");
            return platform::refused(scheduleRefusal(where + problem + kNothingStored));
        }
        typed[std::size_t(k - 1)] = {b.table, b.time, true};
    }
    const auto failed =
        writeOnCopy(*draw.table, [&](store::Table& t) { saveRound(t, round, offset_, typed); });
    // A failed write returns before the mark is cleared, so the input still counts as unsaved and
    // question() asks again.
    if (failed) return platform::refused(scheduleRefusal(*failed + kNothingStored));
    marks_.at(std::size_t(round - 1)) = false;
    wrote_ = true;
    return timedScheduleNotice(QStringLiteral("Erledigt !"), platform::Icon::None, 1500);
}

platform::Outcome ScheduleState24::planAutomatically(const AutoRequest24& request) {
    wrote_ = false;
    // Checked ahead of the reset, so a refused start time leaves boxes and marks as they were.
    if (const QString problem = timeProblem(request.startBox); !problem.isEmpty())
        return platform::refused(scheduleRefusal(QStringLiteral("Turnierstart: ") + problem));
    reset();
    const DrawForPlan draw = bracket_.ensure();
    if (auto refused = noDrawToPlan(draw)) return *refused;
    const auto plan = top24bAutomaticPlan(request);
    // A plan that finds no open match leaves the file untouched.
    store::Table trial = *draw.table;
    // The plan runs first on a throwaway copy, because its result decides whether the real table
    // is written at all and which notice appears.
    const bool written = top48::applyPlan(trial, plan) > 0;
    if (written) {
        const auto failed =
            writeOnCopy(*draw.table, [&](store::Table& t) { top48::applyPlan(t, plan); });
        if (failed) return platform::refused(scheduleRefusal(*failed + kNothingStored));
        wrote_ = true;
    }
    return timedScheduleNotice(
        written ? QStringLiteral("Zeitplan eingetragen !")
                : QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"),
        platform::Icon::Question, 2000);
}

}  // namespace knockout::top24b
