#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "knockout/top48/schedule_plan.h"
#include "platform/messages.h"
#include "store/dbf_table.h"

// The schedule of Top24 variant B without its widgets: the 32 matches of a sex in four rounds
// of eight box pairs, the writing of a round as typed and the automatic plan of both sexes.
// Records count from 1 within the sex; the women's follow the men's 48.
namespace knockout::top24b {

inline constexpr int kScheduleRounds = 4;
inline constexpr int kPairsPerRound = 8;
inline constexpr int kSexRows = 48;

// The in-sex record of box pair k (1-8) of round r (1-4).
int scheduleRecord(int round, int pair);
// "Runde 1" ... "Runde 4".
QString scheduleRoundCaption(int round);

// One box pair as typed: "T 99" and "99:99".
struct TypedPair {
    QString tableBox;
    QString timeBox;
    // A pair the panel did not show (its match was at a table or decided then) has no input:
    // it never overwrites the plan, even when its match is open again by now.
    bool shown = true;
};

// Writes the round's pairs into the bracket at the sex offset (0 or 48), every pair whose match
// is neither called nor decided at this moment; returns how many were written. A bracket
// without the record of a pair is left alone there.
int saveRound(store::Table& bracket, int round, int offset,
              const std::array<TypedPair, kPairsPerRound>& typed);

struct AutoRequest24 {
    QString startBox = QStringLiteral("  :  ");  // as typed, "99:99"
    int minutesPerMatch = 0;
    bool menFirst = true;
    bool simultaneous = true;  // both sexes at once on tables 1-8 and 9-16
};

// All 64 matches in the order they are written: round by round, the first sex's eight pairs
// and then the second's.
std::vector<top48::PlannedMatch> top24bAutomaticPlan(const AutoRequest24& request);

// The question before unsaved input of the open round is left.
enum class LeaveBy { RoundButton, Close, SexChange };
platform::Message unsavedQuestion(LeaveBy by, const QString& roundCaption);

}  // namespace knockout::top24b
