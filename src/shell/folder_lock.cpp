#include "shell/folder_lock.h"

#include <QDir>

namespace shell {

QString folderLockName() {
    return QStringLiteral("RUV_Turnier.lock");
}

FolderLock lockWorkFolder(const QString& workDir) {
    FolderLock result;
    auto lock = std::make_unique<QLockFile>(QDir(workDir).filePath(folderLockName()));
    // Only a program that no longer runs gives the lock up, however long ago it took it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        result.lock = std::move(lock);
        return result;
    }
    const QString folder = QDir::toNativeSeparators(QDir(workDir).absolutePath());
    if (lock->error() == QLockFile::LockFailedError) {
        result.refusal = QStringLiteral(
                             "Das Programm läuft schon mit diesem Turnier-Ordner:\n%1\n\n"
                             "Ein zweites Programm auf denselben Tabellen würde Ergebnisse "
                             "überschreiben. Bitte das schon geöffnete Programm verwenden.")
                             .arg(folder);
    } else {
        result.refusal =
            QStringLiteral("Im Turnier-Ordner kann nicht geschrieben werden:\n%1").arg(folder);
    }
    return result;
}

}  // namespace shell
