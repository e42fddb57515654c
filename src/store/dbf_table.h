#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "store/cp1252.h"
#include "store/field.h"
#include "store/index_tag.h"

namespace store {

// A field given by position or by name (names are case-insensitive). It refers to the name it
// was given without copying it, so it lives only for the call it is passed to.
class Col {
  public:
    Col(int index) : index_(index) {}           // NOLINT(google-explicit-constructor)
    Col(const char* name) : name_(name) {}      // NOLINT
    Col(const QString& name) : name_(name) {}   // NOLINT
    Col(const char16_t* name) : name_(name) {}  // NOLINT
    Col(QStringView name) : name_(name) {}      // NOLINT
    int index() const { return index_; }
    QAnyStringView name() const { return name_; }

  private:
    int index_ = -1;
    QAnyStringView name_;
};

using RowFilter = std::function<bool(const class Table&, int row)>;

// One dBase free table (version byte 0x30, Windows-1252), read whole into memory and written
// back whole. Rows are numbered from 0; the record number dBase programs show is row + 1.
// Deleted rows stay (with their mark) until pack().
class Table {
  public:
    Table(QString path, Layout layout);

    // Reads the file and its memo file; throws StoreError naming the file when it is damaged.
    static Table load(const QString& path);
    // The same from the table file's bytes as the caller has read them (its memo file is read
    // here).
    static Table fromBytes(const QString& path, QByteArray file);
    // The table as load() reads it, but without its rows: for a table about to be filled
    // anew. It is refused as load() refuses it; only the records are not read, unless memo
    // fields need their pointers checked.
    static Table loadWithoutRows(const QString& path);
    // Writes a new empty table over any existing file and returns it.
    static Table create(const QString& path, const Layout& layout);

    const QString& path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    QString memoPath() const;
    const Layout& layout() const { return layout_; }
    int fieldCount() const { return static_cast<int>(layout_.size()); }
    int fieldIndex(QAnyStringView name) const;  // -1 when there is no such field
    bool hasField(QAnyStringView name) const { return fieldIndex(name) >= 0; }
    bool hasMemoFields() const;
    int recordCount() const { return count_; }
    int recordLength() const { return recLen_; }
    int headerSize() const { return headerSize(layout_.size()); }
    static int headerSize(std::size_t fields) { return store::headerSize(fields); }

    // Reading. Text comes with its trailing blanks; blank numbers, dates and logicals are
    // distinct from 0, an invalid date and false.
    QString text(int row, Col c) const {
        // Inline for a field by position that holds its text in the record: what reading a
        // whole table does for every value.
        const int f = c.index();
        if (row >= 0 && row < count_ && f >= 0 && f < fieldCount() && !inMemo_[f])
            return cp1252::decode(cell(row, f), layout_[f].width);
        return namedText(row, c);
    }
    QString trimmed(int row, Col c) const;  // trailing blanks removed
    std::optional<double> number(int row, Col c) const;
    std::optional<long long> integer(int row, Col c) const;  // numbers rounded to whole
    long long intOr0(int row, Col c) const { return integer(row, c).value_or(0); }
    QDate date(int row, Col c) const;
    QDateTime dateTime(int row, Col c) const;
    std::optional<bool> logical(int row, Col c) const;
    bool isTrue(int row, Col c) const { return logical(row, c).value_or(false); }
    QByteArray blob(int row, Col c) const;
    QByteArray raw(int row, Col c) const;
    // The same bytes in place, without a copy: valid only until the table is next changed.
    // Inline for a field by position, as the evaluation reads a dozen of every game.
    QByteArrayView bytes(int row, Col c) const {
        const int f = c.index();
        if (row >= 0 && row < count_ && f >= 0 && f < fieldCount())
            return QByteArrayView(cell(row, f), layout_[f].width);
        return namedBytes(row, c);
    }
    bool isBlank(int row, Col c) const;

    // Writing. Text longer than the field is cut; a number that does not fit throws.
    void setText(int row, Col c, const QString& value);
    void setNumber(int row, Col c, double value);
    void setInteger(int row, Col c, long long value);
    void setDate(int row, Col c, const QDate& value);          // invalid date = blank
    void setDateTime(int row, Col c, const QDateTime& value);  // invalid = blank
    void setLogical(int row, Col c, bool value);
    void setBlob(int row, Col c, const QByteArray& value);
    void setBlank(int row, Col c);
    void setRaw(int row, Col c, const QByteArray& bytes);  // exactly the field's width

    bool isDeleted(int row) const;
    void setDeleted(int row, bool deleted);
    int appendBlank();                // returns the new row
    void reserve(int rows);           // room for as many rows in all, for appending
    void insertBlank(int beforeRow);  // the rows from beforeRow on move one down
    void pack();                      // drops deleted rows
    void zap();                       // drops all rows
    void blankRow(int row);

    // Appends the rows of another table that pass the filter, field by field by name: a field
    // that the source lacks stays blank, a source field that we lack is dropped.
    void appendFrom(const Table& source, const RowFilter& filter = {});
    // A new table at path with this layout and the rows that pass the filter; written to disk.
    Table copyTo(const QString& path, const RowFilter& filter = {}) const;

    // Atomic: memo file and table go to temporary files first and are renamed over the old
    // ones only when complete. The memo file only ever grows between packs, so an old table
    // still reads right beside a new memo file. A file that holds the bytes already is left
    // as it is; the memo file is compared as the table file is, whether a memo value changed
    // or not.
    void save();
    bool isModified() const { return modified_; }
    // The bytes save() writes: the table file, and the memo file of a table with memo fields.
    QByteArray fileBytes() const;
    const QByteArray& memoBytes() const { return memo_; }

    // Index tags, computed in memory. An order is rebuilt on first use after any change.
    void addTag(TagDef tag);
    bool hasTag(QStringView name) const;
    QStringList tagNames() const;
    const Order& order(QStringView tag) const;
    // Row of the first key of the tag that begins with value (or equals it when exact).
    std::optional<int> seek(QStringView tag, const QString& value, bool exact = false) const;

  private:
    struct TagState {
        TagDef def;
        mutable Order order;
        mutable quint64 builtFor = ~quint64(0);
    };

    int col(const Col& c) const;
    QByteArrayView namedBytes(int row, Col c) const;  // by name, or refused
    QString namedText(int row, Col c) const;          // by name, a memo, or refused
    void checkRow(int row) const;
    void checkWidth(int f, int bytes) const;
    char* cell(int row, int f) { return data_.data() + row * recLen_ + offsets_[f]; }
    const char* cell(int row, int f) const {
        return data_.constData() + row * recLen_ + offsets_[f];
    }
    const QByteArray& blankRecord() const { return blank_; }
    void touch() {
        modified_ = true;
        ++version_;
    }
    void rebuildLayoutCache();
    QByteArray headBytes() const;  // the file's head: version, counts, field descriptors
    QByteArray fileBytes(const QByteArray& head) const;
    void addAsciiName(int field);
    quint32 memoPointer(int row, int f) const;
    bool memoBlockInFile(quint32 block) const;
    QByteArray readMemo(quint32 block) const;
    quint32 appendMemo(const QByteArray& value, bool text);
    void initMemo();
    void validateMemoPointers() const;
    void copyValue(const Table& src, int srow, int sf, int drow, int df);

    QString path_;
    Layout layout_;
    std::vector<int> offsets_;
    std::vector<char> inMemo_;    // per field: its value is in the memo file
    QHash<QString, int> byName_;  // by the names' capitals
    // The same for the names whose capitals are ASCII, as an open table over their hashes.
    struct NameSlot {
        quint32 hash = 0;
        int field = -1;
    };
    std::vector<NameSlot> asciiSlots_;
    std::vector<QByteArray> asciiNames_;  // each field's capitals; empty beyond ASCII
    QByteArray blank_;                    // a blank record
    int recLen_ = 1;
    int count_ = 0;
    QByteArray data_;
    QByteArray memo_;  // the whole memo file, grown by appended blocks
    int memoBlockSize_ = 64;
    bool modified_ = false;
    quint64 version_ = 0;
    std::vector<TagState> tags_;
};

// Header size of a table file without reading the table; throws StoreError when unreadable.
int readHeaderSize(const QString& path);

}  // namespace store
