/*
 * Reads and extends a memo file held whole in a byte array. Values are addressed by block number,
 * which times the block size gives the byte offset. A head read from disk goes through
 * checkedBlockSize() first, since the other functions calculate with the size it returns, and
 * blockInFile() must hold before value(), which does no check of its own.
 */
#include "store/memo_file.h"

#include <QtEndian>
#include <cstring>
#include <limits>

#include "store/store_error.h"

namespace store::memo {
namespace {

const uchar* bytes(const QByteArray& memo) {
    return reinterpret_cast<const uchar*>(memo.constData());
}

}  // namespace

QByteArray empty(int blockSize) {
    QByteArray memo(kHeader, '\0');
    // With blocks of 64 bytes the first free block is 512 / 64 = 8.
    qToBigEndian<quint32>(kHeader / blockSize, memo.data());
    qToBigEndian<quint16>(blockSize, memo.data() + 6);
    return memo;
}

int checkedBlockSize(const QString& path, const QByteArray& memo) {
    if (memo.size() < kHeader) throwDamaged(path, QStringLiteral("die Memodatei ist zu kurz"));
    const int blockSize = qFromBigEndian<quint16>(bytes(memo) + 6);
    if (blockSize == 0) throwDamaged(path, QStringLiteral("die Blockgröße ist 0"));
    // The next value goes there: beyond the last, partly written block it would make the file
    // grow by whatever the number says.
    const qint64 blocks = (qint64(memo.size()) + blockSize - 1) / blockSize;
    // The count is rounded up: 1000 bytes in blocks of 64 make 16, so a next free block of 16
    // passes and 17 is refused.
    if (qFromBigEndian<quint32>(bytes(memo)) > blocks) {
        throwDamaged(path,
                     QStringLiteral("der nächste freie Block liegt hinter dem Ende der Memodatei"));
    }
    return blockSize;
}

bool blockInFile(const QByteArray& memo, int blockSize, quint32 block) {
    const qint64 at = qint64(block) * blockSize;
    // Blocks within the head hold no values, and the eight bytes of kind and length must exist
    // before the length is read from them.
    if (at < kHeader || at + 8 > memo.size()) return false;
    return at + 8 + qint64(qFromBigEndian<quint32>(bytes(memo) + at + 4)) <= memo.size();
}

QByteArray value(const QByteArray& memo, int blockSize, quint32 block) {
    const qint64 at = qint64(block) * blockSize;
    return memo.mid(at + 8, qFromBigEndian<quint32>(bytes(memo) + at + 4));
}

quint32 nextBlock(const QByteArray& memo, int blockSize) {
    const quint32 next = qFromBigEndian<quint32>(bytes(memo));
    // A head pointing into the values would have the new one overwrite them.
    if (qint64(next) * blockSize < memo.size())
        return static_cast<quint32>((memo.size() + blockSize - 1) / blockSize);
    return next;
}

quint32 append(QByteArray& memo, int blockSize, const QByteArray& value, bool text,
               const QString& path) {
    const quint32 next = nextBlock(memo, blockSize);
    // The eight leading bytes count too: a value of 100 bytes needs 108, which takes two blocks of
    // 64.
    const qint64 blocks = (8 + qint64(value.size()) + blockSize - 1) / blockSize;
    if (qint64(next) + blocks > std::numeric_limits<quint32>::max())
        throwDamaged(path, QStringLiteral("die Memodatei ist voll"));
    const qint64 at = qint64(next) * blockSize;
    memo.resize(at + blocks * blockSize, '\0');
    // Taken only after the resize, which may move the bytes to another place.
    auto* m = reinterpret_cast<uchar*>(memo.data()) + at;
    qToBigEndian<quint32>(text ? 1 : 0, m);
    qToBigEndian<quint32>(value.size(), m + 4);
    memcpy(m + 8, value.constData(), value.size());
    qToBigEndian<quint32>(static_cast<quint32>(next + blocks), memo.data());
    return next;
}

}  // namespace store::memo
