#pragma once

#include <QString>
#include <array>
#include <optional>

#include "knockout/top24b/top24b_schedule.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

// What the Top24 variant B schedule panel holds, without its widgets: the box pairs of the
// four rounds, the open round, the round buttons' colour and the edit marks.
namespace knockout::top24b {

struct PairBox24 {
    bool visible = false;
    QString table;  // "T 99"
    QString time;   // "99:99"
};

class ScheduleState24 {
  public:
    ScheduleState24();

    int offset() const { return offset_; }  // 0 men, 48 women
    void setOffset(int offset) { offset_ = offset; }
    // The caption of the round button last pressed, as a number; 0 before the first press.
    int openRound() const { return openRound_; }
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(std::size_t(round - 1)); }
    void clearMarks() { marks_.fill(false); }
    const PairBox24& pair(int round, int k) const {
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
    void showRound(int round, const store::Table* bracket);
    // Writes the open round into the bracket when it is marked, and clears the mark; false
    // when nothing was to be written.
    bool save(store::Table& bracket);

  private:
    int offset_ = 0;
    int openRound_ = 0;
    int highlighted_ = 0;
    std::array<bool, kScheduleRounds> marks_{};
    std::array<std::array<PairBox24, kPairsPerRound>, kScheduleRounds> boxes_;
};

}  // namespace knockout::top24b
