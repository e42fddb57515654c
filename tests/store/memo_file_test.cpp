// Memo files that are damaged where a new value goes, and memo pointers too narrow for the
// blocks they must name: the table is refused with the store's message before anything is
// written, and what was read and written stays right.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QtEndian>
#include <functional>

#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

using store::StoreError;
using store::Table;

namespace {

void setNextFreeBlock(QByteArray& fpt, quint32 block) {
    qToBigEndian<quint32>(block, fpt.data());
}

}  // namespace

// The participant import loads the table, appends a row with its memo values and saves. With a
// memo head that sends the next value far beyond the file, or a file cut inside its head, that
// must end in the store's refusal naming the memo file, with both files as they were.
TEST(MemoFile, ADamagedHeadIsRefusedBeforeAValueIsWritten) {
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"next free block 0xFFFFFFFF", [](QByteArray& f) { setNextFreeBlock(f, 0xFFFFFFFFu); }},
        {"next free block 0x00100000", [](QByteArray& f) { setNextFreeBlock(f, 0x00100000u); }},
        {"next free block one past the file",
         [](QByteArray& f) { setNextFreeBlock(f, static_cast<quint32>(f.size() / 64 + 1)); }},
        {"cut inside its head", [](QByteArray& f) { f.truncate(300); }},
        {"cut to its first bytes", [](QByteArray& f) { f.truncate(8); }},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const QString dbf = tmp.file("Tournament.dbf");
        const QString fpt = tmp.file("Tournament.fpt");
        Table t(dbf, store::parseLayout(QStringLiteral("turn_name C 20\nfile_kopf W")));
        t.setText(t.appendBlank(), "turn_name", QStringLiteral("Bezirksrangliste"));
        t.save();
        QByteArray memo = readFile(fpt);
        c.damage(memo);
        writeFile(fpt, memo);
        const QByteArray table = readFile(dbf);

        try {
            Table again = Table::load(dbf);
            again.setBlob(again.appendBlank(), "file_kopf", QByteArray(300, 'x'));
            again.save();
            ADD_FAILURE() << c.what << ": written, memo file now " << QFileInfo(fpt).size()
                          << " bytes";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().startsWith(u"Die Tabelle „Tournament.fpt“ ist beschädigt"))
                << c.what << ": " << e.message().toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
        EXPECT_TRUE(readFile(fpt) == memo) << c.what << ": memo file changed";
        EXPECT_TRUE(readFile(dbf) == table) << c.what << ": table changed";
    }
}

// A head that points before the end of the file is not damage: the value goes after the last
// one, and a file whose last block is only partly there is filled up to it.
TEST(MemoFile, AHeadBehindTheValuesOrInsideTheLastBlockStillTakesValues) {
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> change;
    };
    const Case cases[] = {
        {"head pointing at the first value", [](QByteArray& f) { setNextFreeBlock(f, 8); }},
        {"head pointing at 0", [](QByteArray& f) { setNextFreeBlock(f, 0); }},
        {"last block cut short", [](QByteArray& f) { f.chop(20); }},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const QString dbf = tmp.file("t.dbf");
        Table t(dbf, store::parseLayout(QStringLiteral("notiz M")));
        t.setBlob(t.appendBlank(), "notiz", "erster Wert");
        t.save();
        QByteArray memo = readFile(tmp.file("t.fpt"));
        c.change(memo);
        writeFile(tmp.file("t.fpt"), memo);

        Table again = Table::load(dbf);
        again.setBlob(again.appendBlank(), "notiz", "zweiter Wert");
        again.save();
        const Table back = Table::load(dbf);
        EXPECT_EQ(back.blob(0, "notiz"), "erster Wert") << c.what;
        EXPECT_EQ(back.blob(1, "notiz"), "zweiter Wert") << c.what;
    }
}

// A memo pointer written as digits holds as many digits as the field is wide: a block number
// with more is refused, naming the table, and leaves table and memo file as they were; every
// value that was taken reads back as written.
TEST(MemoFile, ABlockNumberWiderThanItsPointerFieldIsRefused) {
    for (const int width : {2, 3}) {
        TempFolder tmp;
        const QString dbf = tmp.file("t.dbf");
        Table t(dbf, store::parseLayout(QStringLiteral("notiz M %1").arg(width)));
        QList<QByteArray> taken;
        QString refusal;
        for (int i = 0; i < 1200 && refusal.isEmpty(); ++i) {
            const int row = t.appendBlank();
            const QByteArray value = "Wert " + QByteArray::number(i);
            const QByteArray record = t.fileBytes();
            const QByteArray memo = t.memoBytes();
            try {
                t.setBlob(row, "notiz", value);
                taken << value;
            } catch (const StoreError& e) {
                refusal = e.message();
                EXPECT_EQ(t.fileBytes(), record) << width;
                EXPECT_EQ(t.memoBytes(), memo) << width;
                t.setDeleted(row, true);
            }
        }
        EXPECT_TRUE(refusal.startsWith(u"Die Tabelle „t.dbf“ ist beschädigt"))
            << width << ": " << refusal.toStdString();
        t.save();
        const Table back = Table::load(dbf);
        int wrong = 0;
        for (int r = 0; r < taken.size(); ++r) wrong += back.blob(r, "notiz") != taken[r];
        EXPECT_EQ(wrong, 0) << "of " << taken.size() << " values at width " << width;
    }
}

// A blank row holds no memo value in any kind of memo field: a general or picture field keeps
// its block pointer in four binary bytes as a blob does, so that the table saved with it reads
// back rather than pointing at block 0x20202020.
TEST(MemoFile, ABlankRowReadsBackWithoutValuesInEveryKindOfMemoField) {
    for (const char* type : {"M", "W", "G", "P"}) {
        TempFolder tmp;
        const QString dbf = tmp.file("t.dbf");
        Table t(dbf, store::parseLayout(QStringLiteral("name C 8\nwert %1 4").arg(type)));
        t.appendBlank();
        EXPECT_TRUE(t.isBlank(0, "wert")) << type;
        t.save();
        try {
            const Table back = Table::load(dbf);
            EXPECT_TRUE(back.blob(0, "wert").isEmpty()) << type;
            EXPECT_TRUE(back.isBlank(0, "wert")) << type;
        } catch (const StoreError& e) {
            ADD_FAILURE() << type << ": " << e.message().toStdString();
        }
    }
}
