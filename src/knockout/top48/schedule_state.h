#pragma once

#include <QString>
#include <array>
#include <optional>

#include "knockout/top48/schedule_bracket.h"
#include "knockout/top48/schedule_plan.h"
#include "knockout/top48/schedule_rounds.h"
#include "platform/outcome.h"

// What the schedule panel holds and does, without its widgets: the box pairs of the five
// rounds, the round shown, the edit marks, and the writing of a round or of the automatic plan
// into the bracket table.
namespace knockout::top48 {

// One table box and time box with its arrow, as the panel shows it.
struct PairBox {
    bool visible = false;
    QString table;  // "T 99"
    QString time;   // "99:99"
    QString caption;
    // What the bracket held when the round was shown: a stored value goes back unchecked.
    QString loadedTable, loadedTime;
};

class ScheduleState {
  public:
    explicit ScheduleState(ScheduleBracket& bracket);

    Part part() const { return part_; }
    void setPart(Part part) { part_ = part; }

    // The caption of the round button pressed last, as a number (0 before the first press);
    // it outlives resets.
    int shownRound() const { return shownRound_; }
    // The round whose button is written in magenta; a reset writes all in black.
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(round - 1); }
    void clearMarks() { marks_.fill(false); }
    const PairBox& pair(int round, int k) const { return boxes_.at(round - 1).at(k - 1); }

    // The operator changed a box: the value is kept and the round is marked.
    void typeTable(int round, int k, const QString& text);
    void typeTime(int round, int k, const QString& text);

    // Every pair hidden and blank; the shown round and the marks stay.
    void reset();
    // The question before the shown round is left with unsaved typing; nothing otherwise.
    std::optional<platform::Message> saveQuestion() const;
    // The same when the window switches to another part.
    std::optional<platform::Message> partSwitchQuestion() const;
    // Shows the round's open matches with their stored plan (after the reset).
    void showRound(int round);
    // Writes the shown round into the bracket (building a missing draw first). Not done when a
    // typed box cannot be stored or no draw can be had; then nothing is written and the mark
    // stays.
    platform::Outcome save();
    // The automatic schedule of all four parts. Not done when the start time is impossible.
    platform::Outcome planAutomatically(const AutoRequest& request);

  private:
    std::optional<platform::Message> question(const QString& text) const;
    QString firstProblem(const store::Table& bracket) const;

    ScheduleBracket& bracket_;
    Part part_;
    int shownRound_ = 0;
    int highlighted_ = 0;
    std::array<bool, kRounds> marks_{};
    std::array<std::array<PairBox, kMostPairs>, kRounds> boxes_;
};

}  // namespace knockout::top48
