#pragma once

#include <QString>
#include <array>
#include <optional>

#include "knockout/common/plan_bracket.h"
#include "knockout/common/schedule_boxes.h"
#include "knockout/top24a/top24a_schedule.h"
#include "platform/outcome.h"

// What the variant A schedule panel holds and does, without its widgets: the box pairs of the
// four rounds of the shown sex, the round shown, the change marks, and the writing of a round or
// of the automatic plan into the bracket table.
namespace knockout::top24a {

inline constexpr int kMostPairs = 12;

using SchedulePair = SchedulePairView;

int pairCount(int round);
QString roundCaption(int round);  // "Runde 1" ... "Runde 4"

class ScheduleState {
  public:
    explicit ScheduleState(ScheduleBracket& bracket);

    bool women() const { return women_; }
    void setWomen(bool women) { women_ = women; }
    int offset() const { return women_ ? kWomenOffset : 0; }

    // The round whose button was pressed last (0 before the first press); it outlives resets.
    int shownRound() const { return shownRound_; }
    // The round whose button is written in magenta; a reset writes all in black.
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(round - 1); }
    const SchedulePair& pair(int round, int k) const { return boxes_.at(round - 1).at(k - 1); }

    // The operator changed a box: the value is kept and the round is marked.
    void typeTable(int round, int k, const QString& text);
    void typeTime(int round, int k, const QString& text);

    // Every pair hidden and blank; the shown round and the marks stay.
    void reset();
    // The questions while the shown round has unsaved typing, before a round button shows a
    // round, before the panel closes and before the window shows the other sex; nothing
    // otherwise.
    std::optional<platform::Message> roundQuestion() const;
    std::optional<platform::Message> closeQuestion() const;
    std::optional<platform::Message> sexSwitchQuestion() const;
    // Shows the round's pending matches with their stored plan (after the reset); with no
    // bracket open every pair, blank.
    void showRound(int round);
    // Writes the shown round's pending matches (building a missing draw first). Not done when a
    // typed time is impossible or no draw can be had; then nothing is written and the mark stays.
    platform::Outcome save();
    // The automatic schedule of both sexes. Not done when the start time is impossible.
    platform::Outcome planAutomatically(const AutoScheduleRequest& request);

  private:
    std::optional<platform::Message> question(const QString& text) const;

    ScheduleBracket& bracket_;
    bool women_ = false;
    int shownRound_ = 0;
    int highlighted_ = 0;
    std::array<bool, kScheduleRounds> marks_{};
    std::array<std::array<SchedulePair, kMostPairs>, kScheduleRounds> boxes_;
};

}  // namespace knockout::top24a
