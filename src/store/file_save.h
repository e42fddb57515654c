#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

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
FileSave saveFile(const QString& path, const QByteArray& bytes,
                  Durability durability = Durability::Synced);

// The same; a failure throws StoreError naming the file.
void saveFileOrThrow(const QString& path, const QByteArray& bytes,
                     Durability durability = Durability::Synced);

}  // namespace store
