#pragma once

#include <QString>

// The table and time boxes of the schedule panels and the fields they are stored in: `T_1`
// holds the table in two characters, `Z_1` the time as hhmm. A box position left blank stays a
// blank, so a stored " 5" shows as "T  5" and goes back as " 5".
namespace knockout {

// One table box and time box with its arrow and caption, as a schedule panel shows it.
struct SchedulePair {
    bool visible = false;
    QString table;  // "T 99"
    QString time;   // "99:99"
    QString caption;
    // What the bracket held when the round was shown: a stored value goes back unchecked.
    QString loadedTable, loadedTime;
};

// "T " and two positions; two positions, ":" and two; the fixed "00:" and two positions.
inline constexpr const char* kTableMask = "T 99";
inline constexpr const char* kTimeMask = "99:99";
inline constexpr const char* kMinutesMask = "00:99";

QString blankTableBox();  // "T   "
QString blankTimeBox();   // "  :  "

QString tableBoxText(const QString& storedTable);
QString timeBoxText(const QString& storedTime);
QString storedTable(const QString& tableBox);  // its last two characters
QString storedTime(const QString& timeBox);    // hours and minutes, the colon dropped

// Whether every character is a digit or a blank.
bool digitsOrBlanks(QStringView s);

// Why a time box cannot be stored, in German; empty when it can. A blank box plans nothing;
// else it must be four digits of a time of day.
QString timeProblem(const QString& timeBox);
// The same for a table box: digits or blanks. A number beyond the playing tables is stored,
// and its match is then called by hand.
QString tableProblem(const QString& tableBox, int tables);

// The minutes of the "00:99" box; blank counts as 0.
int minutesOf(const QString& minutesBox);

}  // namespace knockout
