#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "knockout/common/plan_bracket.h"
#include "knockout/common/schedule_boxes.h"
#include "knockout/common/schedule_descriptor.h"
#include "knockout/common/schedule_plan.h"
#include "platform/outcome.h"

// What a schedule panel holds and does, without its widgets, for any system's schedule: the box
// pairs of its rounds in the view shown, the round shown, the marks of unsaved typing, and the
// writing of a round or of the automatic plan into the bracket table.
namespace knockout {

class ScheduleState {
  public:
    ScheduleState(const ScheduleDescriptor& schedule, ScheduleBracket& bracket);

    const ScheduleDescriptor& schedule() const { return schedule_; }
    int rounds() const { return int(schedule_.rounds.size()); }
    int pairCount(int round) const { return int(schedule_.rounds.at(round - 1).size()); }

    // The view the window shows (an index into the schedule's views).
    int view() const { return view_; }
    void setView(int view) { view_ = view; }
    bool women() const { return schedule_.views.at(view_).women; }

    // The round whose button was pressed last (0 before the first press); it outlives resets and
    // the closing of the panel.
    int shownRound() const { return shownRound_; }
    // The round whose button is written in magenta; a reset writes all in black.
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(round - 1); }
    const SchedulePair& pair(int round, int k) const { return pairs_.at(round - 1).at(k - 1); }

    // The operator changed a box: the value is kept and the round is marked.
    void typeTable(int round, int k, const QString& text);
    void typeTime(int round, int k, const QString& text);

    // Every pair hidden and blank; the shown round stays, and the marks unless the schedule's
    // reset clears them.
    void reset();
    // The questions while the shown round holds unsaved typing: before a round button shows a
    // round, before the panel closes, and before the window shows another view. Nothing
    // otherwise.
    std::optional<platform::Message> roundQuestion() const;
    std::optional<platform::Message> closeQuestion() const;
    std::optional<platform::Message> viewQuestion() const;
    // The operator answered one of them with No.
    void declined();

    // After a reset: the round's open matches in the view with their stored plan; every pair,
    // blank, when no bracket is open.
    void showRound(int round);
    // Writes the shown round into the view it was shown for (a missing draw is built first, or
    // the save refused, as the schedule says). Not done when a changed box cannot be stored or
    // no draw can be had; then nothing is written and the mark stays.
    platform::Outcome save();
    // The automatic schedule of every view. Not done when the start time cannot be used.
    platform::Outcome planAutomatically(const AutoScheduleInputs& inputs);
    // Whether the last save or plan wrote into the bracket.
    bool wrote() const { return wrote_; }

  private:
    std::optional<platform::Message> question(const QString& text) const;
    QString firstProblem(const store::Table& bracket, int start) const;
    // The table to write into, or the outcome that ends the step without one.
    store::Table* drawToWrite(std::optional<platform::Outcome>& ended, bool planning);
    platform::Outcome applyPlan(store::Table& bracket, const std::vector<PlannedMatch>& plan);

    const ScheduleDescriptor& schedule_;
    ScheduleBracket& bracket_;
    int view_ = 0;
    int shownRound_ = 0;
    int highlighted_ = 0;
    // The view the shown round was shown for, and where its rows began then.
    int shownView_ = 0;
    std::optional<int> shownStart_;
    bool wrote_ = false;
    std::vector<bool> marks_;
    std::vector<std::vector<SchedulePair>> pairs_;
};

}  // namespace knockout
