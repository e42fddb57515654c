// What saves killed half-way leave beside their tables, and what only looks like it, in a
// working folder taken from a fixture: its leftovers read "left behind by a killed save", the
// look-alikes "kept by the operator".
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "store/dbf_table.h"
#include "store/file_save.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

namespace {

const QString kFixture = QStringLiteral("store/save_leftovers");

QStringList fixtureFiles() {
    return QDir(QStringLiteral(RUV_FIXTURES) + u'/' + kFixture).entryList(QDir::Files, QDir::Name);
}

bool leftBehind(const QString& name) {
    return readFile(QStringLiteral(RUV_FIXTURES) + u'/' + kFixture + u'/' + name)
        .startsWith("left behind");
}

}  // namespace

// A save first removes what killed saves of the same file left, in any case and of either kind
// of save; the leftovers of other files and every look-alike stay.
TEST(SaveLeftovers, ASaveRemovesOnlyThoseOfItsOwnFile) {
    struct Case {
        const char* target;
        store::Durability durability;
    };
    const Case cases[] = {
        {"Top48.dbf", store::Durability::Synced},
        {"Top48Tisch.dbf", store::Durability::Unsynced},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        tmp.addFixtureFolder(kFixture);
        const QString target = QString::fromLatin1(c.target);
        const QByteArray bytes = "the saved file";
        ASSERT_TRUE(store::saveFile(tmp.file(target), bytes, c.durability).ok()) << c.target;
        EXPECT_EQ(readFile(tmp.file(target)), bytes);
        for (const QString& name : fixtureFiles()) {
            const bool own = name.startsWith(target + u'.', Qt::CaseInsensitive);
            EXPECT_EQ(QFileInfo::exists(tmp.file(name)), !(own && leftBehind(name)))
                << c.target << ": " << name.toStdString();
        }
    }
}

// At the start no save runs: the leftovers of every table, memo and schedule file go.
TEST(SaveLeftovers, TheFolderSweepRemovesThoseOfEveryTableFile) {
    TempFolder tmp;
    tmp.addFixtureFolder(kFixture);
    QStringList expected;
    for (const QString& name : fixtureFiles()) {
        if (leftBehind(name)) expected << name;
    }
    ASSERT_EQ(expected.size(), 8);
    QStringList removed = store::removeTableSaveLeftovers(tmp.path());
    removed.sort();
    expected.sort();
    EXPECT_EQ(removed, expected);
    for (const QString& name : fixtureFiles()) {
        EXPECT_EQ(QFileInfo::exists(tmp.file(name)), !leftBehind(name)) << name.toStdString();
    }
}

// The name alone decides, also for a table whose name is spelt in another case.
TEST(SaveLeftovers, TheNamesOfLeftovers) {
    struct Case {
        const char* file;
        const char* target;
        bool leftover;
    };
    const Case cases[] = {
        {"Top48.dbf.YgrqXU", "Top48.dbf", true}, {"top48.DBF.YgrqXU", "Top48.dbf", true},
        {"Top48.dbf.z.tmp", "Top48.dbf", true},  {"Top48.dbf.1z141z3.tmp", "Top48.dbf", true},
        {"Top48.dbf.YgrqX", "Top48.dbf", false}, {"Top48.dbf.", "Top48.dbf", false},
        {"Top48.dbf", "Top48.dbf", false},       {"Top48.dbf.1z141z34.tmp", "Top48.dbf", false},
        {"Top48.dbf.YgrqXU", "Top4.dbf", false}, {"Top48Tisch.dbf.YgrqXU", "Top48.dbf", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::isSaveLeftover(QString::fromLatin1(c.file), QString::fromLatin1(c.target)),
                  c.leftover)
            << c.file << " of " << c.target;
    }
}

// The folder is looked through at its first save of the run, not at every save (a start with
// many groups saves one file per group into the folder): what that look found goes with the
// save of its own file, however many saves of other files came before.
TEST(SaveLeftovers, TheFirstLookAtAFolderServesEverySaveInIt) {
    TempFolder tmp;
    tmp.addFixtureFolder(kFixture);
    const QStringList targets = {QStringLiteral("Top48.dbf"), QStringLiteral("Top48Tisch.dbf"),
                                 QStringLiteral("top48.DBF")};
    for (const QString& target : targets)
        ASSERT_TRUE(store::saveFile(tmp.file(target), "saved").ok()) << target.toStdString();
    for (const QString& name : fixtureFiles()) {
        const bool own = name.startsWith(QStringLiteral("Top48.dbf."), Qt::CaseInsensitive) ||
                         name.startsWith(QStringLiteral("Top48Tisch.dbf."), Qt::CaseInsensitive);
        EXPECT_EQ(QFileInfo::exists(tmp.file(name)), !(own && leftBehind(name)))
            << name.toStdString();
    }
}

// A file named like a leftover that turns up later in the run is no leftover of this run's
// saves, which each clear their temporary file away; the next run's first look finds it. After
// a save that failed, the next save looks through the folder again.
TEST(SaveLeftovers, AFolderIsLookedThroughAgainAfterAFailedSave) {
    TempFolder tmp;
    const QString leftover = tmp.file("a.dbf.QwErTy");
    ASSERT_TRUE(store::saveFile(tmp.file("a.dbf"), "first").ok());
    writeFile(leftover, "left behind");
    ASSERT_TRUE(store::saveFile(tmp.file("a.dbf"), "second").ok());
    EXPECT_TRUE(QFileInfo::exists(leftover)) << "the folder was looked through again";

    // A folder in the place of a table file: its save fails for real.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("b.dbf")));
    EXPECT_FALSE(store::saveFile(tmp.file("b.dbf"), "refused").ok());
    ASSERT_TRUE(store::saveFile(tmp.file("a.dbf"), "third").ok());
    EXPECT_FALSE(QFileInfo::exists(leftover)) << "not looked through after the failed save";
    EXPECT_EQ(readFile(tmp.file("a.dbf")), "third");
}
