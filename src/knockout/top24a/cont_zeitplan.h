#pragma once

#include "knockout/common/schedule_panel.h"
#include "knockout/top24a/top24a_schedule_state.h"

namespace knockout::top24a {

class Cont_ZpAutom;

// The schedule panel of the variant A window: the four rounds of the shown sex.
class Cont_Zeitplan : public SchedulePanel {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window);

    ScheduleState& state() { return state_; }
    Cont_ZpAutom* automatic() const;

    // The window is about to show the other sex. While the panel is open with unsaved typing in
    // the shown round it asks whether to store it for the sex shown so far. False when that
    // store was refused: the window stays on its sex.
    bool leaveSex();
    // The window shows the other sex now: the panel is reset and, when open with a round shown,
    // presses that round's button again.
    void enterSex(bool women);

  protected:
    void typed(int round, int k, bool table, const QString& text) override;
    SchedulePairView pairView(int round, int k) const override;
    bool women() const override { return state_.women(); }
    int highlightedRound() const override { return state_.highlightedRound(); }
    std::optional<platform::Message> roundQuestion() const override;
    std::optional<platform::Message> closeQuestion() const override;
    void showRound(int round) override { state_.showRound(round); }
    platform::Outcome saveShown() override { return state_.save(); }

  private:
    ScheduleState state_;
};

}  // namespace knockout::top24a
