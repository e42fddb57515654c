#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "store/work_folder.h"

// Entering, changing, duplicating and removing participants of tt_alle, and the one-record entry
// buffer gnd_g_tn the entry panel works on.
namespace participants {

inline constexpr const char* kBufferAlias = "gnd_g_tn";

// What the entry panel holds of one participant.
struct EntryValues {
    QString gruppe;
    QString name;
    QString club;
    QString district;
    QString ak;
    QDate geboren;  // null: no date
    QString pkte;
    QString ttr;
    QString birthYear;
};

// The entry buffer gnd_g_tn: one record with the first eleven fields of tt_alle.
class EntryBuffer {
  public:
    // Opens the buffer in the session; appends its record when it has none, else blanks it.
    // Throws StoreError when the file is missing or damaged.
    explicit EntryBuffer(store::Session& session);

    EntryValues values() const;
    void setValues(const EntryValues& values);
    void clear();
    // Takes the panel's fields of a tt_alle row.
    void loadFrom(const store::Table& ttAlle, int row);

  private:
    store::Table& table() const;
    store::Session& session_;
};

// "FILE: 'gnd_g_tn.dbf'  fehlt !" ...: the entry screen cannot work without its buffer.
QString bufferMissingMessage();

// The tournament name of f_vari_g framed by one blank on each side, or empty without that row.
QString tournamentName(const store::WorkFolder& work);

// Field widths of tt_alle the panel writes.
inline constexpr int kEntryNameWidth = 20;
inline constexpr int kEntryClubWidth = 14;
inline constexpr int kEntryDistrictWidth = 5;
inline constexpr int kEntryAkWidth = 9;
inline constexpr int kEntryShortWidth = 4;  // gruppe, pkte, ttr, geb_jahr

// Reads a birth date typed as day.month.year; blank (only dots, blanks) gives a null date.
// No value when the text is no date.
std::optional<QDate> parseBirthDate(const QString& typed);
QString birthDateText(const QDate& date);  // "dd.MM.yyyy", empty for a null date
QString invalidBirthDateMessage(const QString& typed);

// Why the values cannot be stored (a text longer than its field), or empty.
QString entryProblem(const EntryValues& values);

// Sets age_group of the row from the first ak_xcode row of that class, with the warning when
// a participant of the results service changes its age group; a class that is not listed
// changes nothing. Returns the warning for the caller to show.
std::optional<platform::Message> akInputCheck(const store::WorkFolder& work, store::Table& ttAlle,
                                              int row, const QString& ageClass);
QString ageGroupChangeWarning();

// Writes the panel's values into a row of tt_alle, the name aligned and the age group set.
// Returns akInputCheck's warning.
std::optional<platform::Message> writeParticipant(const store::WorkFolder& work,
                                                  store::Table& ttAlle, int row,
                                                  const EntryValues& values);

// Appends a copy of the row for a start in another age class: no group, class, position, mark,
// player identity or age group. Returns the new row.
int duplicateParticipant(store::Table& ttAlle, int row);
QString duplicateQuestion();

int markedCount(const store::Table& ttAlle);
QString removeQuestion(int count);
QString removedMessage(int count);
inline constexpr const char* kNoMarkMessage = "Keine Markierung vorhanden !";
inline constexpr const char* kDeleteTitle = "LÖSCHEN:";

// "'BYTTV'  ist keine Altersklasse !" ...: the marker row of the full age-class list.
inline constexpr const char* kByttvMarker = "--> BYTTV";
QString byttvMessage();

// The distinct non-empty values of a field of tt_alle, sorted: the choice lists of the panel.
QStringList distinctValues(const store::Table& ttAlle, const QString& field);
// The classes of ak_xcode in table order, markers included; empty when the table is missing.
QStringList allAgeClasses(const store::WorkFolder& work);

// Applies a change to tt_alle and writes it to disk; when writing fails the table is put back
// as it was and the error goes on to the caller.
template <class F>
void changeAndSave(store::Table& ttAlle, F&& change) {
    store::Table before = ttAlle;
    try {
        change();
        ttAlle.save();
    } catch (...) {
        ttAlle = std::move(before);
        throw;
    }
}

}  // namespace participants
