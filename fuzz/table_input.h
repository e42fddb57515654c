#pragma once

// The input form of the fuzz targets that read a table: byte 0 chooses the variant; with its
// bit 0 clear the rest is the .dbf file, with it set bytes 1-2 (little-endian) are the length of
// the .dbf part that follows and what remains is the .fpt memo file.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace fuzz {

// A folder of the target's own for its files. scripts/fuzz.sh points TMPDIR at tmpfs where there
// is one: every run writes files, and a save flushes them to the disk.
inline const QString& folder(const char* target) {
    static QTemporaryDir dir(QDir::tempPath() + u'/' + QString::fromLatin1(target) +
                             QStringLiteral("-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

inline void putFile(const QString& path, const uint8_t* data, size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// Writes the input as dir/t.dbf (and dir/t.fpt, or removes it) and returns byte 0; nothing
// when the input is too short for its variant.
inline std::optional<uint8_t> putTableInput(const QString& dir, const uint8_t* data, size_t size) {
    if (size < 1) return std::nullopt;
    const uint8_t mode = data[0];
    ++data;
    --size;
    size_t tableSize = size;
    if (mode & 1) {
        if (size < 2) return std::nullopt;
        tableSize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
        data += 2;
        size -= 2;
    }
    putFile(dir + QStringLiteral("/t.dbf"), data, tableSize);
    const QString memo = dir + QStringLiteral("/t.fpt");
    if (mode & 1)
        putFile(memo, data + tableSize, size - tableSize);
    else
        QFile::remove(memo);
    return mode;
}

}  // namespace fuzz
