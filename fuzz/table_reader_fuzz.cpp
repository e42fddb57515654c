// Feeds arbitrary bytes to the table reader as a table file, or as a table file and its memo
// file, and reads every value of every row. A damaged file must be refused with a StoreError;
// nothing may crash or read outside the file.
//
// Input: byte 0 chooses the variant.
//   bit 0 clear: the rest is the .dbf file.
//   bit 0 set:   bytes 1-2 (little-endian) are the length of the .dbf part that follows; what
//                remains is the .fpt memo file.
//   bit 1 set:   the table is also saved under another name and read back: a table we could
//                read and write must read back with the same records.
//
// The seeds in fuzz/corpus/ are tables of every field type written by the store and one
// table with memo fields written by python3-dbf, in this form.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "store/dbf_table.h"
#include "store/store_error.h"
#include "table_input.h"

using store::StoreError;
using store::Table;

namespace {

const QString& folder() {
    return fuzz::folder("table_reader_fuzz");
}

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "%s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

template <typename F>
void attempt(F&& read) {
    try {
        read();
    } catch (const StoreError&) {
    }
}

void readEverything(const Table& t) {
    const int fields = t.fieldCount();
    for (int f = 0; f < fields; ++f) {
        const QString name = t.layout()[f].name;
        attempt([&] { (void)t.hasField(name); });
        if (t.recordCount() > 0) attempt([&] { (void)t.text(0, name); });
    }
    for (int r = 0; r < t.recordCount(); ++r) {
        (void)t.isDeleted(r);
        for (int f = 0; f < fields; ++f) {
            attempt([&] { (void)t.text(r, f); });
            attempt([&] { (void)t.trimmed(r, f); });
            attempt([&] { (void)t.raw(r, f); });
            attempt([&] { (void)t.isBlank(r, f); });
            attempt([&] { (void)t.number(r, f); });
            attempt([&] { (void)t.integer(r, f); });
            attempt([&] { (void)t.date(r, f); });
            attempt([&] { (void)t.dateTime(r, f); });
            attempt([&] { (void)t.logical(r, f); });
            attempt([&] { (void)t.blob(r, f); });
        }
    }
}

void saveAndReadBack(Table t) {
    const QString again = folder() + QStringLiteral("/again.dbf");
    QFile::remove(again);
    QFile::remove(folder() + QStringLiteral("/again.fpt"));
    t.setPath(again);
    try {
        t.save();
    } catch (const StoreError&) {
        return;  // refusing to write (a field name the code page cannot hold) is allowed
    }
    try {
        const Table back = Table::load(again);
        if (back.recordCount() != t.recordCount() || back.fieldCount() != t.fieldCount()) {
            fail("read back with other dimensions");
        }
        for (int r = 0; r < t.recordCount(); ++r) {
            if (back.isDeleted(r) != t.isDeleted(r)) fail("deletion mark changed");
            for (int f = 0; f < t.fieldCount(); ++f) {
                if (back.raw(r, f) != t.raw(r, f)) fail("value changed");
                QByteArray was, is;
                attempt([&] { was = t.blob(r, f); });
                attempt([&] { is = back.blob(r, f); });
                if (was != is) fail("blob changed");
            }
        }
    } catch (const StoreError& e) {
        fail("cannot read what we wrote:", e.message());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<uint8_t> mode = fuzz::putTableInput(folder(), data, size);
    if (!mode) return 0;

    try {
        const Table t = Table::load(folder() + QStringLiteral("/t.dbf"));
        readEverything(t);
        if (*mode & 2) saveAndReadBack(t);
    } catch (const StoreError&) {
        // the expected refusal of a damaged file
    }
    return 0;
}
