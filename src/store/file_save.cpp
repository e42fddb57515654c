#include "store/file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

#include "store/file_names.h"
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

// The part a temporary file adds to its target's name: QSaveFile's six letters, or our own
// unsynced save's random number in base 36 and ".tmp".
bool isTemporarySuffix(const QString& suffix) {
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[A-Za-z]{6}|[0-9a-z]{1,7}\\.tmp)$"));
    return pattern.match(suffix).hasMatch();
}

// What killed saves left in each folder, by the case-folded name of the file they were to
// replace. A folder is looked through at its first save of the run, and again after a save in
// it failed; each save then removes only what was found for its own file. Listing the folder at
// every save would make a start with many groups cost the square of their number.
class LeftoverSweep {
  public:
    static LeftoverSweep& instance() {
        static LeftoverSweep sweep;
        return sweep;
    }

    void removeFor(const QFileInfo& target) {
        const QDir dir = target.absoluteDir();
        QStringList found;
        {
            const QMutexLocker lock(&mutex_);
            auto folder = folders_.find(dir.path());
            if (folder == folders_.end()) folder = folders_.insert(dir.path(), list(dir));
            found = folder->take(target.fileName().toCaseFolded());
        }
        for (const QString& leftover : found) QFile::remove(dir.filePath(leftover));
    }

    void forget(const QFileInfo& target) {
        const QMutexLocker lock(&mutex_);
        folders_.remove(target.absoluteDir().path());
    }

  private:
    // By the names alone: the file information of each entry is not needed.
    static QHash<QString, QStringList> list(const QDir& dir) {
        QHash<QString, QStringList> byTarget;
        eachFileName(dir.path(), [&](const QString& entry) {
            for (qsizetype dot = entry.indexOf(u'.', 1); dot > 0;
                 dot = entry.indexOf(u'.', dot + 1)) {
                const QString target = entry.left(dot);
                if (isSaveLeftover(entry, target)) byTarget[target.toCaseFolded()] << entry;
            }
            return false;
        });
        return byTarget;
    }

    QMutex mutex_;
    QHash<QString, QHash<QString, QStringList>> folders_;
};

}  // namespace

bool isSaveLeftover(const QString& fileName, const QString& targetName) {
    const qsizetype base = targetName.size() + 1;
    return fileName.size() > base && fileName[base - 1] == u'.' &&
           fileName.startsWith(targetName, Qt::CaseInsensitive) &&
           isTemporarySuffix(fileName.mid(base));
}

QStringList removeTableSaveLeftovers(const QString& dir) {
    static const QRegularExpression leftover(
        QStringLiteral("^(.+\\.(?:dbf|fpt|cdx|idx|ruv|sys))\\.(.+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir folder(dir);
    QStringList removed;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = leftover.match(name);
        if (!m.hasMatch() || !isSaveLeftover(name, m.captured(1))) continue;
        if (QFile::remove(folder.filePath(name))) removed << name;
    }
    return removed;
}

FileSave saveFile(const QString& path, const QByteArray& bytes, Durability durability) {
    const QFileInfo target(path);
    LeftoverSweep::instance().removeFor(target);
    const FileSave saved =
        durability == Durability::Synced ? saveSynced(path, bytes) : saveUnsynced(path, bytes);
    // What the failed save could not clear away is found by the next one.
    if (!saved.ok()) LeftoverSweep::instance().forget(target);
    return saved;
}

void saveFileOrThrow(const QString& path, const QByteArray& bytes, Durability durability) {
    const FileSave saved = saveFile(path, bytes, durability);
    if (!saved.ok()) {
        throw StoreError(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                             .arg(QFileInfo(path).fileName(), saved.reason));
    }
}

}  // namespace store
