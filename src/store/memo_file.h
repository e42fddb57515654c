#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace store::memo {

// The memo file beside a table with memo fields: a 512-byte head (the next free block, big
// endian, at 0; the block size at 6), then the values, each at the start of a block with its
// kind and length (big endian) before its bytes.
inline constexpr int kHeader = 512;

// A new memo file without values, of the given block size.
QByteArray empty(int blockSize);

// The block size of a memo file read from disk, after checking its head: the whole head is
// there, the block size is not 0, and the next free block lies inside the file (a value is
// appended there). Throws StoreError naming the file otherwise.
int checkedBlockSize(const QString& path, const QByteArray& memo);

// Whether a value's head and bytes lie wholly inside the memo file.
bool blockInFile(const QByteArray& memo, int blockSize, quint32 block);

// The value stored at block, which must lie in the file.
QByteArray value(const QByteArray& memo, int blockSize, quint32 block);

// The block the next appended value starts at.
quint32 nextBlock(const QByteArray& memo, int blockSize);

// Appends a value at nextBlock() and returns that block; throws StoreError naming the table
// when the block numbers would run out.
quint32 append(QByteArray& memo, int blockSize, const QByteArray& value, bool text,
               const QString& path);

}  // namespace store::memo
