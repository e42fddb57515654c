/*
 * Checks that group codes which read as paths, such as "../x", never lead out of the tournament
 * folder, whether they arrive in a restored backup set, in the group list met at start-up or as a
 * direct argument to printing and evaluation. Each test builds a Venue, whose constructor lays
 * down the victim files and keeps their bytes, then runs the program code and asks
 * victimsUntouched. The victims are real files, so an escaping code would find something to read
 * or overwrite instead of failing for lack of a file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QPushButton>

#include "groups/print_jobs.h"
#include "groupstage/standings.h"
#include "platform/recording_messages.h"
#include "shell/backup_screen.h"
#include "shell/startup_refresh.h"
#include "shell/structure_check.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"
#include "tournament_files.h"

using namespace shellfiles;

namespace {

// A tournament folder with, beside it, the file that "../x" names, and inside it the file that
// "..\x" names where the backslash is no separator. Neither may ever be read or written.
struct Venue : Folders {
    QString set = dbf(stick, s("fremd"));
    QString victim = root.file(s("x.dbf"));
    QString backslashVictim = dbf(work, s("..\\x.dbf"));
    // Path to file content as the constructor left it; victimsUntouched compares against these
    // bytes.
    std::map<QString, QByteArray> victims;

    Venue() {
        QDir().mkpath(set);
        for (const QString& v : {victim, backslashVictim}) {
            store::Table t(v, tables::gameTable());
            const int r = t.appendBlank();
            t.setInteger(r, "runde", 1);
            t.setText(r, "name_a", s("Opfer"));
            t.save();
            // Read back only after save(), so that the map holds what is really on disk.
            victims[v] = bytesOf(v);
        }
    }
    ::testing::AssertionResult victimsUntouched() const {
        for (const auto& [path, bytes] : victims) {
            if (bytesOf(path) != bytes) return ::testing::AssertionFailure() << path.toStdString();
        }
        // The bytes show a changed victim, this listing shows a new or missing entry beside it.
        // entryList sorts by name, so the expected names must stand in that order. Only the top
        // level is listed; the victim inside the working folder is covered by its bytes alone.
        const QStringList outside =
            QDir(root.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        if (outside != QStringList({"anzeige", "stick", "turnier", "x.dbf"}))
            return ::testing::AssertionFailure() << outside.join(u' ').toStdString();
        return ::testing::AssertionSuccess();
    }
};

void writeGameTable(const QString& path) {
    store::Table t(path, tables::gameTable());
    t.setInteger(t.appendBlank(), "runde", 1);
    t.save();
}

}  // namespace

TEST(OutsideGroupCodes, ARestoredSetDropsTheRowsAndSaysSo) {
    Venue v;
    // The bad codes stand first and last around the good one, so dropping has to work at both ends
    // of the table.
    writeGroups(v.set, {"../x", "A1", "..\\x"});
    writeParticipants(v.set, {{"Anna", "A1"}});
    writeGameTable(dbf(v.set, s("A1.dbf")));
    platform::ScopedMessages msgs;
    // The QPointer turns null if the screen deletes itself during the restore, and the delete
    // below then does nothing.
    QPointer<shell::BackupRuv> screen = new shell::BackupRuv(v.folder(), v.display);
    screen->showFolder(v.set);
    // Scripted before the click, because click() runs the whole handler before it returns.
    msgs->script(platform::Answer::Yes);
    screen->findChild<QPushButton*>(s("Cmd_Restore"))->click();
    delete screen.data();

    EXPECT_TRUE(msgs->texts().contains(
        s("Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt; ihre Zeilen "
          "wurden aus 'tt_ausw.dbf' entfernt:\n\n'../x',  '..\\x'")));
    EXPECT_EQ(column(dbf(v.work, s("tt_ausw.dbf")), "gruppe"), QStringList{"A1"});
    EXPECT_EQ(files(v.display), "Ext_A1.dbf Ext_tt_Ausw.dbf");
    EXPECT_TRUE(v.victimsUntouched());
}

TEST(OutsideGroupCodes, StartUpPrintAndEvaluationNeverReachTheFileTheCodeNames) {
    Venue v;
    // A group list edited by hand, with the victims in place as the codes name them.
    writeGroups(v.work, {"../x", "A1", "..\\x"});
    writeParticipants(v.work, {{"Anna", "A1"}});
    writeGameTable(dbf(v.work, s("A1.dbf")));

    shell::structurPruef(v.folder(), s("START"));
    shell::refreshDisplayFolder(v.folder(), v.display);
    // Looked at after both calls, so this holds whichever of the two drops the rows.
    EXPECT_EQ(column(dbf(v.work, s("tt_ausw.dbf")), "gruppe"), QStringList{"A1"})
        << "the start-up drops rows whose code may not name a file";
    EXPECT_EQ(files(v.display), "Ext_A1.dbf Ext_tt_Ausw.dbf");
    EXPECT_TRUE(v.victimsUntouched());

    // The print and the evaluation called with such a code refuse it.
    for (const char* code : {"../x", "..\\x"}) {
        store::Session session(v.folder());
        groups::BarcodeSettings barcode;
        barcode.on = true;  // would add the barcode field to the table it prints
        // A plain try block instead of EXPECT_THROW, since the wording is checked too; ADD_FAILURE
        // is reached only when nothing was thrown.
        try {
            groups::umpireSheetDocument(session, s(code), 3, barcode, [] { return false; });
            ADD_FAILURE() << code << ": umpire sheets printed";
        } catch (const store::StoreError& e) {
            EXPECT_EQ(e.message(),
                      s("Der Gruppenname „%1“ ist als Dateiname nicht erlaubt.").arg(s(code)));
        }
        EXPECT_THROW(groups::gameListDocument(session, s(code)), store::StoreError) << code;
        EXPECT_THROW(groupstage::Auswertung_neuB(v.folder(), s(code), 4), store::StoreError)
            << code;
        EXPECT_TRUE(v.victimsUntouched()) << code;
    }
    // The refused evaluation must not leave a file with ENDE_ in its name in the working folder
    // either.
    EXPECT_FALSE(
        QDir(v.work).entryList(QDir::Files).join(u' ').contains(s("ENDE_"), Qt::CaseInsensitive));
}

TEST(OutsideGroupCodes, TheWorkingFolderFindsNoNameWithASeparatorOrTwoDots) {
    Venue v;
    const store::WorkFolder w = v.folder();
    // The first two names belong to files that exist, so an empty answer for them cannot come from
    // a missing file.
    for (const char* name : {"../x.dbf", "..\\x.dbf", "../X.DBF", "sub/x.dbf", "C:x.dbf", ".."}) {
        EXPECT_TRUE(w.find(s(name)).isEmpty()) << name;
        EXPECT_FALSE(w.exists(s(name))) << name;
        EXPECT_TRUE(w.listed().find(s(name)).isEmpty()) << name;
        EXPECT_THROW(w.path(s(name)), store::StoreError) << name;
        EXPECT_THROW(store::Session(w).open(s(name)), store::StoreError) << name;
    }
    // remove() answers true for such a name without deleting anything; the check after it shows
    // that the victim is still there.
    EXPECT_TRUE(w.remove(s("..\\x.dbf"))) << "nothing of that name in the folder";
    EXPECT_TRUE(v.victimsUntouched());
}
