#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// The schedule of the sixteen-player draws: every draw plays four rounds of eight matches, each
// match planned in its match row (`T_1` table, `Z_1` time as hhmm). Only matches neither called,
// decided nor settled by a bye (`Gew` empty) are shown and written.
namespace knockout::sixteen {

inline constexpr int kScheduleRounds = 4;
inline constexpr int kMatchesPerRound = 8;

// The positions in the half of the match rows of round 1..4, match k at index k - 1 (the `Tag`
// of the boxes T<round>x<k> and Z<round>x<k>).
std::span<const int> ko16RoundRows(int round);

// Whether the match recorded in the table row is still open (`Gew` empty).
bool ko16MatchOpen(const store::Table& bracket, int row);

struct Ko16AutoRequest {
    QString startBox = QStringLiteral("  :  ");  // "TStart" as typed, "99:99"
    QString minutesBox = QStringLiteral("  ");   // the two positions of "Spieldauer"
    bool consolationFirst = false;               // "weibl": the consolation draw first
    bool simultaneous = true;                    // both draws at once, on tables 1-8 and 9-16
};

struct Ko16PlannedMatch {
    bool consolation = false;
    int position = 0;  // in the half, 1-48
    QString table;     // `T_1`: " 1" .. "16"
    QString time;      // `Z_1`: hhmm, blank when the hours do not fit two digits
};

// The 64 matches of both draws in the order they are written: round by round, the first draw
// and then the second, match by match.
std::vector<Ko16PlannedMatch> ko16AutomaticPlan(const Ko16AutoRequest& request);

// Writes the plan into the open matches of the discipline's two halves; returns how many rows
// were written. A half that is not found is left out.
int applyKo16Plan(store::Table& bracket, int d0, const std::vector<Ko16PlannedMatch>& plan);

// One match of a round as its boxes hold it: the stored forms of the table box (the two
// characters after "T ") and of the time box (hours and minutes without the colon).
struct Ko16RoundEntry {
    QString table = QStringLiteral("  ");
    QString time = QStringLiteral("    ");
    bool shown = false;  // the match is open, so its boxes are shown
};
using Ko16Round = std::array<Ko16RoundEntry, kMatchesPerRound>;

// The round of the half as the panel shows it.
Ko16Round loadKo16Round(const store::Table& bracket, const engine::PartitionRef& half, int round);
// "Speichern": the entries into the matches of the round that are still open at this moment;
// a match called or decided since the round was shown keeps its row. Returns how many rows
// were written.
int saveKo16Round(store::Table& bracket, const engine::PartitionRef& half, int round,
                  const Ko16Round& entries);

}  // namespace knockout::sixteen
