/*
 * Holds the schedule boxes of the rounds while the operator edits them and carries them to and
 * from the bracket table. Showing a round fills its boxes from the table, typing changes a box and
 * marks the round as unsaved, and the questions ask about saving only while the shown round is
 * marked. Saving checks all times before it writes and clears the mark only on success. The
 * automatic plan discards the typed entries and writes straight to the table, so the round must be
 * shown again to see it.
 */
#include "knockout/top24a/top24a_schedule_state.h"

#include "knockout/common/schedule_boxes.h"
#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {
namespace {

const QString kUnsavedTitle = QStringLiteral("Eingaben wurden nicht gespeichert !");
const QString kNothingStored = QLatin1String(knockout::kNothingStored);

}  // namespace

int pairCount(int round) {
    return int(scheduleRoundRows(round).size());
}

QString roundCaption(int round) {
    return QStringLiteral("Runde %1").arg(round);
}

ScheduleState::ScheduleState(ScheduleBracket& bracket) : bracket_(bracket) {
    reset();
}

// round and k count from 1, while the containers count from 0; at() throws for a number out of
// range. The mark is set even if the text equals the old one.
void ScheduleState::typeTable(int round, int k, const QString& text) {
    boxes_.at(round - 1).at(k - 1).table = text;
    marks_.at(round - 1) = true;
}

void ScheduleState::typeTime(int round, int k, const QString& text) {
    boxes_.at(round - 1).at(k - 1).time = text;
    marks_.at(round - 1) = true;
}

// Clears the boxes of all rounds but leaves the unsaved marks and the shown round alone. A caller
// that discards entries for good has to clear the marks itself.
void ScheduleState::reset() {
    for (auto& round : boxes_)
        for (SchedulePair& b : round) b = {false, blankTableBox(), blankTimeBox(), {}};
    highlighted_ = 0;
}

// Nothing is asked before a round has been shown or while the shown round is unmarked; marks of
// other rounds do not count here.
std::optional<platform::Message> ScheduleState::question(const QString& text) const {
    if (shownRound_ == 0 || !marked(shownRound_)) return std::nullopt;
    platform::Message m;
    m.text = QStringLiteral("Zeitplan von ") + roundCaption(shownRound_) + text;
    m.title = kUnsavedTitle;
    m.icon = platform::Icon::Stop;
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::Yes;
    return m;
}

std::optional<platform::Message> ScheduleState::roundQuestion() const {
    return question(QStringLiteral("    SPEICHERN ?"));
}

std::optional<platform::Message> ScheduleState::closeQuestion() const {
    return question(QStringLiteral("  (Platz 1-24)   SPEICHERN ?"));
}

// Puts its words before the round question, so round 2 reads "Bisherige Eingaben in Zeitplan von
// Runde 2    SPEICHERN ?".
std::optional<platform::Message> ScheduleState::sexSwitchQuestion() const {
    auto q = roundQuestion();
    if (q) q->text.prepend(QStringLiteral("Bisherige Eingaben in "));
    return q;
}

// Typed text is lost through the reset, so roundQuestion must be asked and answered before this
// call.
void ScheduleState::showRound(int round) {
    reset();
    const store::Table* bracket = bracket_.open();
    const auto rows = scheduleRoundRows(round);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SchedulePair& b = boxes_.at(round - 1).at(k);
        const int row = offset() + rows[k];
        // A match that is no longer open keeps its reset box and stays invisible. Without a
        // bracket table every match of the round is shown, with blank boxes.
        if (bracket && !matchOpen(*bracket, row)) continue;
        if (bracket) {
            b.table = tableBoxText(plannedTable(*bracket, row));
            b.time = timeBoxText(plannedTime(*bracket, row));
        }
        b.caption = matchCaption(engine::top24aSystem(), bracket, offset(), rows[k]);
        b.visible = true;
    }
    shownRound_ = round;
    highlighted_ = round;
}

platform::Outcome ScheduleState::save() {
    // Round and offset are read before ensure(), which may run the window's own code, so the save
    // stays with the round that was on show.
    const int round = shownRound_;
    const int rowOffset = offset();
    // Comes before the check of the mark, so a save with nothing to write can still open or create
    // the table.
    const DrawForPlan draw = bracket_.ensure();
    if (auto refused = noDrawToPlan(draw)) return *refused;
    if (round == 0 || !marked(round)) return {};
    const auto rows = scheduleRoundRows(round);
    // First pass, which only checks: one bad time refuses the whole round before anything is
    // written. Matches that are hidden or no longer open are passed over, as they are not written
    // either.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const SchedulePair& b = boxes_.at(round - 1).at(k);
        if (!b.visible || !matchOpen(*draw.table, rowOffset + rows[k])) continue;
        if (const QString problem = timeProblem(b.time); !problem.isEmpty()) {
            const QString where =
                b.caption.isEmpty() ? QString() : b.caption + QStringLiteral(":\n");
            return platform::refused(scheduleRefusal(where + problem + kNothingStored));
        }
    }
    const auto failed = writeOnCopy(*draw.table, [&](store::Table& t) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const SchedulePair& b = boxes_.at(round - 1).at(k);
            const int row = rowOffset + rows[k];
            // The same condition as in the check, so only rows whose time was checked are written.
            if (b.visible && matchOpen(t, row))
                writePlan(t, row, storedTable(b.table), storedTime(b.time));
        }
    });
    if (failed) return platform::refused(scheduleRefusal(*failed + kNothingStored));
    // Reached only after a successful write; a refused save keeps the mark and the question comes
    // again.
    marks_.at(round - 1) = false;
    return timedScheduleNotice(QStringLiteral("Erledigt !"), platform::Icon::None, 1500);
}

platform::Outcome ScheduleState::planAutomatically(const AutoScheduleRequest& request) {
    // Checked before the reset, so a wrong start time leaves the typed entries in place. Past this
    // point they are gone, even if no draw can be had.
    if (const QString problem = timeProblem(request.startBox); !problem.isEmpty())
        return platform::refused(scheduleRefusal(QStringLiteral("Turnierstart: ") + problem));
    reset();
    marks_.fill(false);
    const DrawForPlan draw = bracket_.ensure();
    if (auto refused = noDrawToPlan(draw)) return *refused;
    const auto plan = top24aAutomaticPlan(request);
    // A plan that finds no pending match leaves the file untouched.
    store::Table trial = *draw.table;
    // The plan is applied twice: here to learn whether it writes anything, then to the real table
    // only if it does.
    const bool written = applyAutomaticPlan(trial, plan);
    if (written) {
        const auto failed =
            writeOnCopy(*draw.table, [&](store::Table& t) { applyAutomaticPlan(t, plan); });
        if (failed) return platform::refused(scheduleRefusal(*failed + kNothingStored));
    }
    return timedScheduleNotice(automaticScheduleNotice(written), platform::Icon::Question, 2000);
}

}  // namespace knockout::top24a
