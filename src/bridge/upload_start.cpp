/*
 * Supplies the facts, questions and list entries that the upload page needs at its start. The
 * static table kSystems drives the special systems: specialRows tells whether one has data,
 * foundQuestion and deleteQuestion word the dialogs from the same row count, and
 * deleteSpecialSystem removes the files and clears the shared occupancy rows. koUploadFiles
 * derives the knock-out program's file names, lacksInternalNr checks the participants, and
 * koEntries merges active disciplines with accepted systems. Messages are only built here and
 * shown by the caller, and no state is kept between calls.
 */
#include "bridge/upload_start.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace bridge {

namespace {

using platform::Icon;

// These lists name everything deleteSpecialSystem removes for a system, index files included.
// Files that are absent are skipped, so a list may name more than a folder holds.
constexpr const char* kTop48Files[] = {"top48.dbf",        "top48.cdx",        "top48plaetze.dbf",
                                       "top48spieler.dbf", "top48spieler.cdx", "top48tisch.dbf",
                                       "top48zettel.dbf"};
constexpr const char* kTop24aFiles[] = {
    "top24a_Ko.dbf",     "top24a_Ko.cdx",   "top24aplaetze.dbf", "top24aspieler.dbf",
    "top24aspieler.cdx", "top24atisch.dbf", "top24zettel.dbf"};
constexpr const char* kTop24bFiles[] = {"top24_Ko.dbf",     "top24_Ko.cdx",     "top24plaetze.dbf",
                                        "top24spieler.dbf", "top24spieler.cdx", "top24tisch.dbf",
                                        "top24zettel.dbf"};
constexpr const char* kSixteenFiles[] = {"KO_Hpt_Tro.dbf", "KO_Hpt_Tro.cdx", "TLN_Haupt.dbf",
                                         "TLN_Trost.dbf"};
constexpr const char* kEightFiles[] = {"KO_Hpt8_Tro8.dbf", "KO_Hpt8_Tro8.cdx", "TLN_Hpt8_Tro8.dbf"};

// The order here is the order of the questions; the number after each code is the separate place
// in the chooser. Top48 is asked about first but listed third, after Top24a (0) and Top24 (1). The
// texts with trailing blanks are padded to one width.
const SpecialSystem kSystems[] = {
    {"Top48", "Top48", 0, "", "FORM_TOP48", "Top48 KO spezial ", "E_48", 2, "", kTop48Files},
    {"Top24a", "Top24a_KO", 0, "", "FORM_TOP24A", "Top24a KO spezial", "E_24", 0, "", kTop24aFiles},
    {"Top24", "Top24_KO", 0, "", "FORM_TOP24", "Top24 KO spezial ", "E_24", 1, "", kTop24bFiles},
    {"Hpt-Trost", "KO_Hpt_Tro", 96, "16er", "FORM_HAUPT_TROST", "Hpt-Trost KO spez", "E_HT", 3,
     "16er", kSixteenFiles},
    {"Hpt8-Tro8", "KO_Hpt8_Tro8", 32, "8er", "FORM_8HAUPT_8TROST", "Hpt8-Tro8 KO spez", "E8HT", 4,
     "8er", kEightFiles},
};

// Rounds to the nearest whole block, so a few rows more or less do not change the count: 192 rows
// of 96 give 2, and 100 rows still give 1. Call it only for systems whose blockRows is not 0,
// since that is the divisor.
int disciplines(const SpecialSystem& s, int rows) {
    return static_cast<int>(std::lround(static_cast<double>(rows) / s.blockRows));
}

// The preset is the button that Enter triggers: Yes for offering a system, No for deleting one.
platform::Message question(const QString& text, const QString& title, Icon icon,
                           platform::Answer preset) {
    platform::Message m = platform::toTell(text, title, icon);
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = preset;
    return m;
}

}  // namespace

// The span refers to static data, so callers may keep pointers to its elements.
std::span<const SpecialSystem> specialSystems() {
    return kSystems;
}

// Counts records including those marked as deleted. A missing table and an empty one both give 0;
// a table that cannot be loaded throws to the caller.
int specialRows(const store::WorkFolder& work, const SpecialSystem& s) {
    const QString table = QString::fromLatin1(s.table);
    if (!work.tableExists(table)) return 0;
    const store::Table t = store::Table::load(work.tablePath(table));
    return t.recordCount();
}

platform::Message foundQuestion(const SpecialSystem& s, int rows) {
    QString text;
    const QString name = QString::fromLatin1(s.name);
    // Systems with a single bracket have no block size, so this branch must come before any use of
    // disciplines.
    if (s.blockRows == 0) {
        const QString first = name == u"Top48" ? QStringLiteral("'Top48  KO-Turnier' erkannt !")
                              : name == u"Top24a"
                                  ? QStringLiteral("'Top24 Variante A   KO-Turnier'  erkannt !")
                                  : QStringLiteral("'Top24 Variante B   KO-Turnier'  erkannt !");
        text = QStringLiteral("Es wurde ein ") + first + QStringLiteral("\n\nSpezial ") + name +
               QStringLiteral(" Felder der nachfolgenden KO-Auswahl zufügen ?");
    } else {
        const QString word = QString::fromLatin1(s.blockWord);
        // Exactly one block gives the singular "Es wurde", any other row count the plural with a
        // number. For the sixteen system 96 rows read "Es wurde ein '16er' Feld", while 192 rows
        // read "Es wurden 2 mal ein '16er' Feld", apart from the spacing.
        text = QStringLiteral("Es wurde") +
               (rows == s.blockRows ? QStringLiteral(" ")
                                    : QStringLiteral("n   ") +
                                          QString::number(disciplines(s, rows)).rightJustified(2) +
                                          QStringLiteral(" mal   ")) +
               QStringLiteral(" ein  '") + word +
               QStringLiteral(" Feld Haupt-/Trostrunden Spezial KO-Turnier' erkannt.") +
               QStringLiteral("\n\nEs werden alle vorhanden ") + word +
               QStringLiteral(
                   " Diszipline übernommen, nicht benötigte deshalb vorher löschen !"
                   "\n\nSpezial-") +
               word + QStringLiteral(" Felder der nachfolgenden KO-Auswahl zufügen ?");
    }
    return question(text, QStringLiteral("Sicherheitsabfrage:"), Icon::Question,
                    platform::Answer::Yes);
}

// The Top systems are told apart by name and the other two by block size, so a system added to
// kSystems needs its own branch here or it gets the "8er" text.
platform::Message deleteQuestion(const SpecialSystem& s, int rows) {
    const QString name = QString::fromLatin1(s.name);
    QString text, title;
    if (name == u"Top48") {
        text = QStringLiteral("Soll das 'Top48 KO-Teil'  gelöscht werden ?");
        title = QStringLiteral("Top48 KO-Teil löschen ?");
    } else if (name == u"Top24a") {
        text = QStringLiteral("Soll das  'Top24a  KO-Teil' gelöscht werden ?");
        title = QStringLiteral("Top24a KO-Teil löschen ?");
    } else if (name == u"Top24") {
        text = QStringLiteral("Soll das  'Top24  KO-Teil' gelöscht werden ?");
        title = QStringLiteral("Top24 KO-Teil löschen ?");
    } else if (s.blockRows == 96) {
        text = QStringLiteral("Soll das 'Haupt-/Trost Turnier'  gelöscht werden ?");
        title = QStringLiteral("Haupt-/Trost KO löschen ?");
    } else {
        // Only the eight system arrives here, with 32 rows to a block: 32 rows give the singular,
        // 64 rows the plural.
        text = (disciplines(s, rows) <= 1 ? QStringLiteral("Soll das '8er Feld")
                                          : QStringLiteral("Sollen die '8er Felder")) +
               QStringLiteral(" Haupt-/Trost Turnier' gelöscht werden ?");
        title = QStringLiteral("8er Haupt-/Trost KO löschen ?");
    }
    return question(text, title, Icon::Stop, platform::Answer::No);
}

// Works in two stages: first the system's own files, then its rows in the table shared with the
// other system. A file that cannot be removed does not stop the rest; its name is returned, and
// the deletion can be repeated because files already gone are skipped.
QStringList deleteSpecialSystem(const store::WorkFolder& work, const SpecialSystem& s,
                                const std::function<bool(const QString& path)>& remove) {
    QStringList stayed;
    for (const char* f : s.files) {
        const QString name = QString::fromLatin1(f);
        if (!work.exists(name)) continue;
        const QString path = work.path(name);
        // The replaceable remover lets a caller simulate a refused deletion without a locked file.
        if (!(remove ? remove(path) : QFile::remove(path))) stayed << name;
    }
    // The Top systems have no mark in the occupancy table, so their deletion ends with the files.
    if (*s.feld816 == '\0') return stayed;
    const QString occupancy = QString::fromLatin1(tables::kHptTroTisch);
    if (!work.tableExists(occupancy)) return stayed;
    store::Table t = store::Table::load(work.tablePath(occupancy));
    const QString mine = QString::fromLatin1(s.feld816);
    for (int r = 0; r < t.recordCount(); ++r) {
        // The whole trimmed mark must match, so clearing "8er" leaves the "16er" rows alone, and
        // the other way round.
        if (t.trimmed(r, "Feld_8_16") != mine) continue;
        // The records are blanked, not deleted, so the table keeps its length and its other
        // fields. Clearing Feld_8_16 as well takes away the mark, and a second run no longer finds
        // these rows.
        for (const char* field :
             {"Spieler1", "Spieler2", "SpiNr1", "SpiNr2", "D_0", "D_1", "Bemerkung", "Aufruf_am",
              "Feldname", "Schiri_Na", "SchiNr", "Feld_8_16", "_8er"})
            t.setBlank(r, field);
    }
    // The changes are made in the loaded table and written in one go after the loop.
    t.save();
    return stayed;
}

// Puts one file name on a line, using the list returned by deleteSpecialSystem; the caller shows
// it only when that list is not empty.
platform::Message notDeletedMessage(const SpecialSystem& s, const QStringList& files) {
    return platform::toTell(QStringLiteral("Nicht alle Dateien des '%1' KO-Teils konnten gelöscht "
                                           "werden:\n\n%2\n\nDas Programm, das sie geöffnet hat, "
                                           "schließen und das Löschen wiederholen !")
                                .arg(QString::fromLatin1(s.name), files.join(u'\n')),
                            QStringLiteral("ACHTUNG:"), Icon::Exclamation);
}

// Uses the file date of spieler_ttr as the sign of an update. Without the table there is no
// reminder.
std::optional<platform::Message> updateReminder(const store::WorkFolder& work, const QDate& today) {
    if (!work.tableExists(QStringLiteral("spieler_ttr"))) return std::nullopt;
    // Only the calendar day counts: a file changed at 23:50 yesterday brings the reminder at 00:10
    // today, one changed this morning does not. The day is passed in so that the result does not
    // depend on the clock.
    if (QFileInfo(work.tablePath(QStringLiteral("spieler_ttr"))).lastModified().date() == today)
        return std::nullopt;
    return platform::toTell(
        QStringLiteral("Wurde im  'RUV u. KO'  die Aktualisierung der Click-tt Daten schon "
                       "erledigt ? \n\n(Unter:  Neues Turnier -> Click-tt Turnier -> "
                       "Aktualisieren.)\n\nBei Änderungen im Click-tt wird eine neue PLAYER-Nr "
                       "vergeben.\nDiese muß mit dem UPLOAD übereinstimmen. Ein neuer "
                       "'XML-Teilnehmer-DOWNLOAD' bewirkt eine neue TurnierNr. auch die muß "
                       "übereinstimmen !"),
        QStringLiteral("INFO:"), Icon::Exclamation);
}

// The number is padded to four places, and only 1 takes the singular "Gruppe". The caller leaves
// the message out when nothing is missing.
platform::Message incompleteGroupsMessage(int missing) {
    return platform::toTell(
        QString::number(missing).rightJustified(4) +
            (missing == 1 ? QStringLiteral("  Gruppe ") : QStringLiteral("  Gruppen ")) +
            QStringLiteral("ohne dieses Endezeichen \"^\"\n\n"
                           "Ursache:  Endweder nicht alle Ergebnisse eingegeben,\n"
                           "          oder es wurde vergessen einen fehlenden Spieler zu "
                           "sperren."),
        QStringLiteral("ACHTUNG:  Fehlemde Ergebnisse."), Icon::Exclamation);
}

// Names are simply appended, so the path must end with its separator: "C:\KO\" gives
// "C:\KO\ko_teiln.dbf". An empty path gives bare names, which the page then looks for in the
// working folder.
KoUploadFiles koUploadFiles(const QString& pathInUse) {
    KoUploadFiles f;
    f.folder = pathInUse;
    const QString upper = pathInUse.toUpper();
    // Both words must occur somewhere in the path, in any case and order; with only one of them
    // the program's own names are used.
    const bool copies = upper.contains(u"ERGEBNISANZEIGE") && upper.contains(u"EXTERNE");
    f.participants =
        pathInUse + (copies ? QStringLiteral("_ext_ko_teiln.dbf") : QStringLiteral("ko_teiln.dbf"));
    f.draws = pathInUse + (copies ? QStringLiteral("_ext_zeit.dbf") : QStringLiteral("zeit.dbf"));
    // Here the two names differ by more than the prefix: the copy is "_ext_ko_disz.dbf", the
    // program's own file "ko_disz_ruv.dbf".
    f.disciplines = pathInUse + (copies ? QStringLiteral("_ext_ko_disz.dbf")
                                        : QStringLiteral("ko_disz_ruv.dbf"));
    return f;
}

platform::Message koDataMissingMessage() {
    return platform::toTell(
        QStringLiteral("Daten für normales KO-Turnier fehlen !!\n\n"
                       "( KO-Programm nicht installiert, oder Pfad falsch ! )\n\n"
                       "Bei einem Turnier ohne KO-Felder, wird die XML-Datei erstellt unter:\n"
                       "   Hauptprogr. --> Sonstiges --> Ergebnisse f. Click-tt aufbereiten."),
        QString(), Icon::Stop);
}

platform::Message oldKoDataMessage() {
    return platform::toTell(
        QStringLiteral("ABBRUCH:  Veraltete KO-Turnier-Daten ! (InterneNr fehlt !)"),
        QStringLiteral("INFO"));
}

// Looks only at the column layout, so a file that has the column but no values in it passes. The
// file must exist; the page tests that first.
bool lacksInternalNr(const QString& localParticipants) {
    const store::Table t = store::Table::load(localParticipants);
    for (const store::FieldDef& f : t.layout()) {
        // Field names are compared in capitals, so the case used in the file does not matter.
        if (f.name.toUpper() == u"INTERNALNR") return false;
    }
    return true;
}

// Disciplines come first in file order, special systems after them. The list is made anew at each
// call, and nothing is removed as a duplicate.
std::vector<KoChoice> koEntries(const QString& localDisciplines, bool hideDoubles,
                                const std::vector<const SpecialSystem*>& accepted) {
    std::vector<KoChoice> out;
    // An empty path means no discipline file, which leaves just the special systems.
    if (!localDisciplines.isEmpty()) {
        const store::Table t = store::Table::load(localDisciplines);
        for (int r = 0; r < t.recordCount(); ++r) {
            // Deleted rows and disciplines without the "Akt" flag are never offered.
            if (t.isDeleted(r) || !t.isTrue(r, "Akt")) continue;
            const QString code = t.trimmed(r, "Disz");
            // A single is recognised by its code starting with "E_". The test applies to the
            // file's rows only, so the special "E8HT", which lacks that start, stays listed when
            // doubles are hidden.
            if (hideDoubles && !code.startsWith(u"E_")) continue;
            out.push_back({t.trimmed(r, "Bemerkung"), code});
        }
    }
    // A copy is sorted, because the caller's list must keep the order in which the systems were
    // asked for.
    std::vector<const SpecialSystem*> specials = accepted;
    std::stable_sort(
        specials.begin(), specials.end(),
        [](const SpecialSystem* a, const SpecialSystem* b) { return a->listOrder < b->listOrder; });
    // With Top48 and Top24a accepted in that order, listOrder 2 and 0 put Top24a first.
    for (const SpecialSystem* s : specials)
        out.push_back({QString::fromLatin1(s->entry), QString::fromLatin1(s->code)});
    return out;
}

}  // namespace bridge
