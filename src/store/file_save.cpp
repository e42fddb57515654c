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

FileSave failure(const QFileDevice& f) {
    const QFileDevice::FileError e =
        f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error();
    return {e, f.error() == QFileDevice::NoError
                   ? QStringLiteral("nicht alle Daten kamen in die Datei (Datenträger voll?)")
                   : f.errorString()};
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
        f.remove();
        return failed;
    }
    f.close();
    std::error_code ec;
    std::filesystem::rename(fsPath(f.fileName()), fsPath(info.absoluteFilePath()), ec);
    if (ec) {
        f.remove();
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
