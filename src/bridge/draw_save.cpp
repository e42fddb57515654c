#include "bridge/draw_save.h"

#include <QFileInfo>
#include <optional>

#include "bridge/draw_file.h"
#include "bridge/ko_path.h"
#include "platform/outcome.h"
#include "platform/path_map.h"
#include "store/store_error.h"

namespace bridge {

namespace {

using platform::Answer;
using platform::Icon;

// Copies the draw file to the Windows path; the target folder is never left, since the name is
// a plain file name.
bool copyTo(const QString& source, const QString& windowsTarget, const Ask& ask) {
    const QString folder = platform::existingLocalPath(folderOf(windowsTarget));
    const QString name = windowsTarget.mid(folderOf(windowsTarget).size());
    try {
        if (!store::WorkFolder::isPlainName(name) || !QFileInfo(folder).isDir()) {
            throw store::StoreError(windowsTarget);
        }
        store::copyFile(source, store::WorkFolder(folder).path(name));
    } catch (const store::StoreError&) {
        ask(diskErrorMessage(name));
        return false;
    }
    return true;
}

// The draw file of the chosen discipline and the name its copy takes.
struct DrawCopy {
    QString name;
    QString source;
};

// Nothing when no discipline is chosen, its description makes no file name or its draw file
// was never built; the operator is told which.
std::optional<DrawCopy> drawCopy(const DrawSave& s, const Ask& ask) {
    if (s.code.isEmpty()) {
        ask(platform::toTell(QStringLiteral("Keine Disziplin ausgewählt !!"),
                             QStringLiteral("INFO:")));
        return std::nullopt;
    }
    const std::optional<QString> copyName = copyFileName(s.code, s.heading);
    if (!copyName) {
        ask(platform::toTell(refusedCopyNameText(s.code, s.heading)));
        return std::nullopt;
    }
    const QString source = s.work.find(drawTableName(s.code) + QStringLiteral(".DBF"));
    if (source.isEmpty()) {
        ask(platform::toTell(QStringLiteral("FILE:   '") + *copyName +
                             QStringLiteral("'   noch nicht erstellt.\r\r( KO-Disziplin: ") +
                             s.heading + QStringLiteral(" )")));
        return std::nullopt;
    }
    return DrawCopy{*copyName, source};
}

// A draw with players goes ahead; one of byes only when the operator says yes. An unreadable
// draw file is told and not copied.
bool playersOrConfirmed(const DrawSave& s, const QString& source, const Ask& ask) {
    bool players = false;
    try {
        const store::Table draw = store::Table::load(source);
        for (int r = 0; r < draw.recordCount() && !players; ++r) {
            players = !draw.isDeleted(r) && !draw.trimmed(r, "Spi").isEmpty();
        }
    } catch (const store::StoreError& e) {
        ask(platform::toTell(e.message()));
        return false;
    }
    return players || ask({platform::Message::Kind::Box,
                           QStringLiteral("KO-Disziplin: ") + s.heading +
                               QStringLiteral("  enthält keine Spieler.\r\rTrotzdem speichern !"),
                           {},
                           Icon::Exclamation,
                           platform::Buttons::YesNo,
                           Answer::Yes,
                           0}) == Answer::Yes;
}

// Into the knock-out program's folder (or the display folder), asking before an overwrite.
bool saveToKnockOutFolder(const DrawSave& s, const DrawCopy& copy, const Ask& ask) {
    const QString target = s.pathRuvKo + copy.name;
    const QString folder = platform::existingLocalPath(s.pathRuvKo);
    if (store::WorkFolder(folder).exists(copy.name) &&
        ask({platform::Message::Kind::Box, QStringLiteral("File schon vorhanden, überschreiben ?"),
             QStringLiteral("INFO:"), Icon::Exclamation, platform::Buttons::YesNo, Answer::None,
             0}) != Answer::Yes) {
        return false;
    }
    if (!copyTo(copy.source, target, ask)) return false;
    ask(platform::toTell(QStringLiteral("Feld für Übernahme ins KO gespeichert in:\r\r") + target));
    return true;
}

// Onto the medium the save dialog names; the copy must keep its name, which the knock-out
// program recognises.
bool saveToMedium(const DrawSave& s, const DrawCopy& copy, const Ask& ask) {
    const QString chosenLocal =
        s.chooseFile ? s.chooseFile(QStringLiteral("KO-Feld speichern"), copy.name) : QString();
    if (chosenLocal.isEmpty()) return false;
    QString chosen = platform::windowsPath(chosenLocal);
    if (chosen != folderOf(chosen) + copy.name) {
        ask(platform::toTell(QStringLiteral("Filename wurde umbenannt. \r\r"
                                            "Externe Einbindung so nicht möglich !\r\r"
                                            "    Bitte Speichervorgang wiederhohlen !!"),
                             QStringLiteral("ACHTUNG:"), Icon::Question));
        return false;
    }
    // A share of this computer is written through its local drive.
    if (isThisComputer(chosen, s.machineName)) {
        chosen = QStringLiteral("C:") + chosen.mid(2 + s.machineName.size());
    }
    if (!copyTo(copy.source, chosen, ask)) return false;
    ask(platform::toTell(QStringLiteral("Kopieren auf ausgewählten Datenträger erledigt !\r\r") +
                         chosen.toUpper()));
    return true;
}

bool saveToFloppy(const DrawSave& s, const DrawCopy& copy, const Ask& ask) {
    if (!copyTo(copy.source, QStringLiteral("A:\\") + copy.name, ask)) return false;
    ask(platform::toTell(QStringLiteral("Kopieren auf Diskette erledigt !   (") + s.code.trimmed() +
                         QStringLiteral(".DBF)")));
    return true;
}

}  // namespace

platform::Message diskErrorMessage(const QString& file) {
    QString text = QStringLiteral("Fehler beim kopieren auf ausgewählten Datenträger !");
    if (!file.isEmpty()) text += QStringLiteral("   FILE: ") + file;
    return platform::toTell(text, QStringLiteral("FEHLER:"), Icon::Exclamation);
}

QString hardDiskNote(SaveTarget target, const QString& pathRuvKo) {
    if (target != SaveTarget::HardDisk) return {};
    if (isNetworkPath(pathRuvKo) || isLocalDisplayPath(pathRuvKo)) {
        return QStringLiteral("Auswahl Festplatte - Daten werden nach: \"") +
               QString::fromLatin1(kDrawCopyFolder) + QStringLiteral("\"  gespeichert !");
    }
    return QStringLiteral(
        "Auswahl Festplatte - Daten werden direkt ins KO-Unterverzeichnis:   ..\\ruv__n__ko\\   "
        "gespeichert !");
}

bool saveDraw(const DrawSave& s, const Ask& ask) {
    const std::optional<DrawCopy> copy = drawCopy(s, ask);
    if (!copy || !playersOrConfirmed(s, copy->source, ask)) return false;
    switch (s.target) {
        case SaveTarget::HardDisk:
            return saveToKnockOutFolder(s, *copy, ask);
        case SaveTarget::Medium:
            return saveToMedium(s, *copy, ask);
        case SaveTarget::Floppy:
            return saveToFloppy(s, *copy, ask);
    }
    return false;
}

}  // namespace bridge
