/*
 * Keeps the typed plan of one round of one part and carries it to and from the bracket table.
 * showRound loads the boxes, typeTable and typeTime change them and mark the round, and save
 * checks and writes them, then drops the mark. The two questions depend on that mark, so they must
 * be asked before the boxes are loaded anew. planAutomatically bypasses the boxes and writes all
 * parts at once. Both writers get their draw from ensure and write through change.
 */
#include "knockout/top48/schedule_state.h"

#include <functional>

#include "knockout/top48/schedule_text.h"

namespace knockout::top48 {
namespace {

const QString kUnsavedTitle = QStringLiteral("Eingaben wurden nicht gespeichert !");
const QString kNothingStored = QStringLiteral("\n\nNichts wurde gespeichert.");

platform::Message refusal(const QString& text) {
    return platform::toTell(text, QStringLiteral("Zeitplan"), platform::Icon::Stop);
}

// Runs the write through writeOnCopy and turns a failure text into a refusal; an empty result
// means success. The writer must use the table it is handed, not the bracket itself.
std::optional<platform::Message> change(store::Table& bracket,
                                        const std::function<void(store::Table&)>& write) {
    if (const auto failed = writeOnCopy(bracket, write)) return refusal(*failed + kNothingStored);
    return std::nullopt;
}

}  // namespace

ScheduleState::ScheduleState(ScheduleBracket& bracket) : bracket_(bracket) {
    reset();
}

// Round and pair count from 1; at() throws for a number outside the arrays.
void ScheduleState::typeTable(int round, int k, const QString& text) {
    boxes_.at(round - 1).at(k - 1).table = text;
    marks_.at(round - 1) = true;
}

void ScheduleState::typeTime(int round, int k, const QString& text) {
    boxes_.at(round - 1).at(k - 1).time = text;
    marks_.at(round - 1) = true;
}

void ScheduleState::reset() {
    for (auto& round : boxes_) {
        for (PairBox& b : round) {
            b = PairBox{};
            b.table = blankTableBox();
            b.time = blankTimeBox();
            // The loaded texts equal the blank ones, so an untouched box does not count as changed
            // in firstProblem.
            b.loadedTable = b.table;
            b.loadedTime = b.time;
        }
    }
    highlighted_ = 0;
}

std::optional<platform::Message> ScheduleState::question(const QString& text) const {
    // The test for 0 must come first: marked(0) would index below the array and throw.
    if (shownRound_ == 0 || !marked(shownRound_)) return std::nullopt;
    platform::Message m;
    m.text = text;
    m.title = kUnsavedTitle;
    m.icon = platform::Icon::Stop;
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::Yes;
    return m;
}

std::optional<platform::Message> ScheduleState::saveQuestion() const {
    const QString places = part_.half == Half::Upper ? QStringLiteral("  (Platz 1-24)")
                                                     : QStringLiteral("  (Platz 25-48)");
    return question(QStringLiteral("Zeitplan von ") + roundCaption(shownRound_) + places +
                    QStringLiteral("   SPEICHERN ?"));
}

std::optional<platform::Message> ScheduleState::partSwitchQuestion() const {
    return question(QStringLiteral("Bisherige Eingaben in Zeitplan von ") +
                    roundCaption(shownRound_) + QStringLiteral("    SPEICHERN ?"));
}

void ScheduleState::showRound(int round) {
    // Clears the pairs of the round shown before, and must precede the assignment of highlighted_,
    // which it sets to 0.
    reset();
    const store::Table* bracket = bracket_.open();
    const auto rows = roundRows(round);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        PairBox& b = boxes_.at(round - 1).at(k);
        const int row = part_.offset() + rows[k];
        // A match no longer open stays hidden, and its position stays empty, so pair k keeps
        // belonging to the k-th row. Without a draw every pair of the round is shown, blank.
        if (bracket && !matchOpen(*bracket, row)) continue;
        if (bracket) {
            b.table = tableBoxText(plannedTable(*bracket, row));
            b.time = timeBoxText(plannedTime(*bracket, row));
        }
        // Set even without a draw, so that later comparisons see only what the operator typed.
        b.loadedTable = b.table;
        b.loadedTime = b.time;
        b.caption = matchCaption(bracket, part_, rows[k]);
        b.visible = true;
    }
    shownRound_ = round;
    highlighted_ = round;
}

// The first box of the shown round that would be written and cannot be stored.
QString ScheduleState::firstProblem(const store::Table& bracket) const {
    const auto rows = roundRows(shownRound_);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const PairBox& b = boxes_.at(shownRound_ - 1).at(k);
        // The same condition as in save, so a box that would not be written cannot block the
        // others.
        if (!b.visible || !matchOpen(bracket, part_.offset() + rows[k])) continue;
        QString problem;
        // Only changed texts are checked. A stored table the check would reject can thus stay
        // while the operator alters just the time; the time is checked only if the table raised no
        // problem.
        if (b.table != b.loadedTable) problem = tableProblem(b.table);
        if (problem.isEmpty() && b.time != b.loadedTime) problem = timeProblem(b.time);
        if (!problem.isEmpty()) {
            const QString where =
                b.caption.isEmpty() ? QString() : b.caption + QStringLiteral(":\n");
            return where + problem;
        }
    }
    return {};
}

platform::Outcome ScheduleState::save() {
    const int round = shownRound_;
    const int offset = part_.offset();
    // Comes before the test of the mark, so a missing draw is made even when there is nothing
    // typed to store.
    const DrawForPlan draw = bracket_.ensure();
    if (!draw.table) {
        // No table and no text means the draw was declined, which ends here without a message; a
        // text is shown as a refusal.
        if (draw.problem.isEmpty()) return {false, {}};
        return platform::refused(refusal(draw.problem + kNothingStored));
    }
    if (round == 0 || !marked(round)) return {};
    store::Table& bracket = *draw.table;
    if (const QString problem = firstProblem(bracket); !problem.isEmpty())
        return platform::refused(refusal(problem + kNothingStored));
    const auto failed = change(bracket, [&](store::Table& t) {
        const auto rows = roundRows(round);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const PairBox& b = boxes_.at(round - 1).at(k);
            const int row = offset + rows[k];
            // Writes each visible open pair, changed or not; unchanged ones go back with their
            // loaded texts.
            if (b.visible && matchOpen(t, row))
                writePlan(t, row, storedTable(b.table), storedTime(b.time));
        }
    });
    if (failed) return platform::refused(*failed);
    marks_.at(round - 1) = false;
    platform::Outcome done;
    done.messages.push_back({platform::Message::Kind::Timed,
                             QStringLiteral("Erledigt !"),
                             {},
                             platform::Icon::None,
                             platform::Buttons::Ok,
                             platform::Answer::None,
                             1500});
    return done;
}

platform::Outcome ScheduleState::planAutomatically(const AutoRequest& request) {
    // Checked before anything is cleared, so an impossible start leaves the typed boxes and marks
    // as they were.
    if (const QString problem = timeProblem(request.startBox); !problem.isEmpty())
        return platform::refused(refusal(QStringLiteral("Turnierstart: ") + problem));
    reset();
    // reset keeps the marks, but the typing they stood for is gone, so they are cleared
    // separately.
    clearMarks();
    const DrawForPlan draw = bracket_.ensure();
    if (!draw.table) {
        if (draw.problem.isEmpty()) return {false, {}};
        return platform::refused(refusal(draw.problem + kNothingStored));
    }
    int written = 0;
    // applyPlan's count leaves the lambda through written and picks the closing message: 0 means
    // that no match was open.
    const auto failed = change(
        *draw.table, [&](store::Table& t) { written = applyPlan(t, automaticPlan(request)); });
    if (failed) return platform::refused(*failed);
    platform::Outcome done;
    done.messages.push_back({platform::Message::Kind::Timed,
                             written > 0 ? QStringLiteral("Zeitplan eingetragen !")
                                         : QStringLiteral("Turnier schon beendet, kein Eintrag "
                                                          "mehr möglich !"),
                             {},
                             platform::Icon::Question,
                             platform::Buttons::Ok,
                             platform::Answer::None,
                             2000});
    return done;
}

}  // namespace knockout::top48
