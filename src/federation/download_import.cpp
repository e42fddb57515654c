/*
 * Reads a participant download, compares it with the tournament in the work folder and turns it
 * into three tables. The work is split in two so that the caller can put a question to the
 * operator in between: checkParticipantDownload parses the file and returns a DownloadCheck, and
 * writeParticipantDownload takes that object and does the filling, merging and saving. Both hand
 * their messages back instead of showing them, and a StoreError from the tables becomes such a
 * message too.
 */
#include "federation/download_import.h"

#include <QFile>
#include <QFileInfo>

#include "federation/download_rows.h"
#include "federation/download_text.h"
#include "federation/participant_download.h"
#include "platform/outcome.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {

namespace {

const QString kWrongFileTitle =
    QStringLiteral("ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt");

platform::Message question(const QString& text, const QString& title) {
    return {
        platform::Message::Kind::Box, text, title, platform::Icon::Stop, platform::Buttons::YesNo,
        platform::Answer::Yes,        0};
}

// Sets just the refusal; the download stays empty and tournament has no value, so a caller must
// look at refusal before using the rest.
DownloadCheck refuse(const QString& text) {
    DownloadCheck check;
    check.refusal = platform::toTell(text, kWrongFileTitle, platform::Icon::None);
    return check;
}

QString refusalText(const DownloadReading& r) {
    switch (r.problem) {
        case DownloadProblem::NotDownload:
            return QStringLiteral("Falsches XML-File:  Keine Teilnehmer aus click-tt vorhanden !");
        case DownloadProblem::Upload:
            return QStringLiteral(
                "Falsches XML-File: Dies ist ein UPLOAD-File (Ergebniss für click-tt)");
        case DownloadProblem::Encoding:
            // The encoding is named in brackets when the reader reported one; otherwise %1 is
            // filled with nothing and the sentence still reads correctly.
            return QStringLiteral(
                       "Falsches XML-File:  Die Datei ist nicht in UTF-8 geschrieben%1 !\n\n"
                       "Es wurde nichts übernommen.")
                .arg(r.encoding.isEmpty() ? QString()
                                          : QStringLiteral(" (sondern in %1)").arg(r.encoding));
        case DownloadProblem::Malformed:
            return QStringLiteral(
                       "Falsches XML-File:  Die Datei ist %1 (Zeile %2, Spalte %3) !\n\n"
                       "Es wurde nichts übernommen.")
                .arg(r.truncated ? QStringLiteral("unvollständig") : QStringLiteral("fehlerhaft"))
                .arg(r.line)
                .arg(r.column);
        case DownloadProblem::None:
            break;
    }
    return {};
}

// The question on the tournament name, if any; the import goes on only when it is answered Yes.
std::optional<platform::Message> tournamentQuestion(const QString& stored, const QString& newName,
                                                    const QString& asInFile, bool update) {
    // The stored name is tested as a prefix of the new one, not for equality: with "Pokal" stored,
    // "Pokal Nord" counts as the same tournament, while "Nordpokal" does not. An update asks when
    // the names differ, a new tournament when they match.
    if (update && !newName.startsWith(stored)) {
        // Both names go into one arg() call, so a "%2" inside the first name is not taken for a
        // placeholder.
        const QString text = QStringLiteral(
                                 "DIES SIND DATEN VON: \n\n       %1\n\nVORHANDENRS TURNIER :\n\n"
                                 "       %2\n\nTROTZDEM WEITERMACHEN ?")
                                 .arg(asInFile, stored);
        return question(text, QStringLiteral("ACHTUNG vermutlich falsche Turnier-Daten !"));
    }
    if (!update && newName.startsWith(stored)) {
        const QString text = QStringLiteral(
            "ACHTUNG:  Dies ist das selbe Turnier !!\n\n"
            "wollten sie vieleicht nur aktualisieren ? Dann Abbrechen ! ('NEIN')\n\n"
            "Wenn auf 'JA' werden alle Daten gelöscht, und ein neues Turnier wird angelegt !");
        return question(text, QStringLiteral("ACHTUNG: ACHTUNG:"));
    }
    return std::nullopt;
}

// The layout is used just for a table that does not exist yet; an existing one is loaded without
// reference to it.
store::Table openOrCreate(const store::WorkFolder& work, const char* name,
                          const store::Layout& layout) {
    const QString path = work.tablePath(QString::fromLatin1(name));
    if (work.tableExists(QString::fromLatin1(name))) return store::Table::load(path);
    return store::Table(path, layout);
}

// The same for a table that is filled anew: its rows are not read.
store::Table openEmptyOrCreate(const store::WorkFolder& work, const char* name,
                               const store::Layout& layout) {
    const QString path = work.tablePath(QString::fromLatin1(name));
    if (work.tableExists(QString::fromLatin1(name))) return store::Table::loadWithoutRows(path);
    return store::Table(path, layout);
}

platform::Message rowMessage(const RowMessage& m) {
    switch (m.kind) {
        case RowMessage::Kind::TooLarge:
            return platform::toTell(
                m.text, QStringLiteral("ACHTUNG:  Turnier-Ergebnisse so nicht einspielbar !"));
        case RowMessage::Kind::Faulty:
            return platform::toTell(m.text, QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        case RowMessage::Kind::Imported:
            break;
    }
    return platform::toTell(m.text, QStringLiteral("IMPORT Teilnehmer aus CLICK-TT"),
                            platform::Icon::Information);
}

platform::Message storeFailure(const store::StoreError& e) {
    return platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Exclamation);
}

// The fallback covers both a missing table (null) and a table without the field.
int width(const store::Table* t, const char* field, int fallback) {
    if (!t || !t->hasField(field)) return fallback;
    return t->layout()[t->fieldIndex(field)].width;
}

// Writes the three tables; each is replaced whole and atomically. The messages for the operator
// are added to told as they arise.
int writeTables(const store::WorkFolder& work, const ParticipantDownload& download,
                const QString& fileName, bool update, store::Table& tournament,
                std::vector<platform::Message>& told) {
    // Both the age class table and the rating table may be absent; fillDownloadRows and
    // mergeRatings then get a null pointer. They are loaded before the first save, so a read error
    // here ends the import with the three files not yet saved.
    std::optional<store::Table> ak;
    if (work.exists(QString::fromLatin1(tables::kAkXcode)))
        ak = store::Table::load(work.path(QString::fromLatin1(tables::kAkXcode)));
    std::optional<store::Table> ratings;
    if (work.tableExists(QString::fromLatin1(kTtrTabelle)))
        ratings = store::Table::load(work.tablePath(QString::fromLatin1(kTtrTabelle)));

    store::Table gnd = openEmptyOrCreate(work, tables::kGndPlayer, tables::gndPlayer());
    tournament.zap();
    const std::vector<RowMessage> messages =
        fillDownloadRows(download, fileName, update, ak ? &*ak : nullptr, tournament, gnd);
    for (const RowMessage& m : messages) told.push_back(rowMessage(m));
    // The operator is told how many competitions were left out: with three more in the file than
    // kMaxCompetitions, %3 becomes 3.
    if (download.competitionsInFile > kMaxCompetitions) {
        told.push_back(platform::toTell(
            QStringLiteral("Die Datei enthält %1 Konkurrenzen; eingelesen wurden nur die ersten "
                           "%2.\n\nDie übrigen %3 Konkurrenzen fehlen !")
                .arg(download.competitionsInFile)
                .arg(kMaxCompetitions)
                .arg(download.competitionsInFile - kMaxCompetitions),
            QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation));
    }

    // The width fallbacks also serve a rating table that lacks a field: Bezirk then gets 15 and
    // Verein 30, against 5 and 15 without a table. TTR falls back to 4 in both cases.
    const store::Table* r = ratings ? &*ratings : nullptr;
    // Without a rating table the merge fields are narrower.
    const store::Layout layout = spielerTtrLayout(
        width(r, "TTR", 4), width(r, "Bezirk", r ? 15 : 5), width(r, "Verein", r ? 30 : 15));
    // Built new from the layout rather than loaded, so rows of an earlier spieler_ttr are not
    // carried over and the widths can differ from one import to the next.
    store::Table spieler(work.tablePath(QString::fromLatin1(kSpielerTtr)), layout);
    mergeRatings(gnd, r, spieler);
    // Counted after the merge, on the ttr field and not on the appended ttr_2. A field holding
    // nothing but spaces counts as blank.
    int blank = 0;
    const int ttr = spieler.fieldIndex("ttr");
    for (int row = 0; row < spieler.recordCount(); ++row) {
        if (spieler.trimmed(row, ttr).trimmed().isEmpty()) ++blank;
    }
    // Saving comes last, when all rows are filled and merged. A StoreError from one save skips
    // those after it and reaches writeParticipantDownload, which reports it.
    tournament.save();
    gnd.save();
    spieler.save();
    return blank;
}

}  // namespace

bool isUpdateMode(const QString& mode) {
    return mode.startsWith(kUpdate);
}

store::Layout spielerTtrLayout(int ttrWidth, int districtWidth, int clubWidth) {
    // The merge fields are appended at the end, so the gnd_Player fields keep the same index in
    // both tables.
    store::Layout l = tables::gndPlayer();
    l.push_back(store::field(QStringLiteral("ttr_2"), store::FieldType::Character, ttrWidth));
    l.push_back(
        store::field(QStringLiteral("bezirk_2"), store::FieldType::Character, districtWidth));
    l.push_back(store::field(QStringLiteral("verein_2"), store::FieldType::Character, clubWidth));
    return l;
}

DownloadCheck checkParticipantDownload(const store::WorkFolder& work, const QString& path,
                                       const QString& mode) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden !").arg(path));
    }
    DownloadReading reading = readParticipantDownload(file.readAll());
    // An unusable file is refused before the work folder is consulted.
    if (reading.problem != DownloadProblem::None) return refuse(refusalText(reading));
    DownloadCheck check;
    check.update = isUpdateMode(mode);
    check.fileName = QFileInfo(path).fileName();
    check.download = std::move(reading.download);
    try {
        // The table is kept in the check so that a write with TournamentReading::AsChecked can
        // take it without loading it again.
        const store::Table& tournament =
            check.tournament.emplace(openOrCreate(work, tables::kTournament, tables::tournament()));
        // Without a stored record there is no name to compare, so no question arises.
        if (tournament.recordCount() > 0) {
            const QString stored = tournament.trimmed(0, "turn_name").trimmed();
            // The new name is passed through tableText before it is compared with the name read
            // from the table; the question itself shows the name as the file has it.
            const QString newName = tableText(check.download.name.trimmed());
            check.question = tournamentQuestion(stored, newName, check.download.name, check.update);
        }
    } catch (const store::StoreError& e) {
        // The download is already filled in at this point, so a filled download does not mean that
        // the check succeeded; refusal decides.
        check.refusal = storeFailure(e);
    }
    return check;
}

DownloadWrite writeParticipantDownload(const store::WorkFolder& work, const DownloadCheck& check,
                                       TournamentReading reading) {
    DownloadWrite written;
    try {
        // Works on a copy of the checked table, because writeTables empties and refills it while
        // check is const. AsChecked without a table in the check falls back to loading.
        store::Table tournament =
            reading == TournamentReading::AsChecked && check.tournament
                ? *check.tournament
                : openOrCreate(work, tables::kTournament, tables::tournament());
        // Messages are collected directly in written, so those gathered before a failed save are
        // kept and the store error follows them.
        const int blank = writeTables(work, check.download, check.fileName, check.update,
                                      tournament, written.messages);
        // Padded on the left to four characters: 7 becomes "   7". A longer number is not cut.
        written.result = QString::number(blank).rightJustified(4);
    } catch (const store::StoreError& e) {
        written.messages.push_back(storeFailure(e));
        written.result = kAbbruch;
    }
    return written;
}

}  // namespace federation
