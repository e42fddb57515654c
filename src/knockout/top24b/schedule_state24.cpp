/*
 * Keeps the plan typed for a round between the bracket table and the panel: showRound fills the
 * boxes from the table, typing marks the round, and save writes it back only while that mark
 * stands. Showing a round wipes the boxes and marks of every round, so input worth keeping has to
 * be saved first, which is what question is for. The offset must be set before showRound and save,
 * as both use it to reach the rows of one sex.
 */
#include "knockout/top24b/schedule_state24.h"

#include "knockout/top48/schedule_bracket.h"
#include "knockout/top48/schedule_text.h"

namespace knockout::top24b {

ScheduleState24::ScheduleState24() {
    reset();
}

void ScheduleState24::typeTable(int round, int k, const QString& text) {
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).table = text;
    marks_.at(std::size_t(round - 1)) = true;
}

void ScheduleState24::typeTime(int round, int k, const QString& text) {
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).time = text;
    marks_.at(std::size_t(round - 1)) = true;
}

void ScheduleState24::reset() {
    for (auto& round : boxes_)
        for (PairBox24& b : round) b = {false, top48::blankTableBox(), top48::blankTimeBox()};
    highlighted_ = 0;
    marks_.fill(false);
}

std::optional<platform::Message> ScheduleState24::question(LeaveBy by) const {
    // The test for 0 comes first because marked(0) would index outside the array and throw.
    if (openRound_ == 0 || !marked(openRound_)) return std::nullopt;
    return unsavedQuestion(by, scheduleRoundCaption(openRound_));
}

void ScheduleState24::showRound(int round, const store::Table* bracket) {
    reset();
    for (int k = 1; k <= kPairsPerRound; ++k) {
        // Record 5, for example, is row 5 with offset 0 and row 53 with offset 48.
        const int row = offset_ + scheduleRecord(round, k);
        PairBox24& b = boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1));
        if (bracket) {
            // A table short of rows shows nothing there rather than records that are not.
            if (row > bracket->recordCount() || !top48::matchOpen(*bracket, row)) continue;
            b.table = top48::tableBoxText(top48::plannedTable(*bracket, row));
            b.time = top48::timeBoxText(top48::plannedTime(*bracket, row));
        }
        b.visible = true;
    }
    openRound_ = round;
    highlighted_ = round;
}

bool ScheduleState24::save(store::Table& bracket) {
    if (openRound_ == 0 || !marked(openRound_)) return false;
    std::array<TypedPair, kPairsPerRound> typed;
    // Hidden pairs go along too, with their flag false, so saveRound can tell them from shown
    // pairs left blank.
    for (int k = 1; k <= kPairsPerRound; ++k)
        typed[std::size_t(k - 1)] = {pair(openRound_, k).table, pair(openRound_, k).time,
                                     pair(openRound_, k).visible};
    saveRound(bracket, openRound_, offset_, typed);
    marks_.at(std::size_t(openRound_ - 1)) = false;
    return true;
}

}  // namespace knockout::top24b
