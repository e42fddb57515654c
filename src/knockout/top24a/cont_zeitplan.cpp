/*
 * Connects the shared schedule panel to the schedule state of the variant A window: typing goes
 * into state_, and the panel reads its pairs and questions back from it. A change of sex takes two
 * calls, leaveSex before the window switches and enterSex after it.
 */
#include "knockout/top24a/cont_zeitplan.h"

#include "knockout/top24a/cont_zp_autom.h"

namespace knockout::top24a {
namespace {

std::vector<int> pairCounts() {
    std::vector<int> counts;
    for (int r = 1; r <= kScheduleRounds; ++r) counts.push_back(pairCount(r));
    return counts;
}

}  // namespace

Cont_Zeitplan::Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window)
    : SchedulePanel(pairCounts(), window), state_(bracket) {
    // Done in the body because the automatic panel works on state_, which must be constructed
    // first.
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
    return state_.pair(round, k);
}

std::optional<platform::Message> Cont_Zeitplan::roundQuestion() const {
    return state_.roundQuestion();
}

std::optional<platform::Message> Cont_Zeitplan::closeQuestion() const {
    return state_.closeQuestion();
}

bool Cont_Zeitplan::leaveSex() {
    if (!isOpen()) return true;
    return settle(state_.sexSwitchQuestion());
}

void Cont_Zeitplan::enterSex(bool women) {
    state_.reset();
    state_.setWomen(women);
    refresh();
    // shownRound() is read after the reset, so pressing its button loads the same round for the
    // new sex.
    if (isOpen() && state_.shownRound() != 0) pressRound(state_.shownRound());
}

}  // namespace knockout::top24a
