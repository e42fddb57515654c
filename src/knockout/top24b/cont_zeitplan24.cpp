/*
 * Ties the widgets of the schedule panel to the variant B state: typing, saving and automatic
 * planning all go to state_, and planWritten follows when the state reports a write. A change of
 * sex calls leaveSex and then enterSex.
 */
#include "knockout/top24b/cont_zeitplan24.h"

#include "knockout/top24b/cont_zp_autom24.h"

namespace knockout::top24b {

Cont_Zeitplan24::Cont_Zeitplan24(ScheduleBracket& bracket, QWidget* window)
    : SchedulePanel(std::vector<int>(kScheduleRounds, kPairsPerRound), window), state_(bracket) {
    auto* automatic = new Cont_ZpAutom24(
        [this](const AutoRequest24& r) {
            platform::Outcome o = state_.planAutomatically(r);
            if (state_.wrote()) emit planWritten();
            return o;
        },
        window);
    setAutomatic(automatic);
}

Cont_ZpAutom24* Cont_Zeitplan24::automatic() const {
    // The cast holds because the constructor hands over a Cont_ZpAutom24.
    return static_cast<Cont_ZpAutom24*>(automaticPanel());
}

void Cont_Zeitplan24::typed(int round, int k, bool table, const QString& text) {
    if (table)
        state_.typeTable(round, k, text);
    else
        state_.typeTime(round, k, text);
}

platform::Outcome Cont_Zeitplan24::saveShown() {
    platform::Outcome o = state_.save();
    // wrote() decides about the signal, not the outcome, and is read after the save.
    if (state_.wrote()) emit planWritten();
    return o;
}

void Cont_Zeitplan24::leaveSex() {
    // Settled before the reset, while the state still belongs to the old sex.
    if (isOpen()) settle(state_.question(LeaveBy::SexChange));
    state_.reset();
    refresh();
}

void Cont_Zeitplan24::enterSex(int offset) {
    state_.setOffset(offset);
    refresh();
    // The offset is already set, so the round opens for the new sex; 0 means no round is open.
    if (isOpen() && state_.openRound() != 0) pressRound(state_.openRound());
}

}  // namespace knockout::top24b
