#include "knockout/top48/cont_zeitplan.h"

#include "knockout/top48/cont_zp_autom.h"

namespace knockout::top48 {
namespace {

std::vector<int> pairCounts() {
    std::vector<int> counts;
    for (int r = 1; r <= kRounds; ++r) counts.push_back(pairCount(r));
    return counts;
}

}  // namespace

Cont_Zeitplan::Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window)
    : SchedulePanel(pairCounts(), window), state_(bracket) {
    setAutomatic(new Cont_ZpAutom(state_, window));
}

Cont_ZpAutom* Cont_Zeitplan::automatic() const {
    return static_cast<Cont_ZpAutom*>(automaticPanel());
}

void Cont_Zeitplan::typed(int round, int k, bool table, const QString& text) {
    if (table)
        state_.typeTable(round, k, text);
    else
        state_.typeTime(round, k, text);
}

SchedulePairView Cont_Zeitplan::pairView(int round, int k) const {
    const PairBox& p = state_.pair(round, k);
    return {p.visible, p.table, p.time, p.caption};
}

std::optional<platform::Message> Cont_Zeitplan::roundQuestion() const {
    return state_.saveQuestion();
}

std::optional<platform::Message> Cont_Zeitplan::closeQuestion() const {
    return state_.saveQuestion();
}

bool Cont_Zeitplan::leavePart() {
    if (!isOpen()) return true;
    return settle(state_.partSwitchQuestion());
}

void Cont_Zeitplan::enterPart(Part part) {
    state_.reset();
    state_.setPart(part);
    refresh();
    if (isOpen() && state_.shownRound() != 0) pressRound(state_.shownRound());
}

}  // namespace knockout::top48
