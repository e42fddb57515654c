/*
 * Reads, changes and writes DBF tables held whole in memory: the records lie back to back in
 * data_, each led by its deletion mark, and memo contents lie in memo_. load() leads to
 * fromBytes(), which checks the header, the fields and the memo pointers before it returns a
 * table; save() writes the memo file and then the table, and leaves alone what the disk already
 * holds. Value access checks the row, resolves the field and works on the bytes of the cell.
 * Changes to rows are reported through touch(), and order() rebuilds a tag's cached row order when
 * version_ has moved.
 */
#include "store/dbf_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "store/cp1252.h"
#include "store/file_save.h"
#include "store/memo_file.h"
#include "store/store_error.h"

namespace store {
namespace {

// Written whatever version was read, so a table loaded as 0x03 or 0xF5 becomes 0x30 when it is
// saved.
constexpr unsigned char kVersion = 0x30;
constexpr unsigned char kCodePage1252 = 0x03;
constexpr unsigned char kFlagMemo = 0x02;
// Written behind the last record. Loading does not ask for it: fromBytes() cuts off whatever
// follows the counted records.
constexpr QByteArrayView kEndOfFile("\x1A", 1);

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

[[noreturn]] void damaged(const QString& path, const QString& what) {
    throwDamaged(path, what);
}

// Being known means that the bytes of such a field are kept and written back. Types without a case
// of their own in number() or setNumber() are treated there as text.
bool knownType(char t) {
    switch (t) {
        case 'C':
        case 'N':
        case 'D':
        case 'T':
        case 'L':
        case 'W':
        case 'M':
        case 'I':
        case 'B':
        case 'Y':
        case 'F':
        case '0':
        case 'G':
        case 'P':
        case 'V':
        case 'Q':
        case '@':
        case '+':
        case 'O':
            return true;
        default:
            return false;
    }
}

// Types whose cell holds a pointer into the memo file instead of the value. text(), trimmed(),
// setText() and copyValue() ask this first; otherwise they would show, or overwrite, a block
// number.
bool isMemoType(FieldType t) {
    return t == FieldType::Memo || t == FieldType::Blob || t == FieldType('G') ||
           t == FieldType('P');
}

// dBase writes field names in capitals; letters beyond ASCII stay as they are, so that a name
// never changes its length or leaves the code page ("ß" would become "SS").
QByteArray asciiUpper(QByteArray name) {
    for (char& ch : name) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return name;
}

bool isAscii(QStringView s) {
    for (const QChar c : s) {
        if (c.unicode() >= 0x80) return false;
    }
    return true;
}

template <typename Unit>
char32_t codeUnit(Unit c) {
    // The cast to unsigned matters where char is signed: the byte 0xC4 then widens to 0xC4 and not
    // to a huge value.
    if constexpr (std::is_same_v<Unit, QChar>)
        return c.unicode();
    else
        return static_cast<std::make_unsigned_t<Unit>>(c);
}

// The name in ASCII capitals into out, and its length; -1 when it has other characters or
// does not fit.
qsizetype asciiCapitals(QAnyStringView name, char* out, qsizetype capacity) {
    // visit() runs the same code for Latin-1, UTF-8 and UTF-16 names. Sizes count units, which
    // equal characters here because anything beyond ASCII is refused. The result has no closing
    // zero, and after -1 the buffer may be partly filled.
    return name.visit([&](auto view) -> qsizetype {
        if (view.size() > capacity) return -1;
        qsizetype n = 0;
        for (const auto unit : view) {
            const char32_t c = codeUnit(unit);
            if (c >= 0x80) return -1;
            out[n++] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        return n;
    });
}

// FNV-1a: field names are short, and most differ in their first letters.
quint32 nameHash(QByteArrayView name) {
    // The multiplication is meant to wrap at 32 bits. Filling the slots and searching them both
    // use this function, so a change reaches both sides.
    quint32 hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uchar>(c)) * 16777619u;
    return hash;
}

// A number field as it mostly stands: blanks, perhaps a minus, up to 15 digits, blanks. Read
// without a copy; anything else (none here) takes the general way, with the same value.
std::optional<double> wholeNumber(const char* p, int width) {
    // Traced with "  -12 ": two blanks are passed, the minus is noted, the digits give 12, the
    // last blank is passed and the end is reached, so the result is -12. "12.50" stops at the
    // point, before the end, and goes the general way.
    int i = 0;
    while (i < width && p[i] == ' ') ++i;
    const bool minus = i < width && p[i] == '-';
    if (minus) ++i;
    const int first = i;
    long long value = 0;
    // Fifteen digits fit a double exactly. A sixteenth ends the loop before the field's end, so
    // such a number is left to the general way.
    for (; i < width && i - first < 15 && p[i] >= '0' && p[i] <= '9'; ++i)
        value = value * 10 + (p[i] - '0');
    if (i == first) return std::nullopt;
    while (i < width && p[i] == ' ') ++i;
    if (i != width) return std::nullopt;
    const double d = static_cast<double>(value);
    return minus ? -d : d;
}

// Companion file with another extension, found without regard to case when it exists.
QString companion(const QString& path, const QString& ext) {
    const QFileInfo fi(path);
    // completeBaseName() drops the last extension alone: "a.b.dbf" leads to "a.b.fpt".
    const QString wanted = fi.completeBaseName() + ext;
    const QDir dir = fi.dir();
    const QString direct = dir.filePath(wanted);
    // The usual case, which spares listing the folder.
    if (QFileInfo::exists(direct)) return direct;
    // Hidden and system files are asked for by name, since entryList() would leave them out
    // otherwise.
    const QStringList all = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const auto& name : all) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    }
    // Nothing was found: this is the path where a new file will be written, so a caller who wants
    // to read has to test that it exists.
    return direct;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw StoreError(QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden: %2")
                             .arg(fileName(path), f.errorString()));
    }
    return f.readAll();
}

// Whether the file holds exactly these pieces, one after the other, now. Read in chunks, as
// most files compared are a table of their own size.
bool holds(const QString& path, std::initializer_list<QByteArrayView> pieces) {
    qint64 size = 0;
    for (const QByteArrayView piece : pieces) size += piece.size();
    QFile f(path);
    // A different size settles the question without reading. A file that cannot be opened counts
    // as different, so that save() tries to write it and reports the error from there.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.size() != size) return false;
    // At most 65536 bytes at a time: a piece of 150000 bytes is read as 65536, 65536 and 18928.
    QByteArray chunk(std::min<qint64>(size, 1 << 16), Qt::Uninitialized);
    for (const QByteArrayView piece : pieces) {
        for (qsizetype at = 0; at < piece.size();) {
            const qint64 n =
                f.read(chunk.data(), std::min<qint64>(chunk.size(), piece.size() - at));
            // read() may return less than was asked for, so the comparison covers the n bytes that
            // came and the loop goes on behind them.
            if (n <= 0 || QByteArrayView(chunk.constData(), n) != piece.sliced(at, n)) return false;
            at += n;
        }
    }
    return true;
}

// The versions whose records and memo pointers we read right: 0x30-0x32, the family we write;
// 0x03, tables without memo file; 0xF5, whose memo file has our layout. A .dbt memo file is laid
// out differently, so 0x83 and 0x8B are refused.
bool readableVersion(unsigned char v) {
    switch (v) {
        case 0x03:
        case 0x30:
        case 0x31:
        case 0x32:
        case 0xF5:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Makes an empty table in memory and touches no file; create() and copyTo() save it afterwards.
Table::Table(QString path, Layout layout) : path_(std::move(path)), layout_(std::move(layout)) {
    rebuildLayoutCache();
    if (hasMemoFields()) initMemo();
}

// Derives from the layout what access to a cell needs: field offsets, record length, a blank
// record and two ways to find a field by name. It has to run again whenever layout_ changes, or
// cells would be read at the wrong places.
void Table::rebuildLayoutCache() {
    offsets_.clear();
    inMemo_.clear();
    byName_.clear();
    // A power of two, so that a mask can replace the division, and at least twice the number of
    // fields, so that free slots remain to end a search. 63 fields ask for 126 and get 128.
    std::size_t size = 8;
    while (size < 2 * layout_.size()) size *= 2;
    asciiSlots_.assign(size, {});
    asciiNames_.assign(layout_.size(), {});
    // Byte 0 of a record is the deletion mark. Widths of 200, 3 and 12 give the offsets 1, 201 and
    // 204 and a record length of 216.
    int off = 1;
    for (int i = 0; i < fieldCount(); ++i) {
        offsets_.push_back(off);
        inMemo_.push_back(isMemoType(layout_[i].type));
        off += layout_[i].width;
        const QString upper = layout_[i].name.toUpper();
        byName_.insert(upper, i);
        if (isAscii(upper)) {
            asciiNames_[i] = upper.toLatin1();
            addAsciiName(i);
        }
    }
    recLen_ = off;
    // The blank in byte 0 also marks the record as not deleted.
    blank_ = QByteArray(recLen_, ' ');
    for (int f = 0; f < fieldCount(); ++f) {
        // Binary fields are blank when zero: four blanks in a binary integer would read as
        // 538976288.
        if (isBinary(layout_[f].type, layout_[f].width))
            memset(blank_.data() + offsets_[f], 0, layout_[f].width);
    }
}

// Of two fields of one name the later one is found, as by name in the full table.
void Table::addAsciiName(int field) {
    const QByteArray& name = asciiNames_[field];
    const quint32 hash = nameHash(name);
    const std::size_t mask = asciiSlots_.size() - 1;
    // On a collision the next slot is tried, wrapping round at the end. The loop ends because at
    // least half of the slots are free.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        NameSlot& slot = asciiSlots_[at];
        if (slot.field < 0 || (slot.hash == hash && asciiNames_[slot.field] == name)) {
            slot = {hash, field};
            return;
        }
    }
}

// Starts a memo file without values. Pointers already stored would lose their blocks, so this
// belongs to new tables, to loaded ones without a memo file and to setBlob() when memo_ is empty.
void Table::initMemo() {
    memoBlockSize_ = 64;
    memo_ = memo::empty(memoBlockSize_);
}

bool Table::hasMemoFields() const {
    for (const auto& f : layout_) {
        if (isMemoType(f.type)) return true;
    }
    return false;
}

QString Table::memoPath() const {
    return companion(path_, QStringLiteral(".fpt"));
}

int Table::fieldIndex(QAnyStringView name) const {
    // Fields are looked up by name on every access: a name in ASCII is put into capitals on the
    // stack. Capitals of other letters may differ in length ("ß"), so those take the full way.
    char upper[32];
    const qsizetype n = asciiCapitals(name, upper, sizeof upper);
    // ASCII names of more than 32 characters come here too. A name that is not found gives -1 on
    // this way as well.
    if (n < 0) return byName_.value(name.toString().toUpper(), -1);
    const QByteArrayView capitals(upper, n);
    const quint32 hash = nameHash(capitals);
    const std::size_t mask = asciiSlots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const NameSlot& slot = asciiSlots_[at];
        // Entries are not taken out one by one, so a free slot proves that the name is not there.
        if (slot.field < 0) return -1;
        // The hash is compared first, which spares most comparisons of the names themselves.
        if (slot.hash == hash && QByteArrayView(asciiNames_[slot.field]) == capitals)
            return slot.field;
    }
}

// Turns a Col, given by number or by name, into a field number, or throws. The number skips the
// name search, which helps in loops over many rows. Messages count fields from one, the code from
// zero.
int Table::col(const Col& c) const {
    if (c.index() >= 0) {
        if (c.index() >= fieldCount()) {
            throw StoreError(QStringLiteral("Feld Nr. %1 gibt es in der Tabelle „%2“ nicht.")
                                 .arg(c.index() + 1)
                                 .arg(fileName(path_)));
        }
        return c.index();
    }
    const int i = fieldIndex(c.name());
    if (i < 0) {
        throw StoreError(QStringLiteral("Das Feld „%1“ gibt es in der Tabelle „%2“ nicht.")
                             .arg(c.name().toString(), fileName(path_)));
    }
    return i;
}

// Binary values need their full width; a foreign file may declare a narrower field.
void Table::checkWidth(int f, int bytes) const {
    if (layout_[f].width < bytes) {
        throw StoreError(QStringLiteral("Das Feld „%1“ ist für diesen Wert zu schmal (Breite %2).")
                             .arg(layout_[f].name)
                             .arg(layout_[f].width));
    }
}

// Has to come before the address of a cell is worked out, since a bad row would lead outside
// data_. Rows count from zero here and from one in the message.
void Table::checkRow(int row) const {
    if (row < 0 || row >= count_) {
        throw StoreError(QStringLiteral("Satz %1 gibt es in der Tabelle „%2“ nicht.")
                             .arg(row + 1)
                             .arg(fileName(path_)));
    }
}

// ---------------------------------------------------------------------------------------------
// Reading and writing files

Table Table::load(const QString& path) {
    return fromBytes(path, readAll(path));
}

Table Table::loadWithoutRows(const QString& path) {
    // Whatever the rows would show wrong, and the memo pointers of a table with memo fields,
    // are found by reading the rows after all.
    const auto whole = [&] {
        // The full load makes errors come out with the same text as in load(), and it checks the
        // rows before they are dropped.
        Table t = load(path);
        t.zap();
        return t;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return whole();  // refused with load()'s message
    const qint64 size = f.size();
    QByteArray head = f.read(32);
    if (head.size() < 32) return whole();
    const auto* b = reinterpret_cast<const unsigned char*>(head.constData());
    const quint32 count = qFromLittleEndian<quint32>(b + 4);
    const int hdr = qFromLittleEndian<quint16>(b + 8);
    const int recLen = qFromLittleEndian<quint16>(b + 10);
    // Computed in 64 bits, because a damaged count of up to 4294967295 times the record length
    // would overflow an int and could pass the test.
    if (hdr < 33 || hdr > size || recLen < 1 || qint64(hdr) + qint64(count) * recLen > size)
        return whole();
    head += f.read(hdr - 32);
    if (head.size() != hdr) return whole();
    // With the count set to zero in this copy, fromBytes() accepts a buffer that ends with the
    // header; the true count would make it report missing records.
    qToLittleEndian<quint32>(0, head.data() + 4);
    Table t = fromBytes(path, std::move(head));
    // Without rows no memo pointer was checked, so a table with memo fields is read again in full.
    if (t.hasMemoFields()) return whole();
    return t;
}

Table Table::fromBytes(const QString& path, QByteArray file) {
    // b, and d further down, point into file. They must not be used once its buffer has been moved
    // into the table.
    const auto* b = reinterpret_cast<const unsigned char*>(file.constData());
    const qsizetype size = file.size();
    // Comes first, because the reads below reach up to byte 11 and the field descriptions start at
    // byte 32.
    if (size < 32) damaged(path, QStringLiteral("die Datei ist kürzer als ihr Kopf"));
    if (!readableVersion(b[0])) {
        throw StoreError(
            QStringLiteral("Die Tabelle „%1“ hat ein Dateiformat, das nicht gelesen werden kann "
                           "(Kennung 0x%2).")
                .arg(fileName(path), QString::number(b[0], 16).toUpper().rightJustified(2, u'0')));
    }

    const quint32 count = qFromLittleEndian<quint32>(b + 4);
    const int hdr = qFromLittleEndian<quint16>(b + 8);
    const int recLen = qFromLittleEndian<quint16>(b + 10);
    // 33 is the smallest header: 32 fixed bytes and the 0x0D that ends the field descriptions.
    if (hdr < 33 || hdr > size) damaged(path, QStringLiteral("der Kopf ist kürzer als angegeben"));
    if (recLen < 1) damaged(path, QStringLiteral("die Satzlänge ist ungültig"));

    Layout layout;
    int pos = 32;
    int expectedOffset = 1;
    // Descriptions of 32 bytes follow one another up to the 0x0D. What lies between that byte and
    // the end of the header is skipped.
    while (pos < hdr && b[pos] != 0x0D) {
        // Tested before the description is read, so that a cut one does not lead past the header.
        if (pos + 32 > hdr)
            damaged(path, QStringLiteral("die Feldbeschreibungen sind unvollständig"));
        const char* d = file.constData() + pos;
        // A name ends at a zero byte or after eleven bytes, whichever comes first.
        int nameLen = 0;
        while (nameLen < 11 && d[nameLen] != '\0') ++nameLen;
        const char type = d[11];
        const int width = b[pos + 16];
        const int decimals = b[pos + 17];
        FieldDef f;
        f.name = cp1252::decode(d, nameLen).trimmed();
        // A name of blanks alone would be written back as no name at all.
        if (f.name.isEmpty() || !knownType(type) || width == 0) {
            damaged(path,
                    QStringLiteral("Feldbeschreibung %1 ist ungültig").arg(layout.size() + 1));
        }
        f.type = static_cast<FieldType>(type);
        f.width = width;
        f.decimals = decimals;
        // Kept so that headBytes() can write the flags back as they were.
        f.flags = b[pos + 18];
        layout.push_back(f);
        expectedOffset += width;
        pos += 32;
    }
    if (pos >= hdr) damaged(path, QStringLiteral("das Ende der Feldbeschreibungen fehlt"));
    // Cells are found by adding up the widths, so the sum, counted from 1 for the deletion mark,
    // has to equal the stated record length. Otherwise all rows after the first would be read
    // shifted.
    if (expectedOffset != recLen) {
        damaged(path, QStringLiteral("die Satzlänge passt nicht zu den Feldern"));
    }
    // A longer file is accepted, as an end mark usually follows the records; a shorter one would
    // leave rows without bytes.
    if (qint64(hdr) + qint64(count) * recLen > size) {
        damaged(path, QStringLiteral("die Datei enthält weniger Sätze als angegeben"));
    }

    Table t(path, std::move(layout));
    t.count_ = static_cast<int>(count);
    // The records stay in the buffer they were read into rather than being copied, so a big
    // table is not held twice while loading; dropping the head only moves the data's start.
    t.data_ = std::move(file);
    t.data_.remove(0, hdr);
    t.data_.truncate(qsizetype(count) * recLen);
    if (t.hasMemoFields()) {
        const QString mp = companion(path, QStringLiteral(".fpt"));
        if (QFileInfo::exists(mp)) {
            t.memo_ = readAll(mp);
            t.memoBlockSize_ = memo::checkedBlockSize(mp, t.memo_);
        } else {
            t.memo_.clear();  // stays empty unless a pointer needs it (then the check fails)
            t.initMemo();
        }
        // Runs after memo_ and its block size are set, as both decide whether a block lies in the
        // file.
        t.validateMemoPointers();
    }
    t.modified_ = false;
    return t;
}

// A file that already has this name gives way to the empty table.
Table Table::create(const QString& path, const Layout& layout) {
    Table t(path, layout);
    t.save();
    return t;
}

// A file that already holds its bytes stays as it is: writing it again would change nothing but
// cost a new file and a flush to the disk.
void Table::save() {
    // The memo file goes first. Values are appended to it, so if writing the table then fails, the
    // pointers of the table as it was loaded still find their blocks; the other order could leave
    // pointers behind the end of the memo file.
    if (hasMemoFields()) {
        // Compared as the table is, changed here or not: another program may have replaced the
        // memo file since it was read, and the table's pointers lead into ours.
        const QString memo = memoPath();
        if (!holds(memo, {memo_})) saveFileOrThrow(memo, memo_);
    }
    // The header carries today's date, so an unchanged table saved on a later day differs from its
    // file and is written again.
    const QByteArray head = headBytes();
    if (!holds(path_, {head, data_, kEndOfFile})) saveFileOrThrow(path_, fileBytes(head));
    modified_ = false;
}

QByteArray Table::fileBytes() const {
    return fileBytes(headBytes());
}

QByteArray Table::fileBytes(const QByteArray& head) const {
    // Reserved in one go, so that a big table is not copied again while the pieces are joined.
    QByteArray out;
    out.reserve(head.size() + data_.size() + kEndOfFile.size());
    out.append(head);
    out.append(data_);
    out.append(kEndOfFile);
    return out;
}

QByteArray Table::headBytes() const {
    const int hdr = headerSize();
    // Bytes not set below stay zero, among them the rest of each name and whatever follows the
    // 0x0D.
    QByteArray out(hdr, '\0');
    auto* h = reinterpret_cast<uchar*>(out.data());
    const QDate today = QDate::currentDate();
    h[0] = kVersion;
    // Years since 1900 in one byte: 2024 is stored as 124, and the byte lasts until 2155.
    h[1] = static_cast<uchar>(today.year() - 1900);
    h[2] = static_cast<uchar>(today.month());
    h[3] = static_cast<uchar>(today.day());
    qToLittleEndian<quint32>(count_, h + 4);
    qToLittleEndian<quint16>(hdr, h + 8);
    qToLittleEndian<quint16>(recLen_, h + 10);
    h[28] = hasMemoFields() ? kFlagMemo : 0;
    h[29] = kCodePage1252;
    for (int i = 0; i < fieldCount(); ++i) {
        const FieldDef& f = layout_[i];
        uchar* d = h + 32 + 32 * i;
        // Ten bytes at most, so the eleventh stays zero and ends the name. encode() throws for a
        // character outside the code page, before any file is touched.
        const QByteArray name = asciiUpper(cp1252::encode(f.name)).left(10);
        memcpy(d, name.constData(), name.size());
        d[11] = static_cast<uchar>(f.type);
        qToLittleEndian<quint32>(offsets_[i], d + 12);
        d[16] = static_cast<uchar>(f.width);
        d[17] = static_cast<uchar>(f.decimals);
        // Flags read from a file go back unchanged; a blob field without any gets 0x04.
        d[18] = f.flags ? f.flags : (f.type == FieldType::Blob ? 0x04 : 0);
    }
    h[32 + 32 * fieldCount()] = 0x0D;
    return out;
}

int readHeaderSize(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw StoreError(QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden: %2")
                             .arg(fileName(path), f.errorString()));
    }
    // Twelve bytes reach past the header size in bytes 8 and 9. Neither the version nor the fields
    // are checked, so this also answers for a table that load() would refuse.
    const QByteArray head = f.read(12);
    if (head.size() < 12) damaged(path, QStringLiteral("die Datei ist kürzer als ihr Kopf"));
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(head.constData()) + 8);
}

// ---------------------------------------------------------------------------------------------
// Memo blocks

quint32 Table::memoPointer(int row, int f) const {
    const char* p = cell(row, f);
    const int w = layout_[f].width;
    // Pointers come in two forms: four bytes in binary, or the block number in digits, such as "
    // 17" in a field ten wide.
    if (w == 4) return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p));
    const QByteArray digits = QByteArray(p, w).trimmed();
    // Blanks mean no memo. toUInt() gives 0 for anything that is not a number, which then counts
    // as no memo too.
    return digits.isEmpty() ? 0 : digits.toUInt();
}

bool Table::memoBlockInFile(quint32 block) const {
    return memo::blockInFile(memo_, memoBlockSize_, block);
}

// Checks all rows on loading, so that a memo file that is too short shows at once and not at some
// later read. Deleted rows are included; setDeleted() can bring them back.
void Table::validateMemoPointers() const {
    for (int f = 0; f < fieldCount(); ++f) {
        if (!isMemoType(layout_[f].type)) continue;
        for (int r = 0; r < count_; ++r) {
            const quint32 block = memoPointer(r, f);
            if (block != 0 && !memoBlockInFile(block)) {
                damaged(path_, QStringLiteral("Satz %1, Feld %2 verweist hinter das Ende der "
                                              "Memodatei")
                                   .arg(r + 1)
                                   .arg(layout_[f].name));
            }
        }
    }
}

QByteArray Table::readMemo(quint32 block) const {
    // Block 0 stands for no value, so it is not looked up in the memo file.
    if (block == 0) return {};
    // Pointers are checked on loading; one put in since through setRaw() may point anywhere.
    if (!memoBlockInFile(block)) {
        damaged(path_, QStringLiteral("ein Memofeld verweist hinter das Ende der Memodatei"));
    }
    return memo::value(memo_, memoBlockSize_, block);
}

quint32 Table::appendMemo(const QByteArray& value, bool text) {
    return memo::append(memo_, memoBlockSize_, value, text, path_);
}

// ---------------------------------------------------------------------------------------------
// Values

QByteArray Table::raw(int row, Col c) const {
    return bytes(row, c).toByteArray();
}

// The view leads straight into data_. It is good until the table changes; whoever needs the bytes
// longer takes raw(), which copies them.
QByteArrayView Table::namedBytes(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    return QByteArrayView(cell(row, f), layout_[f].width);
}

QString Table::namedText(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    // The record holds only the block pointer of a memo; its text is in the memo file.
    if (isMemoType(layout_[f].type)) {
        return cp1252::decode(readMemo(memoPointer(row, f)));
    }
    // The full width with its trailing blanks, as exactEquals() and the composed index keys expect
    // it.
    return cp1252::decode(cell(row, f), layout_[f].width);
}

// Cuts blanks and zero bytes at the end and keeps leading blanks. In ordinary fields the end is
// found on the bytes, so that the padding is not decoded first.
QString Table::trimmed(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    if (isMemoType(layout_[f].type)) {
        QString memo = text(row, c);
        while (memo.endsWith(u' ') || memo.endsWith(QChar(0))) memo.chop(1);
        return memo;
    }
    const char* p = cell(row, f);
    int n = layout_[f].width;
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
    return cp1252::decode(p, n);
}

std::optional<double> Table::number(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    const char* p = cell(row, f);
    const int w = layout_[f].width;
    switch (layout_[f].type) {
        case FieldType::Integer:
            // A foreign file may declare a narrower field; reading four bytes from it would run
            // into the next one.
            if (w < 4) return std::nullopt;
            return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(p));
        case FieldType::Double: {
            if (w < 8) return std::nullopt;
            double d;
            // Cells start at any offset, so the value is copied out instead of being read through
            // a double pointer, which needs alignment.
            memcpy(&d, p, 8);
            return d;
        }
        case FieldType::Currency:
            if (w < 8) return std::nullopt;
            // Currency is a whole number of ten-thousandths: 123400 stands for 12.34.
            return qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(p)) / 10000.0;
        default: {
            if (const auto whole = wholeNumber(p, w)) return whole;
            QByteArray s = QByteArray(p, w).trimmed();
            // A blank field is no value rather than zero. Asterisks are what dBase programs put
            // where a number did not fit.
            if (s.isEmpty() || s.contains('*')) return std::nullopt;
            bool ok = false;
            // A decimal comma is accepted: "12,5" reads as 12.5.
            const double v = s.replace(',', '.').toDouble(&ok);
            if (!ok) return std::nullopt;
            return v;
        }
    }
}

std::optional<long long> Table::integer(int row, Col c) const {
    const auto v = number(row, c);
    if (!v) return std::nullopt;
    // Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. A blank field has already left as no
    // value, not as 0.
    return static_cast<long long>(std::llround(*v));
}

QDate Table::date(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    if (layout_[f].width < 8) return {};  // cannot hold eight digits
    const QByteArray s(cell(row, f), 8);
    if (s.trimmed().isEmpty()) return {};
    // Digits that form no date, such as "20230230", give an invalid QDate, just as a blank field
    // does.
    return QDate::fromString(QString::fromLatin1(s), QStringLiteral("yyyyMMdd"));
}

QDateTime Table::dateTime(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    if (layout_[f].width < 8) return {};
    const auto* p = reinterpret_cast<const uchar*>(cell(row, f));
    // The first four bytes are the Julian day and the next four the milliseconds since midnight.
    // The remainder taken below keeps a damaged time within one day.
    const quint32 jd = qFromLittleEndian<quint32>(p);
    const quint32 ms = qFromLittleEndian<quint32>(p + 4);
    // Zero is an empty moment; 0x20202020 is the same field filled with blanks.
    if (jd == 0 || jd == 0x20202020) return {};
    // A naive moment, as stored; UTC keeps it from shifting across daylight-saving changes.
    return QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)),
                     Qt::UTC);
}

std::optional<bool> Table::logical(int row, Col c) const {
    checkRow(row);
    switch (*cell(row, col(c))) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return false;
        // A blank or a question mark is neither true nor false, so the caller decides what an
        // unset field means.
        default:
            return std::nullopt;
    }
}

QByteArray Table::blob(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    if (!isMemoType(layout_[f].type)) return {};  // no block pointer in other fields
    return readMemo(memoPointer(row, f));
}

// Compares with the filling that setBlank() uses for the type. A numeric field with "0" is not
// blank, while in a binary field zero and blank are the same bytes.
bool Table::isBlank(int row, Col c) const {
    checkRow(row);
    const int f = col(c);
    const char* p = cell(row, f);
    const char blank = isBinary(layout_[f].type, layout_[f].width) ? '\0' : ' ';
    for (int i = 0; i < layout_[f].width; ++i) {
        if (p[i] != blank) return false;
    }
    return true;
}

// Takes the bytes unchecked apart from their number, so with a memo field the caller answers for
// the pointer.
void Table::setRaw(int row, Col c, const QByteArray& bytes) {
    checkRow(row);
    const int f = col(c);
    const int w = layout_[f].width;
    if (bytes.size() != w) {
        throw StoreError(
            QStringLiteral("Feld „%1“: %2 Bytes erwartet.").arg(layout_[f].name).arg(w));
    }
    memcpy(cell(row, f), bytes.constData(), w);
    touch();
}

// A text longer than the field is cut without notice, unlike a number, which makes setNumber()
// throw.
void Table::setText(int row, Col c, const QString& value) {
    checkRow(row);
    const int f = col(c);
    // Written into the record it would overwrite the block pointer.
    if (isMemoType(layout_[f].type)) {
        setBlob(row, c, cp1252::encode(value));
        return;
    }
    const int w = layout_[f].width;
    char* p = cell(row, f);
    const QStringView text = QStringView(value).left(w);
    // Holds any field that can come from a file, where the width is one byte and so at most 255.
    char enc[256];
    if (text.size() > qsizetype(sizeof enc)) {
        // Wider than a field of a file can be: the general way.
        const QByteArray bytes = cp1252::encode(text.toString());
        // The code page has one byte per character, so the encoded text is no longer than the cut
        // one and fits the field.
        memcpy(p, bytes.constData(), bytes.size());
    } else {
        // Encoded on the stack first, so that a character the code page lacks leaves the
        // field as it was. Most of a text is ASCII, which passes as it is.
        const char16_t* units = text.utf16();
        qsizetype ascii = 0;
        while (ascii < text.size() && units[ascii] < 0x80) {
            enc[ascii] = static_cast<char>(units[ascii]);
            ++ascii;
        }
        for (qsizetype i = ascii; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            const std::optional<char> b =
                u < 0x80 ? std::optional<char>(static_cast<char>(u)) : cp1252::encodeChar(text[i]);
            if (!b) (void)cp1252::encode(text.toString());  // throws, naming the character
            // The fallback is not reached: for a character without a byte, encode() has thrown
            // just before.
            enc[i] = b.value_or(' ');
        }
        memcpy(p, enc, text.size());
    }
    // Overwrites the rest of a longer old value: "AB" written over "XYZW" leaves "AB  ".
    memset(p + text.size(), ' ', w - text.size());
    touch();
}

void Table::setInteger(int row, Col c, long long value) {
    checkRow(row);
    const int f = col(c);
    const FieldDef& fd = layout_[f];
    char* p = cell(row, f);
    if (fd.type == FieldType::Integer) {
        checkWidth(f, 4);
        qToLittleEndian<qint32>(static_cast<qint32>(value), reinterpret_cast<uchar*>(p));
        touch();
        return;
    }
    // Numeric and float fields are written from the integer's own digits below, so large values do
    // not lose digits through a double. Other types go through setNumber().
    if (fd.type != FieldType::Numeric && fd.type != FieldType::Float) {
        setNumber(row, c, static_cast<double>(value));
        return;
    }
    QByteArray s = QByteArray::number(value);
    // 7 in a field of width 6 with two decimals becomes "7.00" and stands there as "  7.00".
    if (fd.decimals > 0) s += '.' + QByteArray(fd.decimals, '0');
    // Tested before the cell is touched, so a number that is too long leaves the old value in
    // place.
    if (s.size() > fd.width) {
        throw StoreError(QStringLiteral("Die Zahl %1 passt nicht in das Feld „%2“ (Breite %3).")
                             .arg(value)
                             .arg(fd.name)
                             .arg(fd.width));
    }
    memset(p, ' ', fd.width - s.size());
    memcpy(p + fd.width - s.size(), s.constData(), s.size());
    touch();
}

void Table::setNumber(int row, Col c, double value) {
    checkRow(row);
    const int f = col(c);
    const FieldDef& fd = layout_[f];
    char* p = cell(row, f);
    switch (fd.type) {
        case FieldType::Integer:
            checkWidth(f, 4);
            qToLittleEndian<qint32>(static_cast<qint32>(std::llround(value)),
                                    reinterpret_cast<uchar*>(p));
            break;
        case FieldType::Double:
            checkWidth(f, 8);
            memcpy(p, &value, 8);
            break;
        case FieldType::Currency:
            checkWidth(f, 8);
            qToLittleEndian<qint64>(std::llround(value * 10000.0), reinterpret_cast<uchar*>(p));
            break;
        case FieldType::Numeric:
        case FieldType::Float: {
            // Rounds to the decimals of the field and writes a point whatever the system's
            // language: 3.14159 with two decimals gives "3.14".
            const QByteArray s = QByteArray::number(value, 'f', fd.decimals);
            if (s.size() > fd.width) {
                throw StoreError(
                    QStringLiteral("Die Zahl %1 passt nicht in das Feld „%2“ (Breite %3).")
                        .arg(QString::fromLatin1(s))
                        .arg(fd.name)
                        .arg(fd.width));
            }
            memset(p, ' ', fd.width - s.size());
            memcpy(p + fd.width - s.size(), s.constData(), s.size());
            break;
        }
        default:
            // The field is treated as text: the digits stand on the left and are cut at its width.
            // setText() reports the change, hence the return without touch().
            setText(row, c, QString::number(value, 'f', fd.decimals));
            return;
    }
    touch();
}

void Table::setDate(int row, Col c, const QDate& value) {
    checkRow(row);
    const int f = col(c);
    checkWidth(f, 8);
    // An invalid date is written as eight blanks, which date() reads back as an invalid one.
    const QByteArray s = value.isValid() ? value.toString(QStringLiteral("yyyyMMdd")).toLatin1()
                                         : QByteArray(8, ' ');
    memcpy(cell(row, f), s.constData(), 8);
    touch();
}

void Table::setDateTime(int row, Col c, const QDateTime& value) {
    checkRow(row);
    const int f = col(c);
    checkWidth(f, 8);
    auto* p = reinterpret_cast<uchar*>(cell(row, f));
    if (!value.isValid()) {
        memset(p, 0, 8);
    } else {
        // Day and time are stored as the value shows them, without its time zone. dateTime()
        // returns them as UTC, so the clock time stays the same.
        qToLittleEndian<quint32>(static_cast<quint32>(value.date().toJulianDay()), p);
        qToLittleEndian<quint32>(static_cast<quint32>(value.time().msecsSinceStartOfDay()), p + 4);
    }
    touch();
}

void Table::setLogical(int row, Col c, bool value) {
    checkRow(row);
    *cell(row, col(c)) = value ? 'T' : 'F';
    touch();
}

// Appends the value to memo_ and points the cell to it. The block of an earlier value stays where
// it is, unused, so frequent changes make the memo file grow.
void Table::setBlob(int row, Col c, const QByteArray& value) {
    checkRow(row);
    const int f = col(c);
    if (!isMemoType(layout_[f].type)) {
        throw StoreError(QStringLiteral("Das Feld „%1“ ist kein Memofeld.").arg(layout_[f].name));
    }
    if (memo_.isEmpty()) initMemo();
    const int w = layout_[f].width;
    // A pointer of any other width is the block number in digits, which must all fit: cut, it
    // would name another value's block.
    QByteArray digits(w, ' ');
    // The width is checked before anything is appended, so a refused value leaves memo_ unchanged.
    // nextBlock() tells the number that the append further down will use; nothing may be appended
    // in between.
    if (!value.isEmpty() && w != 4) {
        const QByteArray number = QByteArray::number(memo::nextBlock(memo_, memoBlockSize_));
        if (number.size() > w) {
            damaged(path_, QStringLiteral("das Memofeld „%1“ ist für die Blocknummer %2 zu "
                                          "schmal (Breite %3)")
                               .arg(layout_[f].name, QString::fromLatin1(number))
                               .arg(w));
        }
        digits.replace(w - number.size(), number.size(), number);
    }
    // An empty value needs no block: the pointer becomes 0 in binary or stays blank in digits.
    const quint32 block =
        value.isEmpty() ? 0 : appendMemo(value, layout_[f].type == FieldType::Memo);
    char* p = cell(row, f);
    if (w == 4)
        qToLittleEndian<quint32>(block, reinterpret_cast<uchar*>(p));
    else
        memcpy(p, digits.constData(), w);
    touch();
}

void Table::setBlank(int row, Col c) {
    checkRow(row);
    const int f = col(c);
    // In a memo field either filling reads as block 0, so the field has no value afterwards.
    const char blank = isBinary(layout_[f].type, layout_[f].width) ? '\0' : ' ';
    memset(cell(row, f), blank, layout_[f].width);
    touch();
}

// ---------------------------------------------------------------------------------------------
// Rows

bool Table::isDeleted(int row) const {
    checkRow(row);
    return data_.constData()[qsizetype(row) * recLen_] == '*';
}

// Sets the mark alone. The row keeps its number and still counts in count_ until pack() removes
// it.
void Table::setDeleted(int row, bool deleted) {
    checkRow(row);
    data_.data()[qsizetype(row) * recLen_] = deleted ? '*' : ' ';
    touch();
}

void Table::reserve(int rows) {
    if (rows > count_) data_.reserve(qsizetype(rows) * recLen_);
}

int Table::appendBlank() {
    // Growing may move data_, so pointers to cells taken before are void afterwards.
    data_.append(blankRecord());
    ++count_;
    touch();
    return count_ - 1;
}

void Table::insertBlank(int beforeRow) {
    // Inserting before row count_ is allowed and appends. For other values outside the table
    // checkRow() is called to throw its message. Rows from beforeRow on move up by one, so row
    // numbers kept elsewhere have to follow.
    if (beforeRow < 0 || beforeRow > count_) checkRow(beforeRow);
    data_.insert(qsizetype(beforeRow) * recLen_, blankRecord());
    ++count_;
    touch();
}

void Table::blankRow(int row) {
    checkRow(row);
    const QByteArray rec = blankRecord();
    // Starts at byte 1, so a deleted row stays deleted.
    memcpy(data_.data() + qsizetype(row) * recLen_ + 1, rec.constData() + 1, recLen_ - 1);
    touch();
}

// Removes the marked rows for good and closes the gaps, which gives later rows new numbers. memo_
// is not shortened; blocks of removed rows stay in it.
void Table::pack() {
    QByteArray kept;
    kept.reserve(data_.size());
    int n = 0;
    for (int r = 0; r < count_; ++r) {
        const char* rec = data_.constData() + qsizetype(r) * recLen_;
        if (*rec == '*') continue;
        kept.append(rec, recLen_);
        ++n;
    }
    data_ = kept;
    count_ = n;
    touch();
}

void Table::zap() {
    // The room stays for the rows that mostly follow.
    data_.resize(0);
    count_ = 0;
    touch();
}

// Takes field numbers as they are, so the caller has to pass valid ones. The cases are tried from
// the exact copy to the conversion, and their order matters.
void Table::copyValue(const Table& src, int srow, int sf, int drow, int df) {
    const FieldDef& s = src.layout_[sf];
    const FieldDef& d = layout_[df];
    const bool memo = isMemoType(s.type);
    // A pointer means nothing in another table's memo file, so the contents are fetched and stored
    // anew here.
    if (memo && isMemoType(d.type)) {
        setBlob(drow, df, src.blob(srow, sf));
        return;
    }
    // The same field: its bytes, a blank one's included, stand for the same value here.
    if (!memo && s.type == d.type && s.width == d.width && s.decimals == d.decimals) {
        memcpy(cell(drow, df), src.cell(srow, sf), d.width);
        touch();
        return;
    }
    // Comes before the conversions, so that an empty number stays empty and does not become 0.
    if (src.isBlank(srow, sf)) {
        setBlank(drow, df);
        return;
    }
    const bool sNum = s.type == FieldType::Numeric || s.type == FieldType::Float ||
                      s.type == FieldType::Integer || s.type == FieldType::Double ||
                      s.type == FieldType::Currency;
    switch (d.type) {
        case FieldType::Character:
            // A number is written with the decimals of its source field, so 5 with one decimal
            // becomes "5.0". Text wider than the target is cut by setText().
            setText(drow, df,
                    sNum ? QString::number(src.number(srow, sf).value_or(0), 'f', s.decimals)
                         : src.trimmed(srow, sf));
            break;
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Currency: {
            std::optional<double> v = sNum ? src.number(srow, sf) : std::nullopt;
            if (!sNum) {
                bool ok = false;
                // Blanks on both sides are dropped before parsing. Text that is no number, such as
                // "12a", leaves v unset and the field blank.
                const double parsed = src.trimmed(srow, sf).trimmed().toDouble(&ok);
                if (ok) v = parsed;
            }
            if (v)
                setNumber(drow, df, *v);
            else
                setBlank(drow, df);
            break;
        }
        default:
            // Dates, logicals and other types are taken over between equals. With different types
            // the target keeps what it had, which after appendBlank() is a blank.
            if (s.type == d.type && s.width == d.width) {
                memcpy(cell(drow, df), src.cell(srow, sf), d.width);
                touch();
            }
            break;
    }
}

void Table::appendFrom(const Table& source, const RowFilter& filter) {
    // A field of the same kind on both sides is copied by its bytes, which is what copyValue
    // does with it, without asking for each row; such fields that stand side by side in both
    // records go in one piece. The others go through copyValue.
    struct Run {
        int from, to, width;  // offsets in the source and our record
    };
    std::vector<Run> runs;
    std::vector<std::pair<int, int>> values;  // (source field, our field)
    for (int df = 0; df < fieldCount(); ++df) {
        // Fields pair up by name, whatever their order. One that the source lacks stays blank in
        // the new rows.
        const int sf = source.fieldIndex(layout_[df].name);
        if (sf < 0) continue;
        const FieldDef& s = source.layout_[sf];
        const FieldDef& d = layout_[df];
        if (isMemoType(s.type) || s.type != d.type || s.width != d.width ||
            s.decimals != d.decimals) {
            values.emplace_back(sf, df);
            continue;
        }
        const int from = source.offsets_[sf], to = offsets_[df];
        // A run grows when the fields touch on both sides. Two tables with the layout of tt_alle
        // end up with a single run of 118 bytes from offset 1.
        if (!runs.empty() && runs.back().from + runs.back().width == from &&
            runs.back().to + runs.back().width == to)
            runs.back().width += d.width;
        else
            runs.push_back({from, to, d.width});
    }
    // Room for the case that the filter lets all rows pass, so that data_ is not moved again and
    // again.
    reserve(count_ + source.recordCount());
    for (int r = 0; r < source.recordCount(); ++r) {
        if (filter && !filter(source, r)) continue;
        const int d = appendBlank();
        // Taken after appendBlank(), which may have moved data_.
        char* to = data_.data() + qsizetype(d) * recLen_;
        const char* from = source.data_.constData() + qsizetype(r) * source.recLen_;
        for (const Run& run : runs) memcpy(to + run.to, from + run.from, run.width);
        for (const auto& [sf, df] : values) copyValue(source, r, sf, d, df);
        // The runs start behind byte 0, so the deletion mark is carried over by itself. Deleted
        // rows are copied like others unless the filter leaves them out.
        if (source.isDeleted(r)) setDeleted(d, true);
    }
}

// The copy is on disk before it is returned. Tags are not taken along, so a caller who needs an
// order adds them again.
Table Table::copyTo(const QString& path, const RowFilter& filter) const {
    Table t(path, layout_);
    t.appendFrom(*this, filter);
    t.save();
    return t;
}

// ---------------------------------------------------------------------------------------------
// Tags

void Table::addTag(TagDef tag) {
    for (auto& t : tags_) {
        if (t.def.name.compare(tag.name, Qt::CaseInsensitive) == 0) {
            t.def = std::move(tag);
            // A version that the table does not reach in practice, so the next order() builds the
            // new definition instead of returning the old rows.
            t.builtFor = ~quint64(0);
            return;
        }
    }
    tags_.push_back(TagState{std::move(tag), {}, ~quint64(0)});
}

bool Table::hasTag(QStringView name) const {
    for (const auto& t : tags_) {
        if (name.compare(t.def.name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QStringList Table::tagNames() const {
    QStringList names;
    for (const auto& t : tags_) names << t.def.name;
    return names;
}

// Builds a tag's order when it is first asked for after a change. Though const, it writes to the
// cache, so two threads must not call it on one table at once. The reference holds until the order
// is rebuilt or tags are added.
const Order& Table::order(QStringView tag) const {
    for (const auto& t : tags_) {
        if (tag.compare(t.def.name, Qt::CaseInsensitive) != 0) continue;
        if (t.builtFor != version_) {
            t.order = buildOrder(*this, t.def);
            t.builtFor = version_;
        }
        return t.order;
    }
    throw StoreError(QStringLiteral("Die Tabelle „%1“ hat keine Sortierung „%2“.")
                         .arg(fileName(path_), tag.toString()));
}

std::optional<int> Table::seek(QStringView tag, const QString& value, bool exact) const {
    const Order& o = order(tag);
    const auto pos = o.seek(value, exact);
    if (!pos) return std::nullopt;
    // The search gives a position in the order; the caller needs the row number stored there.
    return o.rows[*pos];
}

}  // namespace store
