/*
 * Exercises the rows of a Table: deletion marks, blank rows put in between, blobs, rows taken over
 * from a table of another layout, and the Session that opens tables from a folder. The cases work
 * in a temporary folder and often start from the same numbered rows, so that a row which moved or
 * went missing shows at once in the list of names. Where the stored file matters, the case loads
 * it afresh instead of asking the object that wrote it.
 */
#include <gtest/gtest.h>

#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

Layout games() {
    return parseLayout(QStringLiteral("spiel N 3\nname_a C 10\nnotiz W"));
}

// Runs up to recordCount(), so rows marked as deleted are listed as well until pack() takes them
// out. A blank row gives an empty string.
QStringList names(const Table& t) {
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) out << t.trimmed(r, "name_a");
    return out;
}

// Row r holds spiel r + 1 and the name S followed by r + 1: with n = 4, row 2 carries 3 and S3.
// Nothing is saved here; a case that needs the file calls save() itself.
Table numbered(const QString& path, int n) {
    Table t(path, games());
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setInteger(r, "spiel", i);
        t.setText(r, "name_a", QStringLiteral("S%1").arg(i));
    }
    return t;
}

}  // namespace

TEST(TableRows, DeletionMarksStayVisibleUntilPack) {
    TempFolder tmp;
    Table t = numbered(tmp.file("a.dbf"), 4);
    t.setDeleted(1, true);
    t.setDeleted(3, true);
    // Row 3 is marked and unmarked before the save, so the file must show the last state and not
    // that a mark was once set.
    t.setDeleted(3, false);
    t.save();

    Table r = Table::load(tmp.file("a.dbf"));
    ASSERT_EQ(r.recordCount(), 4) << "deleted rows keep their record numbers";
    EXPECT_TRUE(r.isDeleted(1));
    EXPECT_FALSE(r.isDeleted(3));
    // Row 2 still holds 3, so the marked row 1 has not shifted the rows behind it.
    EXPECT_EQ(r.intOr0(2, "spiel"), 3);

    r.pack();
    EXPECT_EQ(names(r), (QStringList{"S1", "S3", "S4"}));
    r.zap();
    EXPECT_EQ(r.recordCount(), 0);
}

TEST(TableRows, InsertBlankBeforeARowMovesTheRestDown) {
    TempFolder tmp;
    Table t = numbered(tmp.file("a.dbf"), 3);
    // Each position counts in the table as the call before left it: S1,"",S2,S3 after the first
    // call, a fifth row at the end after the second, and all of them one lower after the third.
    t.insertBlank(1);
    t.insertBlank(4);  // at the end
    t.insertBlank(0);
    EXPECT_EQ(names(t), (QStringList{"", "S1", "", "S2", "S3", ""}));
    EXPECT_TRUE(t.isBlank(0, "spiel"));
    // Six rows stand by now. A position equal to the count appends, as 4 did above, but 9 lies
    // beyond that.
    EXPECT_THROW(t.insertBlank(9), StoreError);
}

TEST(TableRows, BlobsSurvivePackAndCopies) {
    TempFolder tmp;
    Table t = numbered(tmp.file("a.dbf"), 3);
    t.setBlob(0, "notiz", "eins");
    t.setBlob(2, "notiz", "drei");
    // Row 1 has no blob and goes, so "drei" must follow its row from 2 to 1 when the table is
    // packed.
    t.setDeleted(1, true);
    t.pack();
    t.save();
    const Table back = Table::load(tmp.file("a.dbf"));
    EXPECT_EQ(back.blob(0, "notiz"), QByteArray("eins"));
    EXPECT_EQ(back.blob(1, "notiz"), QByteArray("drei"));

    const Table copy = back.copyTo(
        tmp.file("b.dbf"), [](const Table& s, int r) { return s.trimmed(r, "name_a") == u"S3"; });
    // Loaded without a save() on the copy: copyTo has to write the rows and their blobs to the new
    // file itself.
    const Table copyBack = Table::load(tmp.file("b.dbf"));
    ASSERT_EQ(copyBack.recordCount(), 1);
    EXPECT_EQ(copyBack.blob(0, "notiz"), QByteArray("drei"));
    EXPECT_EQ(copy.recordCount(), 1);
}

TEST(TableRows, AppendFromMatchesFieldsByName) {
    TempFolder tmp;
    Table old(tmp.file("old.dbf"), parseLayout(QStringLiteral(R"(
        NAME_A C 6
        verein C 14
        spiel  N 2
        ttr    C 4
    )")));
    const int r = old.appendBlank();
    old.setText(r, "name_a", QStringLiteral("Anna B"));
    old.setText(r, "verein", QStringLiteral("TTC"));
    old.setInteger(r, "spiel", 7);
    old.setText(r, "ttr", QStringLiteral("1234"));
    const int d = old.appendBlank();
    old.setDeleted(d, true);

    Table fresh(tmp.file("new.dbf"), parseLayout(QStringLiteral(R"(
        spiel    N 3
        name_a   C 10
        internal C 13
        ttr      N 4
    )")));
    fresh.appendFrom(old);
    ASSERT_EQ(fresh.recordCount(), 2);
    // The 7 came from a field two wide and now stands right-aligned in three.
    EXPECT_EQ(fresh.raw(0, "spiel"), QByteArray("  7")) << "widened number re-aligned";
    EXPECT_EQ(fresh.text(0, "name_a"), QStringLiteral("Anna B    "));
    EXPECT_TRUE(fresh.isBlank(0, "internal")) << "new field starts blank";
    EXPECT_EQ(fresh.integer(0, "ttr"), 1234) << "text digits into a number field";
    EXPECT_TRUE(fresh.isDeleted(1)) << "deletion marks travel with the rows";

    Table some(tmp.file("some.dbf"), games());
    // The filter sees the source table and its row number; the marked second row is left out, so
    // one of two arrives.
    some.appendFrom(old, [](const Table& s, int row) { return !s.isDeleted(row); });
    EXPECT_EQ(some.recordCount(), 1);
}

// Fields of the same kind that stand side by side in both tables, with others between, in
// another order or of another width: each value lands in its own field, row for row.
TEST(TableRows, AppendFromKeepsEveryFieldApartWhereTheLayoutsShareRuns) {
    TempFolder tmp;
    Table old(tmp.file("old.dbf"), parseLayout(QStringLiteral(R"(
        a C 3
        b C 4
        c C 2
        d C 5
        e C 3
        f N 4
    )")));
    for (int i = 0; i < 3; ++i) {
        const int r = old.appendBlank();
        for (const char* f : {"a", "b", "c", "d", "e"})
            old.setText(r, f, QStringLiteral("%1%2").arg(QLatin1String(f)).arg(i));
        old.setInteger(r, "f", 40 + i);
    }
    Table fresh(tmp.file("new.dbf"), parseLayout(QStringLiteral(R"(
        a C 3
        b C 4
        x C 6
        c C 2
        d C 5
        f N 4
        e C 4
    )")));
    fresh.appendFrom(old);
    ASSERT_EQ(fresh.recordCount(), 3);
    // Two-character values such as a0 fit even the narrowest field, c, so a wrong value means a
    // wrong place and not a cut text. Only a, b and c, d remain neighbours here; x parts them, and
    // f and e have changed places.
    for (int i = 0; i < 3; ++i) {
        for (const char* f : {"a", "b", "c", "d", "e"})
            EXPECT_EQ(fresh.trimmed(i, f), QStringLiteral("%1%2").arg(QLatin1String(f)).arg(i))
                << f << i;
        EXPECT_TRUE(fresh.isBlank(i, "x")) << i;
        EXPECT_EQ(fresh.integer(i, "f"), 40 + i) << i;
        EXPECT_FALSE(fresh.isDeleted(i)) << i;
    }
}

TEST(TableRows, SessionKeepsItsOwnTablesAndWritesChangesOnClose) {
    TempFolder tmp;
    numbered(tmp.file("A1.dbf"), 2).save();
    Session menu(tmp.folder());
    Session other(tmp.folder());
    Table& a = menu.open(QStringLiteral("a1"));
    a.setText(0, "name_a", QStringLiteral("geändert"));
    other.open(QStringLiteral("A1"), QStringLiteral("spiele"));
    EXPECT_TRUE(other.isOpen(QStringLiteral("SPIELE")));

    // No save() was called on the table, so the changed name can reach the file only through this
    // call.
    menu.closeAll();
    EXPECT_FALSE(menu.isOpen(QStringLiteral("a1")));
    EXPECT_TRUE(other.isOpen(QStringLiteral("spiele"))) << "closing all closes only its own set";
    EXPECT_EQ(Table::load(tmp.file("A1.dbf")).trimmed(0, "name_a"), QStringLiteral("geändert"));
    EXPECT_THROW(menu.open(QStringLiteral("fehlt")), StoreError);
}
