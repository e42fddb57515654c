#pragma once

#include <QString>
#include <array>
#include <optional>

#include "knockout/common/plan_bracket.h"
#include "knockout/common/schedule_boxes.h"
#include "knockout/top24b/top24b_schedule.h"
#include "platform/outcome.h"

// What the variant B schedule panel holds and does, without its widgets: the eight box pairs of
// each of the four rounds of the shown sex, the round shown, the edit marks, and the writing of
// a round or of the automatic plan into the bracket table.
namespace knockout::top24b {

class ScheduleState24 {
  public:
    explicit ScheduleState24(ScheduleBracket& bracket);

    int offset() const { return offset_; }  // 0 men, 48 women
    void setOffset(int offset) { offset_ = offset; }
    bool women() const { return offset_ != 0; }

    // The round whose button was pressed last (0 before the first press); it outlives resets.
    int openRound() const { return openRound_; }
    // The round whose button is written in magenta; a reset writes all in black.
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(std::size_t(round - 1)); }
    const SchedulePairView& pair(int round, int k) const {
        return boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1));
    }

    // Typing into a box: the value is kept and its round marked.
    void typeTable(int round, int k, const QString& text);
    void typeTime(int round, int k, const QString& text);

    // Every pair hidden and blank, the buttons black, the marks cleared; the open round stays.
    void reset();
    // The question before the open round is left with unsaved input; nothing otherwise.
    std::optional<platform::Message> question(LeaveBy by) const;
    // After a reset: the round's pairs whose match is neither called nor decided, with their
    // stored plan; all eight with blank boxes when no bracket is open.
    void showRound(int round);
    // Writes the open round when it is marked (a missing draw is built first), every shown pair
    // as it stands, and clears the mark. Refused, writing nothing, when a typed time is
    // impossible or no draw can be had.
    platform::Outcome save();
    // The automatic schedule of both sexes, after a reset. Refused when the start time is
    // impossible.
    platform::Outcome planAutomatically(const AutoRequest24& request);
    // Whether the last save or plan wrote into the bracket.
    bool wrote() const { return wrote_; }

  private:
    ScheduleBracket& bracket_;
    int offset_ = 0;
    int openRound_ = 0;
    int highlighted_ = 0;
    bool wrote_ = false;
    std::array<bool, kScheduleRounds> marks_{};
    std::array<std::array<SchedulePairView, kPairsPerRound>, kScheduleRounds> boxes_;
};

}  // namespace knockout::top24b
