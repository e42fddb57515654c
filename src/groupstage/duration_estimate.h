#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// How far the group stage has come and when it will end: the counts over all unlocked groups'
// games and the two end times of the duration page.
namespace groupstage {

struct GameCounts {
    int T = 0;                // unlocked games
    int M = 0;                // unlocked games without a result
    int L = 0;                // locked games in unlocked groups
    std::array<int, 10> C{};  // C[k]: played games of k games, k = 2..9

    int P() const { return T - M; }
    int S() const;  // played games counted by their number of games
    int G() const;  // single games (sets) played
};

// Adds one game table's unlocked, missing and locked games to the counters.
void t_dauer3(GameCounts& counts, const store::Table& games);
// Adds one game table's unlocked played games to C2..C9 by satz_a + satz_b.
void countPlayed(GameCounts& counts, const store::Table& games);
// Counts over every unlocked group of tt_ausw with a non-blank code; a group whose game table
// is missing is left out.
GameCounts countGroupGames(const store::WorkFolder& work);

// A time of the day as minutes after today's midnight; days beyond today are carried in
// daysLater.
struct EndTime {
    int minutes = 0;  // 0 .. 1439
    int daysLater = 0;

    static EndTime fromMinutes(long long minutesAfterMidnight);
    // Hours right-aligned in 2 characters, ":", minutes as 2 digits (" 9:05").
    QString text() const;
    // "( " date " )" when the end falls on a later day, else empty.
    QString dateText(const QDate& today) const;
};

struct DurationEstimate {
    // Shares in percent; unset when there is no unlocked game.
    std::optional<double> sharePlayed, shareMissing;
    // The projection from the progress so far, unset before the first played game and when the
    // clock is before the start.
    std::optional<EndTime> projectedEnd;
    std::optional<double> minutesPerGame, minutesPerSet;
    // From the planned minutes per game and the tables; unset without a start time.
    std::optional<EndTime> computedEnd;
};

// Told at every computation without a start time; the counts are shown all the same.
inline constexpr const char* kStartMissingText = "Bitte Turnierbeginn eintragen !";
// The page recomputes itself this often while it is shown.
inline constexpr int kDurationTimerMs = 30000;

// start: the start time, unset when none has been entered. tables >= 1.
DurationEstimate estimateDuration(const GameCounts& counts, std::optional<QTime> start,
                                  const QTime& now, int tables, double plannedMinutesPerGame);

// The start-time box value, four digits hhmm, as a time; unset when it is not a valid time.
std::optional<QTime> startFromDigits(const QString& digits);

// The f_vari_g row "TURNIERDAUER": date of the day, ";", start digits (four blanks when none),
// tables right-aligned in 2 characters.
inline constexpr const char* kTurnierdauer = "TURNIERDAUER";
QString durationSettingText(const QDate& today, const QString& startDigits, int tables);

struct StoredDuration {
    QString startDigits;  // empty when none was entered
    int tables = 12;
};
// The stored start and tables when the row was written today; unset otherwise.
std::optional<StoredDuration> readDurationSetting(const QString& daten, const QDate& today);

}  // namespace groupstage
