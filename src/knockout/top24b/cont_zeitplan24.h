#pragma once

#include "knockout/common/schedule_panel.h"
#include "knockout/top24b/top24b_schedule_state.h"

namespace knockout::top24b {

class Cont_ZpAutom24;

// The schedule panel of the Top24 variant B window: a table and a time for every match of the
// shown sex that is neither called nor decided, one round of eight at a time.
class Cont_Zeitplan24 : public SchedulePanel {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    Cont_Zeitplan24(ScheduleBracket& bracket, QWidget* window);

    ScheduleState24& state() { return state_; }
    Cont_ZpAutom24* automatic() const;

    // Around a change of the shown sex: before it, the unsaved input of the open round may be
    // saved for the sex shown so far; after it the open round shows again for the new sex.
    void leaveSex();
    void enterSex(int offset);

  signals:
    // A round or the automatic plan was written into the bracket.
    void planWritten();

  protected:
    void typed(int round, int k, bool table, const QString& text) override;
    SchedulePairView pairView(int round, int k) const override { return state_.pair(round, k); }
    bool women() const override { return state_.women(); }
    int highlightedRound() const override { return state_.highlightedRound(); }
    std::optional<platform::Message> roundQuestion() const override {
        return state_.question(LeaveBy::RoundButton);
    }
    std::optional<platform::Message> closeQuestion() const override {
        return state_.question(LeaveBy::Close);
    }
    void showRound(int round) override { state_.showRound(round); }
    platform::Outcome saveShown() override;

  private:
    ScheduleState24 state_;
};

}  // namespace knockout::top24b
