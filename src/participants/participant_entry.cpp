/*
 * Holds the data side of entering and editing participants. EntryBuffer keeps the form's values in
 * row 0 of a table opened in the session, and EntryValues carries them between that row, the
 * participant table and the checks. Typed input is tested by parseBirthDate() and entryProblem(),
 * then writeParticipant() stores it and returns a warning if the age group changed. The rest
 * duplicates rows, counts marked ones, and supplies message texts and choice lists.
 */
#include "participants/participant_entry.h"

#include <QSet>
#include <algorithm>

#include "participants/name_alignment.h"
#include "platform/outcome.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace participants {

// ---- Entry buffer

EntryBuffer::EntryBuffer(store::Session& session) : session_(session) {
    store::Table& t =
        session_.open(QLatin1String(tables::kEntryBuffer), QLatin1String(kBufferAlias));
    // Ensures that row 0 exists and is blank, whatever an earlier use left there. The other
    // methods address row 0 without checking.
    if (t.recordCount() == 0)
        t.appendBlank();
    else
        t.blankRow(0);
}

// Fetched from the session by alias on each call instead of being kept, so the alias has to stay
// open as long as the buffer is used.
store::Table& EntryBuffer::table() const {
    return session_.get(QLatin1String(kBufferAlias));
}

EntryValues EntryBuffer::values() const {
    const store::Table& t = table();
    EntryValues v;
    v.gruppe = t.text(0, "gruppe");
    v.name = t.text(0, "name");
    v.club = t.text(0, "verein");
    v.district = t.text(0, "bezirk");
    v.ak = t.text(0, "ak");
    v.geboren = t.date(0, "geboren");
    v.pkte = t.text(0, "pkte");
    v.ttr = t.text(0, "ttr");
    v.birthYear = t.text(0, "geb_jahr");
    return v;
}

void EntryBuffer::setValues(const EntryValues& v) {
    store::Table& t = table();
    t.setText(0, "gruppe", v.gruppe);
    t.setText(0, "name", v.name);
    t.setText(0, "verein", v.club);
    t.setText(0, "bezirk", v.district);
    t.setText(0, "ak", v.ak);
    t.setDate(0, "geboren", v.geboren);
    t.setText(0, "pkte", v.pkte);
    t.setText(0, "ttr", v.ttr);
    t.setText(0, "geb_jahr", v.birthYear);
}

void EntryBuffer::clear() {
    table().blankRow(0);
}

// Reads the same field names that setValues() writes, so a field added to the form has to be added
// here, in values() and in setValues().
void EntryBuffer::loadFrom(const store::Table& a, int row) {
    EntryValues v;
    v.gruppe = a.text(row, "gruppe");
    v.name = a.text(row, "name");
    v.club = a.text(row, "verein");
    v.district = a.text(row, "bezirk");
    v.ak = a.text(row, "ak");
    v.geboren = a.date(row, "geboren");
    v.pkte = a.text(row, "pkte");
    v.ttr = a.text(row, "ttr");
    v.birthYear = a.text(row, "geb_jahr");
    setValues(v);
}

QString bufferMissingMessage() {
    return QStringLiteral("FILE: 'gnd_g_tn.dbf'  fehlt !\n\nEingabe-Programm wird abgebrochen !");
}

// The first matching settings row wins, and its name is returned with one blank on either side. No
// table or no matching row gives an empty string, but a matching row with blank daten gives two
// blanks.
QString tournamentName(const store::WorkFolder& work) {
    if (!work.tableExists(QLatin1String(tables::kSettings))) return {};
    const store::Table s = store::Table::load(work.tablePath(QLatin1String(tables::kSettings)));
    for (int r = 0; r < s.recordCount(); ++r) {
        if (store::exactEquals(s.text(r, "ko_ruv"), QString::fromLatin1(tables::kOwner)) &&
            store::exactEquals(s.text(r, "zweck"), u"TURNIERNAME")) {
            return u' ' + s.text(r, "daten").trimmed() + u' ';
        }
    }
    return {};
}

// ---- Values

std::optional<QDate> parseBirthDate(const QString& typed) {
    // Three outcomes: nothing but dots and blanks, as in an unfilled "  .  .    ", is a null date
    // and means no birth date; "24.12.2008" is that date; "31.02.2008" is nullopt, an input error.
    // Callers must keep null date and nullopt apart.
    QString bare = typed;
    bare.remove(u'.');
    if (bare.trimmed().isEmpty()) return QDate();
    const QDate d = QDate::fromString(typed.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// The null date that stands for no birth date becomes an empty text.
QString birthDateText(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString invalidBirthDateMessage(const QString& typed) {
    return QStringLiteral(
               "Geboren: '%1'  ist kein gültiges Datum !\n\nBitte als Tag.Monat.Jahr eingeben "
               "(zB: 24.12.2008).")
        .arg(typed);
}

QString entryProblem(const EntryValues& v) {
    struct Limit {
        const char* label;
        QString text;
        int width;
    };
    const Limit limits[] = {
        {"Gruppe", v.gruppe, kEntryShortWidth}, {"Name", v.name, kEntryNameWidth},
        {"Verein", v.club, kEntryClubWidth},    {"Bezirk", v.district, kEntryDistrictWidth},
        {"Altersklasse", v.ak, kEntryAkWidth},  {"Punkte", v.pkte, kEntryShortWidth},
        {"TTR", v.ttr, kEntryShortWidth},       {"geb.Jahr", v.birthYear, kEntryShortWidth},
    };
    // Reports only the first field that is too long; an empty result means all fit. Trailing
    // blanks do not count towards the length.
    for (const Limit& l : limits) {
        if (store::rtrimmed(l.text).size() > l.width) {
            // The typed text is filled in last, so a "%1" inside it is not mistaken for a
            // placeholder.
            return QStringLiteral("%1: höchstens %2 Zeichen erlaubt !\n\n'%3'  ist zu lang.")
                .arg(QString::fromLatin1(l.label))
                .arg(l.width)
                .arg(l.text.trimmed());
        }
    }
    return {};
}

// ---- Age group

QString ageGroupChangeWarning() {
    return QStringLiteral(
        "ACHTUNG:  Änderungen in der Altersklasse muß auch im Click-tt erfolgen.\n\n"
        "Danach mit dem neuem Download die Teilnehmer neu einlesen. (Aktualisieren)");
}

std::optional<platform::Message> akInputCheck(const store::WorkFolder& work, store::Table& ttAlle,
                                              int row, const QString& ageClass) {
    // With no age class, no code table or no group for the class, age_group keeps its old value
    // and there is no warning.
    if (ageClass.trimmed().isEmpty()) return std::nullopt;
    if (!work.tableExists(QLatin1String(tables::kAkXcode))) return std::nullopt;
    const std::optional<QString> group = shell::ageGroupForAk(
        store::Table::load(work.tablePath(QLatin1String(tables::kAkXcode))), ageClass);
    if (!group) return std::nullopt;
    std::optional<platform::Message> warning;
    // Compares with the stored group, so it must run before the setText() below overwrites it.
    // Only participants with an internal number can cause the warning.
    if (!ttAlle.trimmed(row, "internalnr").trimmed().isEmpty() &&
        *group != ttAlle.trimmed(row, "age_group").trimmed()) {
        warning = platform::toTell(ageGroupChangeWarning(), QStringLiteral("INFO:"),
                                   platform::Icon::Stop);
    }
    // The new group is stored with or without a warning; the message informs and does not hold
    // anything back.
    ttAlle.setText(row, "age_group", *group);
    return warning;
}

// Fills the whole row even when a warning comes back, so the caller only has to show it. Field
// widths are not checked here; that is entryProblem()'s part.
std::optional<platform::Message> writeParticipant(const store::WorkFolder& work, store::Table& t,
                                                  int row, const EntryValues& v) {
    t.setText(row, "gruppe", v.gruppe);
    t.setText(row, "name", alignedName(v.name));
    t.setText(row, "verein", v.club.trimmed());
    t.setText(row, "bezirk", v.district.trimmed());
    std::optional<platform::Message> warning = akInputCheck(work, t, row, v.ak);
    t.setText(row, "ak", v.ak.trimmed());
    t.setText(row, "ttr", v.ttr);
    t.setText(row, "geb_jahr", v.birthYear);
    t.setDate(row, "geboren", v.geboren);
    t.setText(row, "pkte", v.pkte);
    return warning;
}

// ---- Duplicate, mark, remove

int duplicateParticipant(store::Table& t, int row) {
    const int copy = t.appendBlank();
    // gruppe, ak and age_group are left out because the copy is meant for another age class.
    // internalnr is kept, which lets namePairs() recognise both rows as one person. Raw values
    // carry the date over like the texts.
    for (const char* f :
         {"name", "verein", "bezirk", "geboren", "pkte", "ttr", "geb_jahr", "internalnr"}) {
        t.setRaw(copy, f, t.raw(row, f));
    }
    return copy;
}

QString duplicateQuestion() {
    return QStringLiteral(
        "          Datensatz verdoppeln,\nfür den Start in einer zusätzlichen Altersklasse ?");
}

// Marked rows are still records of the table, so the loop over recordCount() reaches them.
int markedCount(const store::Table& t) {
    int n = 0;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) ++n;
    }
    return n;
}

// The count is padded to five characters: 12 becomes "   12".
QString removeQuestion(int count) {
    return QString::number(count).rightJustified(5, u' ') +
           QStringLiteral("  Teilnehmer mit Löschmarkierung !\n\nDaten wirklich löschen ?");
}

QString removedMessage(int count) {
    return QString::number(count).rightJustified(5, u' ') +
           QStringLiteral("   Teilnehmer gelöscht !");
}

QString byttvMessage() {
    return QStringLiteral(
        "'BYTTV'  ist keine Altersklasse !\n\n"
        "Dient nur zur Info, daß hier Dreval-Altersklassen enden !");
}

// ---- Choice lists

QStringList distinctValues(const store::Table& t, const QString& field) {
    // The set answers whether a value was seen, the list keeps the order of first appearance.
    // Values are trimmed first, so "TTC A" and "TTC A  " give one entry, and blank ones are
    // dropped.
    QSet<QString> seen;
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) {
        const QString v = t.text(r, field).trimmed();
        if (v.isEmpty() || seen.contains(v)) continue;
        seen.insert(v);
        out << v;
    }
    const QCollator& coll = store::germanCollator();
    // Sorts by German collation; values the collator ranks as equal stay in table order because
    // the sort is stable.
    std::stable_sort(out.begin(), out.end(),
                     [&](const QString& a, const QString& b) { return coll.compare(a, b) < 0; });
    return out;
}

// Loads the code table afresh on each call; without it the choice list is empty.
QStringList allAgeClasses(const store::WorkFolder& work) {
    if (!work.tableExists(QLatin1String(tables::kAkXcode))) return {};
    return shell::ageClassChoices(
        store::Table::load(work.tablePath(QLatin1String(tables::kAkXcode))));
}

}  // namespace participants
