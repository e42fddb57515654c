/*
 * Holds the box texts of a schedule panel and carries them to and from the bracket table.
 * showRound fills the pairs of one round and remembers the view and start row they came from; the
 * type methods change a box and mark its round; save checks that round and writes it back to the
 * remembered place. planAutomatically drops the boxes and writes a computed plan for the views
 * instead. Both writing paths get their table from drawToWrite and change it through writeOnCopy,
 * and wrote_ tells afterwards whether anything was written.
 */
#include "knockout/common/schedule_state.h"

#include <algorithm>

namespace knockout {
namespace {

QString roundCaption(int round) {
    return QStringLiteral("Runde %1").arg(round);
}

// The loaded texts equal the shown ones, so an untouched blank box does not count as changed in
// firstProblem.
SchedulePair blankPair() {
    SchedulePair p;
    p.table = p.loadedTable = blankTableBox();
    p.time = p.loadedTime = blankTimeBox();
    return p;
}

}  // namespace

// pairs_ gets its full shape here, one entry per row of each round, because reset only overwrites
// pairs that exist already.
ScheduleState::ScheduleState(const ScheduleDescriptor& schedule, ScheduleBracket& bracket)
    : schedule_(schedule), bracket_(bracket), marks_(schedule.rounds.size(), false) {
    for (const std::vector<int>& rows : schedule_.rounds) pairs_.emplace_back(rows.size());
    reset();
}

// Rounds and pairs count from 1, so round 2, pair 5 is pairs_[1][4]; a number out of range throws
// from at(). loadedTable keeps its old text, and that difference is how firstProblem recognises a
// changed box.
void ScheduleState::typeTable(int round, int k, const QString& text) {
    pairs_.at(round - 1).at(k - 1).table = text;
    marks_.at(round - 1) = true;
}

void ScheduleState::typeTime(int round, int k, const QString& text) {
    pairs_.at(round - 1).at(k - 1).time = text;
    marks_.at(round - 1) = true;
}

// shownRound_, shownView_ and shownStart_ are left alone, so save still knows its round after a
// reset.
void ScheduleState::reset() {
    for (auto& round : pairs_) std::fill(round.begin(), round.end(), blankPair());
    highlighted_ = 0;
    if (schedule_.marks == ScheduleMarks::ClearedByReset)
        std::fill(marks_.begin(), marks_.end(), false);
}

std::optional<platform::Message> ScheduleState::question(const QString& text) const {
    // The test for 0 has to come first: marked(0) would index with -1 and throw.
    if (shownRound_ == 0 || !marked(shownRound_)) return std::nullopt;
    platform::Message m;
    m.text = text;
    m.title = QStringLiteral("Eingaben wurden nicht gespeichert !");
    m.icon = platform::Icon::Stop;
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::Yes;
    return m;
}

std::optional<platform::Message> ScheduleState::roundQuestion() const {
    return question(QStringLiteral("Zeitplan von ") + roundCaption(shownRound_) +
                    schedule_.views.at(view_).roundTail);
}

std::optional<platform::Message> ScheduleState::closeQuestion() const {
    return question(QStringLiteral("Zeitplan von ") + roundCaption(shownRound_) +
                    schedule_.views.at(view_).closeTail);
}

std::optional<platform::Message> ScheduleState::viewQuestion() const {
    return question(QStringLiteral("Bisherige Eingaben in Zeitplan von ") +
                    roundCaption(shownRound_) + QStringLiteral("    SPEICHERN ?"));
}

// Under the other mark rules a No changes nothing here, and the round stays marked.
void ScheduleState::declined() {
    if (schedule_.marks == ScheduleMarks::ClearedByNo && shownRound_ != 0)
        marks_.at(shownRound_ - 1) = false;
}

void ScheduleState::showRound(int round) {
    reset();
    const ScheduleView& view = schedule_.views.at(view_);
    const store::Table* t = bracket_.open();
    const std::optional<int> start = t ? bracket_.viewStart(*t, view) : std::nullopt;
    // A view the table does not hold shows its pairs blank, as without a table.
    const store::Table* read = start ? t : nullptr;
    const std::vector<int>& rows = schedule_.rounds.at(round - 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SchedulePair& p = pairs_.at(round - 1).at(k);
        // A match that is no longer open keeps the hidden, blank pair that reset left.
        if (read && !matchOpen(*read, *start + rows[k])) continue;
        if (read) {
            p.table = p.loadedTable = tableBoxText(plannedTable(*read, *start + rows[k]));
            p.time = p.loadedTime = timeBoxText(plannedTime(*read, *start + rows[k]));
        }
        // Without a start row in the table the caption is worked out from the view's own offset.
        if (schedule_.layout)
            p.caption = matchCaption(*schedule_.layout, read, start.value_or(view.offset), rows[k],
                                     view.placeOffset);
        p.visible = true;
    }
    shownRound_ = round;
    highlighted_ = round;
    shownView_ = view_;
    // Stays empty when nothing could be read; save then looks the start up itself.
    shownStart_ = read ? start : std::nullopt;
}

// The first box of the shown round that the operator changed, that would be written and that
// cannot be stored.
QString ScheduleState::firstProblem(const store::Table& bracket, int start) const {
    // Goes through the pairs in order and returns the first problem only, with the pair's caption
    // in front if it has one. An empty text means that the round can be stored.
    const std::vector<int>& rows = schedule_.rounds.at(shownRound_ - 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const SchedulePair& p = pairs_.at(shownRound_ - 1).at(k);
        // The same condition as for writing in save: a box that would not be written must not
        // block the others.
        if (!p.visible || !matchOpen(bracket, start + rows[k])) continue;
        QString problem;
        if (schedule_.checks == ScheduleChecks::TableAndTime && p.table != p.loadedTable)
            problem = tableProblem(p.table, schedule_.tables);
        // The time is looked at only if the table box of the same pair gave no problem.
        if (problem.isEmpty() && p.time != p.loadedTime) problem = timeProblem(p.time);
        if (!problem.isEmpty())
            return (p.caption.isEmpty() ? QString() : p.caption + QStringLiteral(":\n")) + problem;
    }
    return {};
}

// Callers dereference ended as soon as they get a null pointer, so every path that returns null
// has to fill it. With noDraw set the table is only opened, never built; if it is absent, planning
// ends with an empty outcome and saving with the refusal text.
store::Table* ScheduleState::drawToWrite(std::optional<platform::Outcome>& ended, bool planning) {
    if (schedule_.noDraw) {
        store::Table* t = bracket_.open();
        if (!t) ended = planning ? platform::Outcome{} : platform::refused(*schedule_.noDraw);
        return t;
    }
    const DrawForPlan draw = bracket_.ensure();
    ended = noDrawToPlan(draw);
    return draw.table;
}

platform::Outcome ScheduleState::save() {
    wrote_ = false;
    const int round = shownRound_;
    std::optional<platform::Outcome> ended;
    // The table is fetched before the mark is looked at, so a missing one ends the save even when
    // nothing was typed.
    store::Table* t = drawToWrite(ended, false);
    if (!t) return *ended;
    if (round == 0 || !marked(round)) return {};
    // Uses the view and start from the time of showing, not view_, which setView may have changed
    // since. Otherwise the typed texts would land in the rows of another view.
    const std::optional<int> start =
        shownStart_ ? shownStart_ : bracket_.viewStart(*t, schedule_.views.at(shownView_));
    const platform::Outcome done =
        timedScheduleNotice(QStringLiteral("Erledigt !"), platform::Icon::None, 1500);
    if (!start) {
        // The view it was typed for is no longer in the table: there is nothing to write into.
        marks_.at(round - 1) = false;
        return done;
    }
    if (schedule_.checks != ScheduleChecks::None) {
        if (const QString problem = firstProblem(*t, *start); !problem.isEmpty())
            return platform::refused(scheduleRefusal(problem + QLatin1String(kNothingStored)));
    }
    const std::vector<int>& rows = schedule_.rounds.at(round - 1);
    // A failure comes back as a text; the return below then leaves the mark set, so the typing
    // still counts as unsaved.
    const auto failed = writeOnCopy(*t, [&](store::Table& w) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const SchedulePair& p = pairs_.at(round - 1).at(k);
            // Rows in the descriptor are relative to the view: with a start of 33, a row entry of
            // 2 means table row 35.
            const int row = *start + rows[k];
            if (p.visible && matchOpen(w, row))
                knockout::writePlan(w, row, storedTable(p.table), storedTime(p.time));
        }
    });
    if (failed) return platform::refused(scheduleRefusal(*failed + QLatin1String(kNothingStored)));
    marks_.at(round - 1) = false;
    wrote_ = true;
    return done;
}

platform::Outcome ScheduleState::planAutomatically(const AutoScheduleInputs& inputs) {
    wrote_ = false;
    // The start time is checked before the reset, so a refused one costs the operator none of the
    // typed boxes.
    if (schedule_.checks != ScheduleChecks::None) {
        if (const QString problem = timeProblem(inputs.startBox); !problem.isEmpty())
            return platform::refused(scheduleRefusal(QStringLiteral("Turnierstart: ") + problem));
    }
    reset();
    // Unsaved typing is dropped without a question; a draw that is not there keeps it when
    // none is built.
    if (!schedule_.noDraw) std::fill(marks_.begin(), marks_.end(), false);
    std::optional<platform::Outcome> ended;
    store::Table* t = drawToWrite(ended, true);
    if (!t) return *ended;
    std::fill(marks_.begin(), marks_.end(), false);
    return applyPlan(*t, automaticPlan(schedule_, inputs));
}

// Turns the plan's view and row into table rows and writes the open matches among them. The starts
// are looked up once, in the order of the views, so that m.view can serve as index.
platform::Outcome ScheduleState::applyPlan(store::Table& bracket,
                                           const std::vector<PlannedMatch>& plan) {
    std::vector<std::optional<int>> starts;
    for (const ScheduleView& v : schedule_.views) starts.push_back(bracket_.viewStart(bracket, v));
    auto rowOf = [&](const PlannedMatch& m) {
        const std::optional<int>& start = starts.at(std::size_t(m.view));
        // Matches of a view that the table does not hold all map to row 0, so leaving them out
        // depends on matchOpen turning that row down.
        return start ? *start + m.row : 0;
    };
    // A plan that finds no open match leaves the file untouched.
    const bool any = std::any_of(plan.begin(), plan.end(), [&](const PlannedMatch& m) {
        return matchOpen(bracket, rowOf(m));
    });
    if (any) {
        const auto failed = writeOnCopy(bracket, [&](store::Table& w) {
            for (const PlannedMatch& m : plan)
                if (matchOpen(w, rowOf(m))) knockout::writePlan(w, rowOf(m), m.table, m.time);
        });
        if (failed)
            return platform::refused(scheduleRefusal(*failed + QLatin1String(kNothingStored)));
        wrote_ = true;
    }
    // Both cases return a notice; only wrote_ tells the caller whether the table changed.
    return timedScheduleNotice(any ? QStringLiteral("Zeitplan eingetragen !")
                                   : QStringLiteral("Turnier schon beendet, kein Eintrag mehr "
                                                    "möglich !"),
                               platform::Icon::Question, 2000);
}

}  // namespace knockout
