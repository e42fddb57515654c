#pragma once

#include "knockout/common/schedule_panel.h"
#include "knockout/top48/schedule_state.h"

namespace knockout::top48 {

class Cont_ZpAutom;

// The schedule panel of the Top48 window: the five rounds of the shown part.
class Cont_Zeitplan : public SchedulePanel {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window);

    ScheduleState& state() { return state_; }
    Cont_ZpAutom* automatic() const;

    // The window is about to show another part. While the panel is open with unsaved typing in
    // the shown round it asks whether to save it into the part shown so far. False when that
    // save was refused: the window stays on its part.
    bool leavePart();
    // The window shows another part now: the panel is reset and, when open with a round shown,
    // shows that round again for the part.
    void enterPart(Part part);

  protected:
    void typed(int round, int k, bool table, const QString& text) override;
    SchedulePairView pairView(int round, int k) const override;
    bool women() const override { return state_.part().sex == Sex::Women; }
    int highlightedRound() const override { return state_.highlightedRound(); }
    // The same question before a round is left and before the panel closes.
    std::optional<platform::Message> roundQuestion() const override;
    std::optional<platform::Message> closeQuestion() const override;
    void showRound(int round) override { state_.showRound(round); }
    platform::Outcome saveShown() override { return state_.save(); }

  private:
    ScheduleState state_;
};

}  // namespace knockout::top48
