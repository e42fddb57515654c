#include "store/file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

#include "store/store_error.h"

namespace store {
namespace {

// Every byte on the file before it may replace anything: the write, then the flush of the
// buffer, then the size the file really has.
bool writeAll(QFileDevice& f, const QByteArray& bytes) {
    return f.write(bytes) == bytes.size() && f.flush() && f.error() == QFileDevice::NoError &&
           f.size() == bytes.size();
}

// The system's text for a failed write is often no more than "Unknown error".
FileSave failure(const QFileDevice& f) {
    return {f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error(),
            QStringLiteral("nicht alle Daten kamen in die Datei (Datenträger voll?)")};
}

FileSave saveSynced(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {f.error(), f.errorString()};
    if (!writeAll(f, bytes)) {
        const FileSave failed = failure(f);
        f.cancelWriting();
        return failed;
    }
    if (!f.commit()) return {f.error(), f.errorString()};
    return {};
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Without waiting for the disk: a new file beside the target (with the rights a new file gets,
// as readers on other computers need them), renamed over it whole.
FileSave saveUnsynced(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    QFile f;
    for (int attempt = 0; attempt < 5 && !f.isOpen(); ++attempt) {
        f.setFileName(info.absoluteDir().filePath(
            info.fileName() + u'.' + QString::number(QRandomGenerator::global()->generate(), 36) +
            QStringLiteral(".tmp")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !f.exists()) break;
    }
    if (!f.isOpen()) return {QFileDevice::OpenError, f.errorString()};
    if (!writeAll(f, bytes)) {
        const FileSave failed = failure(f);
        // Closing tries the flush once more and fails; the file goes all the same.
        f.close();
        QFile::remove(f.fileName());
        return failed;
    }
    f.close();
    std::error_code ec;
    std::filesystem::rename(fsPath(f.fileName()), fsPath(info.absoluteFilePath()), ec);
    if (ec) {
        QFile::remove(f.fileName());
        return {QFileDevice::RenameError, QString::fromStdString(ec.message())};
    }
    return {};
}

}  // namespace

FileSave saveFile(const QString& path, const QByteArray& bytes, Durability durability) {
    return durability == Durability::Synced ? saveSynced(path, bytes) : saveUnsynced(path, bytes);
}

void saveFileOrThrow(const QString& path, const QByteArray& bytes, Durability durability) {
    const FileSave saved = saveFile(path, bytes, durability);
    if (!saved.ok()) {
        throw StoreError(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                             .arg(QFileInfo(path).fileName(), saved.reason));
    }
}

}  // namespace store
