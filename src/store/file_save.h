#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace store {

// Whether a file must have reached the disk before it replaces the old one. Tables and backups
// must; the display copies are made anew at every start and after every change, and only need to
// be whole when a reader opens them.
enum class Durability { Synced, Unsynced };

// The outcome of writing a whole file. On failure the old file is as it was and no temporary
// file is left.
struct FileSave {
    QFileDevice::FileError error = QFileDevice::NoError;  // RenameError: old file not replaced
    QString reason;                                       // the system's text
    bool ok() const { return error == QFileDevice::NoError; }
};

// Writes bytes as the file path: into a temporary file beside it, every byte flushed and the
// size on disk checked before the temporary file is renamed over the old one. A buffered write
// can succeed on a full medium and fail only when flushed, so nothing counts before the flush.
// What earlier saves of the same file left behind when they were killed goes first; the folder
// is looked through for it once per run, and again after a save in it failed.
FileSave saveFile(const QString& path, const QByteArray& bytes,
                  Durability durability = Durability::Synced);

// A save killed half-way leaves its temporary file beside the target: the synced save's (made
// by QSaveFile) is the target's name, "." and six letters; the unsynced save's the target's
// name, ".", one to seven base-36 characters and ".tmp". Case does not count, as for the tables.
bool isSaveLeftover(const QString& fileName, const QString& targetName);

// Removes what killed saves of the folder's tables (".dbf", ".fpt", ".cdx", ".idx", ".ruv",
// ".sys") left behind; for the start of the program, before any save of its own. Returns the
// names of the files removed.
QStringList removeTableSaveLeftovers(const QString& dir);

// The same; a failure throws StoreError naming the file.
void saveFileOrThrow(const QString& path, const QByteArray& bytes,
                     Durability durability = Durability::Synced);

}  // namespace store
