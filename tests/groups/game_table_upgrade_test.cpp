/*
 * Checks that groups::upgradeGameTable brings a game table without the barcode field to the
 * present layout while the old rows keep their order, deleted flags and raw field contents. One
 * test writes such a table, loads a copy for comparison, runs the upgrade and compares the file
 * with that copy, once with and once without a template in the folder. The other test starts from
 * a table that already has the field and expects false and an untouched file.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "groups/game_table_upgrade.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

namespace {

// The game-table layout before the code field existed.
store::Layout oldLayout() {
    // Derived from the current definition instead of being listed by hand, so a field added to
    // gameTable() later appears here too and the two layouts still differ by barcode alone.
    store::Layout l;
    for (const store::FieldDef& f : tables::gameTable()) {
        if (f.name.compare(QStringLiteral("barcode"), Qt::CaseInsensitive) != 0) l.push_back(f);
    }
    return l;
}

struct OldRow {
    const char* gruppe;
    int spiel;
    const char* nameA;
    int satzA, satzB;
    const char* satz1;
    bool sperr;
    bool deleted;
};

// A collective table "___1" with games copied from groups A1 and B, a row whose group was
// corrected by hand, a locked game and a deleted one.
const OldRow kRows[] = {
    {"A1", 1, "Meier", 3, 1, "11:9", false, false},  {"A1", 2, "Huber", 0, 3, "5:11", true, false},
    {"B", 3, "Schulz", 3, 2, "12:10", false, false}, {"X9", 4, "Wagner", 0, 0, "", false, false},
    {"A1", 5, "Becker", 1, 3, "9:11", false, true},
};

void writeOldTable(const QString& path) {
    store::Table t(path, oldLayout());
    for (const OldRow& r : kRows) {
        const int row = t.appendBlank();
        t.setText(row, "gruppe", QString::fromUtf8(r.gruppe));
        t.setInteger(row, "spiel", r.spiel);
        t.setText(row, "name_a", QString::fromUtf8(r.nameA));
        t.setInteger(row, "satz_a", r.satzA);
        t.setInteger(row, "satz_b", r.satzB);
        t.setText(row, "satz_1", QString::fromUtf8(r.satz1));
        t.setLogical(row, "sperr", r.sperr);
        t.setDeleted(row, r.deleted);
    }
    t.save();
}

// Walks the fields of the old layout, so the added barcode field is not compared here. The counts
// are asserted first because the loop reads both tables by the same row number; a failed ASSERT
// leaves just this helper, and the calling test runs on.
void expectEveryRowKept(const store::Table& old, const store::Table& now) {
    ASSERT_EQ(now.recordCount(), old.recordCount());
    for (int row = 0; row < old.recordCount(); ++row) {
        EXPECT_EQ(now.isDeleted(row), old.isDeleted(row)) << "row " << row;
        for (const store::FieldDef& f : old.layout())
            EXPECT_EQ(now.raw(row, f.name), old.raw(row, f.name))
                << "row " << row << " " << f.name.toStdString();
    }
}

}  // namespace

TEST(GameTableUpgrade, KeepsEveryRowOfACollectiveTable) {
    for (bool withTemplate : {true, false}) {
        SCOPED_TRACE(withTemplate ? "template present" : "no template");
        // A new folder for each pass, so that the pass without a template cannot find the one
        // created before it.
        TempFolder tmp;
        const store::WorkFolder work = tmp.folder();
        if (withTemplate)
            store::Table::create(work.path(QLatin1String(tables::kGameTemplate)),
                                 tables::gameTable());
        const QString path = tmp.file(QStringLiteral("___1.dbf"));
        writeOldTable(path);
        // Has to be read before the upgrade, because afterwards the file at this path has the new
        // layout.
        const store::Table old = store::Table::load(path);

        EXPECT_TRUE(groups::upgradeGameTable(work, QStringLiteral("___1")));

        const store::Table now = store::Table::load(path);
        EXPECT_EQ(now.layout().size(), tables::gameTable().size());
        ASSERT_TRUE(now.hasField(u"barcode"));
        expectEveryRowKept(old, now);
        for (int row = 0; row < now.recordCount(); ++row) EXPECT_TRUE(now.isBlank(row, "barcode"));
        // The old rows are also left beside the table.
        expectEveryRowKept(old, store::Table::load(work.find(QStringLiteral("__temp__cpy.dbf"))));
    }
}

TEST(GameTableUpgrade, LeavesACurrentTableAlone) {
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("A1.dbf"));
    store::Table t = store::Table::create(path, tables::gameTable());
    const int row = t.appendBlank();
    t.setText(row, "gruppe", QStringLiteral("A1"));
    t.setText(row, "barcode", QStringLiteral("Ab-B"));
    t.save();
    const QByteArray before = readFile(path);

    // The group is asked for in lower case while the file is A1.dbf. False, equal bytes and no
    // __temp__cpy.dbf together show that no upgrade ran.
    EXPECT_FALSE(groups::upgradeGameTable(tmp.folder(), QStringLiteral("a1")));
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(tmp.folder().exists(QStringLiteral("__temp__cpy.dbf")));
}
