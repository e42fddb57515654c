/*
 * Runs the import in steps the operator can stop: choose, check, ask, write. Both early returns
 * after the check lie ahead of writeParticipantDownload, so a refusal or a No ends the run before
 * that call. The check's result is handed on to the write, together with the word whether
 * Tournament has to be read again.
 */
#include "federation/download_import_command.h"

#include "federation/download_chooser.h"
#include "federation/download_import.h"
#include "platform/outcome.h"

namespace federation {

QString xml_Einlesen2(const store::WorkFolder& work, const QString& mode,
                      store::Session* callerTables) {
    const QString path =
        fileChooser()({QStringLiteral("ÜBERNAHME der Teilnehmer-DownLoad-Datei aus CLICK-TT"),
                       QStringLiteral("Teiln. \"Click-TT\":"), QStringLiteral("*.xml")});
    if (path.isEmpty()) return kAbbruch;
    // Reached only with a chosen file, so a cancelled choice leaves the caller's tables open,
    // while a later refusal finds them closed.
    if (callerTables) callerTables->closeAll();
    return importParticipantDownload(work, path, mode);
}

QString importParticipantDownload(const store::WorkFolder& work, const QString& path,
                                  const QString& mode) {
    const DownloadCheck check = checkParticipantDownload(work, path, mode);
    if (check.refusal) {
        platform::messages().present(*check.refusal);
        return kAbbruch;
    }
    if (check.question && platform::messages().present(*check.question) != platform::Answer::Yes)
        return kAbbruch;
    // While a question is open another screen may change Tournament; without one nothing can.
    const DownloadWrite written = writeParticipantDownload(
        work, check, check.question ? TournamentReading::Again : TournamentReading::AsChecked);
    platform::show(written.messages);
    return written.result;
}

}  // namespace federation
