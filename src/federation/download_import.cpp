#include "federation/download_import.h"

#include <QFile>
#include <QFileInfo>

#include "federation/download_chooser.h"
#include "federation/download_rows.h"
#include "federation/download_text.h"
#include "federation/participant_download.h"
#include "platform/messages.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {

namespace {

const QString kWrongFileTitle =
    QStringLiteral("ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt");

void refuse(const QString& text) {
    platform::messages().tell(text, kWrongFileTitle, platform::Icon::None);
}

QString refusalText(const DownloadReading& r) {
    switch (r.problem) {
        case DownloadProblem::NotDownload:
            return QStringLiteral("Falsches XML-File:  Keine Teilnehmer aus click-tt vorhanden !");
        case DownloadProblem::Upload:
            return QStringLiteral(
                "Falsches XML-File: Dies ist ein UPLOAD-File (Ergebniss für click-tt)");
        case DownloadProblem::Encoding:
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

// The questions on the tournament name; false when the operator answers No.
bool confirmTournament(const QString& stored, const QString& newName, const QString& asInFile,
                       bool update) {
    if (update && !newName.startsWith(stored)) {
        const QString text = QStringLiteral(
                                 "DIES SIND DATEN VON: \n\n       %1\n\nVORHANDENRS TURNIER :\n\n"
                                 "       %2\n\nTROTZDEM WEITERMACHEN ?")
                                 .arg(asInFile, stored);
        return platform::messages().ask(
                   text, QStringLiteral("ACHTUNG vermutlich falsche Turnier-Daten !"),
                   platform::Icon::Stop, platform::Buttons::YesNo,
                   platform::Answer::Yes) == platform::Answer::Yes;
    }
    if (!update && newName.startsWith(stored)) {
        const QString text = QStringLiteral(
            "ACHTUNG:  Dies ist das selbe Turnier !!\n\n"
            "wollten sie vieleicht nur aktualisieren ? Dann Abbrechen ! ('NEIN')\n\n"
            "Wenn auf 'JA' werden alle Daten gelöscht, und ein neues Turnier wird angelegt !");
        return platform::messages().ask(text, QStringLiteral("ACHTUNG: ACHTUNG:"),
                                        platform::Icon::Stop, platform::Buttons::YesNo,
                                        platform::Answer::Yes) == platform::Answer::Yes;
    }
    return true;
}

store::Table openOrCreate(const store::WorkFolder& work, const char* name,
                          const store::Layout& layout) {
    const QString path = work.tablePath(QString::fromLatin1(name));
    if (work.tableExists(QString::fromLatin1(name))) return store::Table::load(path);
    return store::Table(path, layout);
}

void showRowMessage(const RowMessage& m) {
    switch (m.kind) {
        case RowMessage::Kind::TooLarge:
            platform::messages().tell(
                m.text, QStringLiteral("ACHTUNG:  Turnier-Ergebnisse so nicht einspielbar !"));
            break;
        case RowMessage::Kind::Faulty:
            platform::messages().tell(m.text, QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
            break;
        case RowMessage::Kind::Imported:
            platform::messages().tell(m.text, QStringLiteral("IMPORT Teilnehmer aus CLICK-TT"),
                                      platform::Icon::Information);
            break;
    }
}

int width(const store::Table* t, const char* field, int fallback) {
    if (!t || !t->hasField(field)) return fallback;
    return t->layout()[t->fieldIndex(field)].width;
}

// Writes the three tables; each is replaced whole and atomically.
int writeTables(const store::WorkFolder& work, const ParticipantDownload& download,
                const QString& fileName, bool update, store::Table& tournament) {
    std::optional<store::Table> ak;
    if (work.exists(QString::fromLatin1(tables::kAkXcode)))
        ak = store::Table::load(work.path(QString::fromLatin1(tables::kAkXcode)));
    std::optional<store::Table> ratings;
    if (work.tableExists(QString::fromLatin1(kTtrTabelle)))
        ratings = store::Table::load(work.tablePath(QString::fromLatin1(kTtrTabelle)));

    store::Table gnd = openOrCreate(work, tables::kGndPlayer, tables::gndPlayer());
    tournament.zap();
    gnd.zap();
    const std::vector<RowMessage> messages =
        fillDownloadRows(download, fileName, update, ak ? &*ak : nullptr, tournament, gnd);
    for (const RowMessage& m : messages) showRowMessage(m);
    if (download.competitionsInFile > kMaxCompetitions) {
        platform::messages().tell(
            QStringLiteral("Die Datei enthält %1 Konkurrenzen; eingelesen wurden nur die ersten "
                           "%2.\n\nDie übrigen %3 Konkurrenzen fehlen !")
                .arg(download.competitionsInFile)
                .arg(kMaxCompetitions)
                .arg(download.competitionsInFile - kMaxCompetitions),
            QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation);
    }

    const store::Table* r = ratings ? &*ratings : nullptr;
    // Without a rating table the merge fields are narrower.
    const store::Layout layout = spielerTtrLayout(
        width(r, "TTR", 4), width(r, "Bezirk", r ? 15 : 5), width(r, "Verein", r ? 30 : 15));
    store::Table spieler(work.tablePath(QString::fromLatin1(kSpielerTtr)), layout);
    mergeRatings(gnd, r, spieler);
    int blank = 0;
    for (int row = 0; row < spieler.recordCount(); ++row) {
        if (spieler.trimmed(row, "ttr").trimmed().isEmpty()) ++blank;
    }
    tournament.save();
    gnd.save();
    spieler.save();
    return blank;
}

}  // namespace

bool isUpdateMode(const QString& mode) {
    return mode.startsWith(kUpdate);
}

store::Layout spielerTtrLayout(int ttrWidth, int bezirkWidth, int vereinWidth) {
    store::Layout l = tables::gndPlayer();
    l.push_back(store::field(QStringLiteral("ttr_2"), store::FieldType::Character, ttrWidth));
    l.push_back(store::field(QStringLiteral("bezirk_2"), store::FieldType::Character, bezirkWidth));
    l.push_back(store::field(QStringLiteral("verein_2"), store::FieldType::Character, vereinWidth));
    return l;
}

QString xml_Einlesen2(const store::WorkFolder& work, const QString& mode,
                      store::Session* callerTables) {
    const QString path =
        fileChooser()({QStringLiteral("ÜBERNAHME der Teilnehmer-DownLoad-Datei aus CLICK-TT"),
                       QStringLiteral("Teiln. \"Click-TT\":"), QStringLiteral("*.xml")});
    if (path.isEmpty()) return kAbbruch;
    if (callerTables) callerTables->closeAll();
    return importParticipantDownload(work, path, mode);
}

QString importParticipantDownload(const store::WorkFolder& work, const QString& path,
                                  const QString& mode) {
    const bool update = isUpdateMode(mode);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden !").arg(path));
        return kAbbruch;
    }
    const DownloadReading reading = readParticipantDownload(file.readAll());
    if (reading.problem != DownloadProblem::None) {
        refuse(refusalText(reading));
        return kAbbruch;
    }
    const ParticipantDownload& download = reading.download;
    try {
        store::Table tournament = openOrCreate(work, tables::kTournament, tables::tournament());
        if (tournament.recordCount() > 0) {
            const QString stored = tournament.trimmed(0, "turn_name").trimmed();
            const QString newName = tableText(download.name.trimmed());
            if (!confirmTournament(stored, newName, download.name, update)) return kAbbruch;
        }
        const int blank =
            writeTables(work, download, QFileInfo(path).fileName(), update, tournament);
        return QString::number(blank).rightJustified(4);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"),
                                  platform::Icon::Exclamation);
        return kAbbruch;
    }
}

}  // namespace federation
