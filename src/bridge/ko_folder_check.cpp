/*
 * Decides whether a folder can supply the knock-out data and, if not, which refusal fits the kind
 * of path. The folder is probed first, because a folder without the participant file and a missing
 * folder lead to different messages.
 */
#include "bridge/ko_folder_check.h"

#include "bridge/folder_probe.h"
#include "bridge/ko_data.h"
#include "bridge/ko_path.h"

namespace bridge {

platform::Outcome checkKoFolder(const QString& path, int ms, const platform::Message& otherFolder) {
    using platform::Icon;
    using platform::toTell;
    if (folderExists(path, ms)) {
        // Either file name is enough, and the second probe runs only if the first finds nothing.
        // Each probe is given the same ms.
        if (fileExists(path, koFileName(KoFile::Teiln, false), ms) ||
            fileExists(path, koFileName(KoFile::Teiln, true), ms)) {
            return {};
        }
        // The folder exists but lacks the file; for an ordinary folder the caller supplies the
        // wording.
        if (!isDisplayOrNetworkPath(path)) return platform::refused(otherFolder);
        return platform::refused(
            toTell(QStringLiteral("KO-Teilnehmer-File:  '_ext_ko_teiln.dbf'  fehlt !!\r\r"
                                  "Bitte Pfadeingabe zum KO-Programm überprüfen !\r"
                                  "(oder KO-Programm wurde noch nicht gestartet.)\r\r"
                                  "beim Start vom KO werden alle benötigten Daten nach "
                                  "C:\\Externe_v_Ergebnisanzeige kopiert."),
                   {}, Icon::Exclamation));
    }
    // From here on the folder was not found, and the form of the path alone picks the message.
    if (isLocalDisplayPath(path)) {
        return platform::refused(
            toTell(QStringLiteral("Pfad zu den KO-Daten falsch,\r\r"
                                  "oder auf diesem Rechner wurde das KO-Programm noch nicht "
                                  "gestartet !"),
                   QStringLiteral("INFO:"), Icon::Exclamation));
    }
    if (isNetworkPath(path)) {
        return platform::refused(
            toTell(QStringLiteral("Entweder LAN/WLAN Fehler, oder der andere Laptop hat sich "
                                  "abgeschaltet,\r"
                                  "oder auf dem anderen Laptop wurde das KO-Programm noch nicht "
                                  "gestartet !"),
                   QStringLiteral("INFO:"), Icon::Exclamation));
    }
    // Ends here for a path such as "D:\KO\" that does not exist.
    return platform::refused(
        toTell(QStringLiteral("Pfad zu den KO-Daten falsch. Bitte Pfad Neueingabe !!"), {},
               Icon::Exclamation));
}

}  // namespace bridge
