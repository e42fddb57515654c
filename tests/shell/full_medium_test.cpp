/*
 * Runs four ways of writing a file against a target that runs out of room, and checks that each
 * one reports the failure and leaves the earlier files byte for byte as they were. writers()
 * supplies the cases; each test calls prepare() while there is room, takes a snapshot, restricts
 * the target, then calls failureReported() and compares a second snapshot. The room is taken away
 * by filling a small mounted medium or by limiting the size of new files.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/backup_set.h"
#include "shell/display_feed.h"
#include "store/store_error.h"
#include "support/full_medium.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"
#include "tournament_files.h"

using namespace shellfiles;

namespace {

// Participants enough for a table of several kilobytes, still below a file object's buffer.
void writeManyParticipants(const QString& dir, int count, const char* group) {
    store::Table t(dbf(dir, s("tt_alle.dbf")), tables::ttAlle());
    for (int i = 0; i < count; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "name", s("Spieler %1").arg(i));
        t.setText(r, "gruppe", s(group));
    }
    t.save();
}

// The working folder of a running tournament, newer than what the medium holds.
struct Tournament {
    TempFolder work;
    Tournament() {
        writeManyParticipants(work.path(), 60, "A1");
        writeGroups(work.path(), {"A1", "B2", "C3"});
        for (const char* g : {"A1", "B2", "C3"})
            writeTable(dbf(work.path(), s(g) + s(".dbf")), {g});
    }
    // Const because just the files in the folder change. Called after a first backup so that the
    // second set differs from it: 90 participants instead of 60, a fourth group, and a D4.dbf the
    // old set does not have.
    void growAfterTheOldBackup() const {
        writeManyParticipants(work.path(), 90, "B2");
        writeGroups(work.path(), {"A1", "B2", "C3", "D4"});
        writeTable(dbf(work.path(), s("D4.dbf")), {"D4", "new"});
    }
};

// The files on the medium but the filler, with their bytes.
std::map<QString, QByteArray> onMedium(const QString& dir) {
    auto all = snapshot(dir);
    // The snapshot before a test's write is taken without the filler, so leaving it in here would
    // make the two maps differ.
    all.erase(s("filler.bin"));
    return all;
}

// One writer that puts a file onto the medium. prepare() writes the old state while there is
// room; write() tries the new one and says whether the failure was reported.
struct Writer {
    const char* what;
    std::function<void(const Tournament&, const QString& dir)> prepare;
    std::function<bool(const Tournament&, const QString& dir)> failureReported;
};

// Another exception type is not caught here and goes on to the caller; it does not count as a
// report.
bool throwsStoreError(const std::function<void()>& f) {
    try {
        f();
    } catch (const store::StoreError&) {
        return true;
    }
    return false;
}

// Each writer tells of a failure in its own way: by a StoreError, by WriteOutcome::Failed or by a
// list that is not empty. The lambdas turn these into one bool.
std::vector<Writer> writers() {
    return {
        {"table save",
         [](const Tournament&, const QString& dir) {
             writeGroups(dir, {"A1", "B2"});
         },
         [](const Tournament&, const QString& dir) {
             store::Table t = store::Table::load(dbf(dir, s("tt_ausw.dbf")));
             t.setText(t.appendBlank(), "gruppe", s("C3"));
             // Row 0 held A1. Changing it as well as appending a row makes a half-written table
             // show in its old part too.
             t.setText(0, "gruppe", s("Z9"));
             return throwsStoreError([&] { t.save(); });
         }},
        {"file copy",
         [](const Tournament& t, const QString& dir) {
             store::copyFile(dbf(t.work.path(), s("A1.dbf")), dbf(dir, s("kopie.dbf")));
         },
         [](const Tournament& t, const QString& dir) {
             return throwsStoreError([&] {
                 // Goes to the name that prepare() filled from the small A1.dbf, so the copy has
                 // an old file to replace.
                 store::copyFile(dbf(t.work.path(), s("tt_alle.dbf")), dbf(dir, s("kopie.dbf")));
             });
         }},
        {"display copy",
         [](const Tournament& t, const QString& dir) {
             // A failing ASSERT leaves just this lambda; the test itself goes on to its check that
             // the target is not empty.
             ASSERT_TRUE(shell::Ext_Ergebnisse(t.work.folder(), s("A1"), dir));
         },
         [](const Tournament& t, const QString& dir) {
             return shell::writeDisplayFile(dbf(dir, s("Ext_A1.dbf")),
                                            bytesOf(dbf(t.work.path(), s("tt_alle.dbf")))) ==
                    shell::WriteOutcome::Failed;
         }},
        {"backup",
         [](const Tournament& t, const QString& dir) {
             // An empty list means that no file failed.
             ASSERT_EQ(shell::copyBackupSet(t.work.folder(), dir), QStringList());
             t.growAfterTheOldBackup();
         },
         [](const Tournament& t, const QString& dir) {
             return !shell::copyBackupSet(t.work.folder(), dir).isEmpty();
         }},
    };
}

}  // namespace

TEST(FullMedium, OnARealFullFileSystemEveryWriterKeepsTheOldFilesAndReports) {
    for (const Writer& w : writers()) {
        // A new medium for each writer, since the filler of the last one would leave prepare() no
        // room.
        SmallMedium medium;
        if (!medium.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        Tournament t;
        w.prepare(t, medium.path());
        const auto before = onMedium(medium.path());
        // Two empty snapshots would compare equal and prove nothing.
        ASSERT_FALSE(before.empty()) << w.what;
        medium.fill();
        EXPECT_TRUE(w.failureReported(t, medium.path())) << w.what;
        EXPECT_EQ(onMedium(medium.path()), before) << w.what << ": the old files stay whole";
    }
}

TEST(FullMedium, ABackupThatDoesNotFitLeavesTheEarlierSetWhole) {
    SmallMedium medium;
    if (!medium.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    Tournament t;
    ASSERT_EQ(shell::copyBackupSet(t.work.folder(), medium.path()), QStringList());
    const auto before = onMedium(medium.path());
    // Room for the small files of the new set, not for all of it.
    medium.fill(30 * 1024);
    writeManyParticipants(t.work.path(), 400, "A1");
    t.growAfterTheOldBackup();
    // growAfterTheOldBackup() writes the same participants file with its own count of 90, so the
    // large table has to be written after it.
    writeManyParticipants(t.work.path(), 400, "B2");

    const QStringList failed = shell::copyBackupSet(t.work.folder(), medium.path());
    EXPECT_FALSE(failed.isEmpty());
    // The comparison covers both directions: old files keep their bytes, and new names such as
    // D4.dbf must not appear.
    EXPECT_EQ(onMedium(medium.path()), before) << "no file of the new set replaces an old one";
}

TEST(FullMedium, AWriteThatFailsOnlyWhenFlushedKeepsTheOldFilesAndReports) {
    for (const Writer& w : writers()) {
        TempFolder target;
        Tournament t;
        w.prepare(t, target.path());
        const auto before = onMedium(target.path());
        ASSERT_FALSE(before.empty()) << w.what;
        // Declared outside the block so that the result outlives the limit, which ends with the
        // block before the checks run.
        bool reported = false;
        {
            // Every new file fails after its first bytes, as on a medium that is full.
            const FileSizeLimit limit(100);
            reported = w.failureReported(t, target.path());
        }
        EXPECT_TRUE(reported) << w.what;
        EXPECT_EQ(onMedium(target.path()), before) << w.what << ": the old files stay whole";
    }
}
