// Writes memo values into a table read from arbitrary bytes (a table file and its memo file),
// saves it and reads it back. A damaged file may be refused, and so may a value, with a
// StoreError; a refused value leaves the table as it was, and every value taken reads back as
// written, beside every value the table held before. Nothing may crash, read outside the files
// or grow a memo file far beyond the values written into it.
//
// Input: the form of table_input.h (byte 0 chooses the variant: bit 0 set, bytes 1-2 are
// the length of the .dbf part and the rest is the .fpt file). Bits 2-4 of byte 0 give the
// number of values written less one; each goes into a new row, into the memo fields in turn,
// and is longer than the one before, so that values span one block and several.
//
// The seeds are those of the table reader (fuzz/corpus/).

#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "store/dbf_table.h"
#include "store/store_error.h"
#include "table_input.h"

using store::StoreError;
using store::Table;

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "%s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

struct Written {
    int row;
    int field;
    QByteArray value;
};

std::vector<int> memoFields(const Table& t) {
    std::vector<int> fields;
    for (int f = 0; f < t.fieldCount(); ++f) {
        const store::FieldType type = t.layout()[f].type;
        if (type == store::FieldType::Memo || type == store::FieldType::Blob) fields.push_back(f);
    }
    return fields;
}

// The values written, each refusal checked to have changed nothing.
std::vector<Written> writeValues(Table& t, const std::vector<int>& fields, int count) {
    std::vector<Written> written;
    for (int i = 0; i < count; ++i) {
        const int field = fields[i % fields.size()];
        const QByteArray value(1 + i * 37, static_cast<char>('a' + i));
        const int row = t.appendBlank();
        const QByteArray table = t.fileBytes();
        const QByteArray memo = t.memoBytes();
        try {
            t.setBlob(row, field, value);
            written.push_back({row, field, value});
        } catch (const StoreError&) {
            if (t.memoBytes() != memo || t.fileBytes() != table)
                fail("a refused value changed the table");
            t.setDeleted(row, true);
        }
    }
    return written;
}

void checkReadBack(const Table& before, const std::vector<Written>& written, qint64 grown) {
    try {
        const Table back = Table::load(before.path());
        if (back.recordCount() != before.recordCount()) fail("read back with another row count");
        for (const Written& w : written) {
            if (back.blob(w.row, w.field) != w.value) fail("a written value reads back wrong");
        }
        for (int r = 0; r < before.recordCount(); ++r) {
            for (const int f : memoFields(before)) {
                QByteArray was, is;
                try {
                    was = before.blob(r, f);
                    is = back.blob(r, f);
                } catch (const StoreError&) {
                    continue;
                }
                if (was != is) fail("a value held before changed");
            }
        }
        const qint64 size = QFileInfo(back.memoPath()).size();
        if (size > grown) fail("the memo file grew beyond its values");
    } catch (const StoreError& e) {
        fail("cannot read what we wrote:", e.message());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& dir = fuzz::folder("memo_write_fuzz");
    const std::optional<uint8_t> mode = fuzz::putTableInput(dir, data, size);
    if (!mode) return 0;
    try {
        Table t = Table::load(dir + QStringLiteral("/t.dbf"));
        const std::vector<int> fields = memoFields(t);
        if (fields.empty()) return 0;
        const qint64 before = t.memoBytes().size();
        const int count = 1 + ((*mode >> 2) & 7);
        const std::vector<Written> written = writeValues(t, fields, count);
        t.save();
        // Each value takes its bytes, a head of 8 and at most one block's padding; the file may
        // first be filled up to its last block.
        qint64 grown = before + 65536;
        for (const Written& w : written) grown += w.value.size() + 8 + 65536;
        checkReadBack(t, written, grown);
    } catch (const StoreError&) {
        // a damaged file refused on loading, or a save the medium refused
    }
    return 0;
}
