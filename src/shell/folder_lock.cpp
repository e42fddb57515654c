#include "shell/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace shell {
namespace {

std::unique_ptr<QLockFile> newLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Only a program that no longer runs gives the lock up, however long ago it took it.
    lock->setStaleLockTime(0);
    return lock;
}

QString nativeFolder(const QString& workDir) {
    return QDir::toNativeSeparators(QDir(workDir).absolutePath());
}

// A lock file that names no program (cut short by a power cut, overwritten, or a folder made
// under its name) can belong to no running program: it goes, so that the start can take the
// folder. False when it could not go or when it names an owner, whom the lock itself judges.
bool removeOwnerless(const QString& path, const QLockFile& lock) {
    if (QFileInfo(path).isDir()) return QDir().rmdir(path);  // a folder with content stays
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app) && pid > 0) return false;
    return QFile::remove(path);
}

QString refusalFor(const QString& workDir, const QString& path, const QLockFile& lock) {
    const QString folder = nativeFolder(workDir);
    if (QFileInfo(path).isDir()) {
        return QStringLiteral(
                   "Im Turnier-Ordner liegt ein Ordner mit dem Namen der Sperrdatei:\n%1\n\n"
                   "Bitte diesen Ordner entfernen oder umbenennen und das Programm neu starten.")
            .arg(QDir::toNativeSeparators(path));
    }
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app) && !host.isEmpty() &&
        host != QSysInfo::machineHostName()) {
        // Whether the program still runs there cannot be seen from here: the operator decides.
        return QStringLiteral(
                   "Der Turnier-Ordner wird vom Programm auf dem Computer „%1“ benutzt:\n%2\n\n"
                   "Bitte das Programm dort beenden. Läuft es dort nicht mehr (etwa nach einem "
                   "Stromausfall), die Datei\n%3\nlöschen und das Programm hier neu starten.")
            .arg(host, folder, QDir::toNativeSeparators(path));
    }
    return QStringLiteral(
               "Das Programm läuft schon mit diesem Turnier-Ordner:\n%1\n\n"
               "Ein zweites Programm auf denselben Tabellen würde Ergebnisse "
               "überschreiben. Bitte das schon geöffnete Programm verwenden.")
        .arg(folder);
}

}  // namespace

QString folderLockName() {
    return QStringLiteral("RUV_Turnier.lock");
}

FolderLock lockWorkFolder(const QString& workDir) {
    FolderLock result;
    const QString path = QDir(workDir).filePath(folderLockName());
    auto lock = newLock(path);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && removeOwnerless(path, *lock)) {
        lock = newLock(path);
        taken = lock->tryLock(0);
    }
    if (taken) {
        result.lock = std::move(lock);
        return result;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        result.refusal = refusalFor(workDir, path, *lock);
    } else {
        result.refusal = QStringLiteral("Im Turnier-Ordner kann nicht geschrieben werden:\n%1")
                             .arg(nativeFolder(workDir));
    }
    return result;
}

}  // namespace shell
