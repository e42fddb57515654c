/*
 * Turns rows of the knock-out program's tables into plain structs and words the messages for when
 * its participant table cannot be used. The readers take a table already in memory, such as one
 * from loadKoTable(), skip deleted records and look fields up by name. A missing column therefore
 * yields an empty string, 0 or false instead of an error.
 */
#include "bridge/ko_data.h"

#include <QFile>
#include <QFileInfo>

#include "platform/outcome.h"
#include "store/store_error.h"

namespace bridge {

namespace {

// A negative index means the table has no such column.
QString textOf(const store::Table& t, int row, const QString& field) {
    const int f = t.fieldIndex(field);
    return f < 0 ? QString() : t.trimmed(row, f);
}

int intOf(const store::Table& t, int row, const QString& field) {
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : static_cast<int>(t.intOr0(row, f));
}

bool logicalOf(const store::Table& t, int row, const QString& field) {
    const int f = t.fieldIndex(field);
    return f >= 0 && t.isTrue(row, f);
}

// Maps 0 to A and 14 to O, the last singles discipline.
QChar letter(int n) {
    return QChar(u'A' + n);
}

}  // namespace

// Both kinds of folder use the same base names; display copies merely get the prefix.
QString koFileName(KoFile file, bool displayCopies) {
    const char* base = "";
    switch (file) {
        case KoFile::Teiln:
            base = "ko_teiln.dbf";
            break;
        case KoFile::Disz:
            base = "ko_disz.dbf";
            break;
        case KoFile::Zeit:
            base = "zeit.dbf";
            break;
        case KoFile::Config:
            base = "koconfig.dbf";
            break;
    }
    return (displayCopies ? QStringLiteral("_ext_") : QString()) + QString::fromLatin1(base);
}

// Only an exact "J" counts here, whereas entryLetters() accepts any mark that is not blank. A
// player whose sole mark is "X" has a letter but no singles entry.
bool KoPlayer::hasSinglesEntry() const {
    for (const QString& e : entry) {
        if (e == QStringLiteral("J")) return true;
    }
    return false;
}

// Marks in the first, third and fourth columns give "ACD".
QString KoPlayer::entryLetters() const {
    QString out;
    for (int n = 0; n < kSinglesDisciplines; ++n) {
        if (!entry[n].isEmpty()) out += letter(n);
    }
    return out;
}

std::vector<KoPlayer> readKoPlayers(const store::Table& t) {
    std::vector<KoPlayer> out;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        KoPlayer p;
        // The record number in the table, deleted records included: if record 0 is deleted, the
        // first player has row 1. It is therefore not an index into the returned vector.
        p.row = r;
        p.lfdNr = intOf(t, r, QStringLiteral("Lfd_nr"));
        p.name = textOf(t, r, QStringLiteral("Name"));
        p.firstName = textOf(t, r, QStringLiteral("Vorname"));
        p.club = textOf(t, r, QStringLiteral("Verein"));
        p.verband = textOf(t, r, QStringLiteral("Verband"));
        p.ttr = textOf(t, r, QStringLiteral("ttr"));
        p.birthYear = textOf(t, r, QStringLiteral("geb_Jahr"));
        p.internalNr = textOf(t, r, QStringLiteral("InternalNr"));
        for (int n = 0; n < kSinglesDisciplines; ++n) {
            // Player and AgeGroup columns count from 1 and the entry columns from A, so index 2
            // reads Player3, AgeGroup3 and E_C.
            const QString k = QString::number(n + 1);
            p.player[n] = textOf(t, r, QStringLiteral("Player") + k);
            p.ageGroup[n] = textOf(t, r, QStringLiteral("AgeGroup") + k);
            p.entry[n] = textOf(t, r, QStringLiteral("E_") + letter(n));
        }
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<KoDiscipline> readKoDisciplines(const store::Table& t) {
    std::vector<KoDiscipline> out;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        out.push_back(
            {textOf(t, r, QStringLiteral("Disz")), textOf(t, r, QStringLiteral("Bemerkung")),
             logicalOf(t, r, QStringLiteral("Akt")), intOf(t, r, QStringLiteral("Feld"))});
    }
    return out;
}

// Keeps "E_A" with a description, and drops "D_B" as well as an "E_B" whose description is empty.
// The active flag plays no part.
std::vector<KoDiscipline> singlesDisciplines(const std::vector<KoDiscipline>& all) {
    std::vector<KoDiscipline> out;
    for (const KoDiscipline& d : all) {
        if (d.code.startsWith(QStringLiteral("E_")) && !d.description.isEmpty()) out.push_back(d);
    }
    return out;
}

std::vector<KoDrawLine> readKoDrawLines(const store::Table& t) {
    std::vector<KoDrawLine> out;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        KoDrawLine l;
        l.disz = textOf(t, r, QStringLiteral("Disz"));
        l.lfdNr = intOf(t, r, QStringLiteral("Lfd_Nr"));
        l.spi = textOf(t, r, QStringLiteral("Spi"));
        l.pNr = intOf(t, r, QStringLiteral("P_Nr"));
        l.gNr1 = intOf(t, r, QStringLiteral("G_Nr1"));
        l.gNr2 = intOf(t, r, QStringLiteral("G_Nr2"));
        l.gew = textOf(t, r, QStringLiteral("Gew"));
        l.ergebnis = textOf(t, r, QStringLiteral("Ergebnis"));
        out.push_back(std::move(l));
    }
    return out;
}

// Takes the first record that is not deleted. A blank or missing name field still gives a value,
// the empty string; no value means there was no usable record.
std::optional<QString> readTournamentName(const store::Table& t) {
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r)) return textOf(t, r, QStringLiteral("Turnier_Na"));
    }
    return std::nullopt;
}

// A missing file counts as not held. The handle from a successful trial opening is closed when f
// goes out of scope.
bool fileHeld(const QString& localPath) {
    QFile f(localPath);
    return f.exists() && !f.open(QIODevice::ReadOnly);
}

// Callers tell success by table having a value; failure is filled in only when it has none. A held
// file is refused before any read, and a store error is passed on as text with inUse false, which
// decides the wording in koTeilnOpenMessage().
KoTableResult loadKoTable(const QString& localPath, bool heldByOther) {
    KoTableResult out;
    if (heldByOther) {
        out.failure = {true, QStringLiteral("Dateizugriff verweigert.")};
        return out;
    }
    try {
        out.table = store::Table::load(localPath);
    } catch (const store::StoreError& e) {
        out.failure = {false, e.message()};
    }
    return out;
}

// A held file gets advice to close the other program. Any other failure gets the error text, the
// file name and the program name, one per line, with "\r" as the line break.
platform::Message koTeilnOpenMessage(const KoOpenFailure& failure, const QString& fileName) {
    if (failure.inUse) {
        return platform::toTell(failure.message +
                                QStringLiteral("   (KO-Teilnehmer Daten)\r\r"
                                               "Vermutlich ist das KO-Programm in Betrieb.\r"
                                               "KO-Programm schließen, oder zurück bis zum "
                                               "Startmenü !!"));
    }
    return platform::toTell(QStringLiteral("Fehlermeldung: ") + failure.message +
                            QStringLiteral("\rCodezeile mit Fehler: USE ") + fileName +
                            QStringLiteral("\rProgramm mit Fehler: z_ruv_ko"));
}

// Only builds the refusal; comparing the field count with kOldVersionFields is up to the caller.
platform::Message oldKoVersionMessage() {
    return platform::toTell(
        QStringLiteral("Alte Programm-Version vom KO-Programm.\r\r"
                       "Mit dieser benutzten KO-Version ist keine LAN-WLAN Verbindung mit dem "
                       "RUV-Programm. möglich.\r\r"
                       "      FÜR LAN-WLAN bitte neues KO-Prg ab Version 3.5 erwenden !"),
        QStringLiteral("ABBRUCH:"), platform::Icon::Stop);
}

}  // namespace bridge
