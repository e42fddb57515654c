/*
 * Checks how a tournament's tables are saved and brought back: which files belong to a set, what
 * the dialog says, and that a backup or restore that fails leaves the earlier files as they were.
 * The tests build a Venue of temporary folders and then either press the dialog's buttons through
 * Screen or call planRestore and applyRestore directly. ScopedMessages records the message boxes
 * and gives the scripted answers, so script() has to come before the click that asks. Failures
 * come from damaged files, folders in the way or replaced FileIo functions, and snapshots taken
 * before and after show what changed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/vertical_label.h"
#include "shell/backup_screen.h"
#include "shell/backup_set.h"
#include "shell/restore_set.h"
#include "store/store_error.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"
#include "tournament_files.h"

using platform::Answer;
using namespace shellfiles;

namespace {

// The working folder P, a chosen backup folder and the display folder side by side.
struct Venue : Folders {
    // Only the path of the default backup folder; it does not exist until a backup or restore
    // makes it, which the tests of a missing folder rely on.
    QString copy = root.file(s("turnier/RUV__COPY"));

    QString w(const char* name) const { return dbf(work, s(name)); }
    QString d(const char* name) const { return dbf(display, s(name)); }
    // The working folder without its backup subfolder.
    std::map<QString, QByteArray> tables() const {
        auto all = snapshot(work);
        // The backup folder lies inside the working folder, so without this step a successful
        // backup would itself count as a change of the working folder.
        std::erase_if(all, [](const auto& e) { return e.first.startsWith(s("RUV__COPY/")); });
        return all;
    }
};

// Two participants, two listed groups and some knock-out tables. The row of each group table
// carries the group's own name, so that a test can tell saved from later content. No ruv_def is
// written, hence a restore of this set finds that list missing. The ende_ tables are there to be
// left out by the backup.
void buildTournament(const Venue& v) {
    writeParticipants(v.work, {{"Anna", "A1"}, {"Bert", "B2"}});
    writeGroups(v.work, {"A1", "B2"});
    for (const char* g : {"A1", "B2"}) {
        writeTable(dbf(v.work, s(g) + s(".dbf")), {g});
        writeBytes(dbf(v.work, s(g) + s(".cdx")), "index");
        writeTable(dbf(v.work, s("ende_") + s(g) + s(".dbf")), {"stand"});
    }
    writeTable(v.w("Top48.dbf"), {"bracket"});
    writeTable(v.w("Top48Spieler.dbf"), {"players"});
    writeTable(v.w("Tournament.dbf"), {"header"});
    writeTable(v.w("Players.dbf"), {"saved"});
    writeTable(v.w("Top24a_KO.dbf"), {"variant a"});
}

struct Screen {
    // Becomes null if the dialog is destroyed by someone else, and the delete in the destructor
    // then does nothing.
    QPointer<shell::BackupRuv> w;
    // Tests replace single functions of FileIo, such as copy or rename, and leave the others as
    // they are by default.
    Screen(const Venue& v, shell::FileIo io = {}, shell::DisplayIo display = {})
        : w(new shell::BackupRuv(v.folder(), v.display, std::move(display), std::move(io))) {}
    ~Screen() { delete w.data(); }
    template <class T = QPushButton>
    T* get(const char* name) const {
        return namedChild<T>(w, name);
    }
    void click(const char* name) const { get(name)->click(); }
};

// Expected texts spell a folder through the program's own function, so they do not depend on how
// it writes a path.
QString folderText(const QString& dir) {
    return shell::folderText(dir);
}

}  // namespace

TEST(BackupSet, TheSetIsCopiedInItsOrderAndGroupTablesGoByTheLengthOfTheirNames) {
    Venue v;
    for (const char* f : {"tt_alle.dbf",
                          "tt_alle.cdx",
                          "tt_ausw.dbf",
                          "ruv_def.dbf",
                          "ruv_def.cdx",
                          "A1.dbf",
                          "A1.cdx",
                          "ABCD.DBF",
                          "ABCD.CDX",
                          "ABCDE.dbf",
                          "ZEIT.DBF",
                          "ZEIT.CDX",
                          "ZEIT.MDX",
                          "ende_A1.dbf",
                          "spieler_ttr.dbf",
                          "spieler_ttr.fpt",
                          "tournament.dbf",
                          "Players.dbf",
                          "Top48.dbf",
                          "Top48.cdx",
                          "Top48Spieler.dbf",
                          "Top24_KO.dbf",
                          "KO_Hpt_Tro.dbf",
                          "TLN_Trost.dbf",
                          "Hpt_Tro_Tisch.dbf",
                          "Hpt_Tro_Tisch.cdx",
                          "KO_Hpt8_Tro8.dbf",
                          "Top24a_KO.dbf",
                          "Top24a_KO.fpt",
                          "Top24aSpieler.dbf",
                          "Top24aTisch.dbf",
                          "Top24aPlaetze.dbf",
                          "Top48Tisch.dbf",
                          "f_vari_g.dbf",
                          "ttr_tabelle.cdx"}) {
        // The content is no valid table; the set is put together from the names alone.
        writeBytes(v.w(f), "x");
    }
    QStringList order;
    for (const shell::BackupFile& f : shell::backupSet(v.folder())) {
        // Joining row and name checks both at once: the order of copying and the row number each
        // file belongs to.
        order << QStringLiteral("%1:%2").arg(f.row).arg(f.name);
    }
    EXPECT_EQ(order,
              (QStringList{"1:tt_alle.cdx",     "1:tt_alle.dbf",        "2:tt_ausw.dbf",
                           "3:ruv_def.cdx",     "3:ruv_def.dbf",        "4:A1.cdx",
                           "4:A1.dbf",          "4:ABCD.CDX",           "4:ABCD.DBF",
                           "4:ZEIT.MDX",        "5:spieler_ttr.dbf",    "5:spieler_ttr.fpt",
                           "5:tournament.dbf",  "6:Players.dbf",        "7:Top48.cdx",
                           "7:Top48.dbf",       "7:Top48Spieler.dbf",   "8:Top24_KO.dbf",
                           "8:Top24a_KO.dbf",   "8:Top24a_KO.fpt",      "8:Top24aSpieler.dbf",
                           "8:Top24aTisch.dbf", "8:Top24aPlaetze.dbf",  "9:KO_Hpt_Tro.dbf",
                           "9:TLN_Trost.dbf",   "10:Hpt_Tro_Tisch.dbf", "10:KO_Hpt8_Tro8.dbf"}));
}

TEST(BackupRuv, CarriesItsCaptionsAndStartsOnTheWorkingFolder) {
    Venue v;
    buildTournament(v);
    Screen sc(v);
    EXPECT_EQ(sc.w->objectName(), s("backup_ruv"));
    EXPECT_EQ(sc.w->windowTitle(), s("BACKUP / RESTORE"));
    EXPECT_TRUE(sc.w->isModal());
    const auto* title = sc.get<QLineEdit>("Txt_Titel");
    EXPECT_EQ(title->text(), s("Daten Backup  --  Daten Restore  (nur  *.dbf  sichtbar)"));
    EXPECT_FALSE(title->isEnabled());
    struct Caption {
        const char* member;
        const char* caption;
        const char* tooltip;
    };
    const Caption captions[] = {
        {"Cmd_LW", "LW", "Laufwerk Auswahl"},
        {"Cmd_Backup", "Backup (Speichern)", "Speichern der Daten-Files in das obige Verzeichnis."},
        {"Cmd_Restore", "Restore (Laden)", "Laden der Daten-Files aus dem obigen Verzeichnis."},
        {"Cmd_Beenden", "Beenden und zurück", ""},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(sc.get(c.member)->text(), s(c.caption)) << c.member;
        EXPECT_EQ(sc.get(c.member)->toolTip(), s(c.tooltip)) << c.member;
    }
    const auto* newFolder = sc.get<platform::VerticalLabel>("Lbl_Neues_Verzeichnis");
    EXPECT_EQ(newFolder->text(), s("Neues Verzeichnis "));
    EXPECT_EQ(newFolder->toolTip(), s("Neues Unterverzeichnis anlegen !"));
    EXPECT_TRUE(sc.get<QLabel>("Lbl_Info")->text().contains(s("ruv__copy")));

    auto* list = sc.get<QListWidget>("List_Verzeichnis");
    EXPECT_EQ(list->item(1)->text(), folderText(v.work)) << "the second line names the folder";
    QStringList entries;
    // The first four lines of the list are not files, so the entries begin at index 4.
    for (int i = 4; i < list->count(); ++i) entries << list->item(i)->text();
    EXPECT_TRUE(entries.contains(s("tt_alle.dbf")));
    EXPECT_FALSE(entries.contains(s("A1.cdx"))) << "only tables are listed";
    // Turns the position among the files back into a list row: the first file, position 0, stands
    // in row 4.
    list->setCurrentRow(static_cast<int>(entries.indexOf(s("tt_alle.dbf"))) + 4);
    const QDateTime changed = QFileInfo(v.w("tt_alle.dbf")).lastModified();
    EXPECT_EQ(sc.get<QLabel>("Lbl_Info")->text(), s("tt_alle.dbf    ") +
                                                      changed.toString(s("dd.MM.yyyy")) + s("   ") +
                                                      changed.toString(s("HH:mm:ss")));
    // Row 2 is one of the lines above the files, so selecting it must clear the details of the
    // file chosen before.
    list->setCurrentRow(2);
    EXPECT_EQ(sc.get<QLabel>("Lbl_Info")->text(), QString());

    // Another owner has to hold the scanner first, otherwise the check after the activation would
    // pass without anything happening. The event is sent directly and does not depend on the
    // window system giving the dialog the focus.
    platform::flags().claimScanner(platform::ScannerOwner::Top24a);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(sc.w, &activate);
    EXPECT_FALSE(platform::flags().BCode_T24a()) << "activation takes the scanner";

    // Takes the place of the folder dialog, which would wait for a user. It also checks that the
    // choice starts in the folder shown at that moment.
    sc.w->setFolderChooser([&v](QWidget*, const QString& start) {
        EXPECT_EQ(QDir(start), QDir(v.work));
        return v.stick;
    });
    sc.click("Cmd_LW");
    EXPECT_EQ(QDir(sc.w->shownFolder()), QDir(v.stick));
    EXPECT_EQ(list->item(1)->text(), folderText(v.stick));
}

// The screen starts on the working folder, and a backup from there goes into RUV__COPY, which is
// made on the way. The ende_ tables do not appear among the saved files.
TEST(BackupRuv, ABackupWithoutAChoiceGoesIntoRuvCopyAndTheListThenShowsIt) {
    Venue v;
    buildTournament(v);
    const auto before = v.tables();
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.click("Cmd_Backup");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, s("Speichern beendet !"));
    EXPECT_EQ(msgs->last().title, QString());
    EXPECT_EQ(msgs->last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(files(v.copy),
              "A1.cdx A1.dbf B2.cdx B2.dbf Players.dbf Top24a_KO.dbf Top48.dbf Top48Spieler.dbf "
              "Tournament.dbf tt_alle.dbf tt_ausw.dbf");
    EXPECT_EQ(bytesOf(dbf(v.copy, s("tt_alle.dbf"))), bytesOf(v.w("tt_alle.dbf")));
    EXPECT_EQ(QDir(sc.w->shownFolder()), QDir(v.copy));
    EXPECT_EQ(v.tables(), before) << "a backup changes nothing in the working folder";
}

TEST(BackupRuv, AFailedCopyIsReportedByNameWhateverTheTarget) {
    Venue v;
    buildTournament(v);
    // A folder in the way of one file makes exactly that copy fail.
    QDir().mkpath(dbf(v.stick, s("B2.dbf")));
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.w->showFolder(v.stick);
    sc.click("Cmd_Backup");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              s("Fehler beim kopieren auf ausgewählten Datenträger !   FILE:   'B2.dbf'\n\n"
                "Es wurde nichts gespeichert; eine ältere Sicherung im Verzeichnis bleibt "
                "unverändert."));
    EXPECT_EQ(msgs->last().title, s("FEHLER:"));
    EXPECT_FALSE(msgs->texts().contains(s("Speichern beendet !")));
    // The participants come before B2 in the copying order and could be copied without trouble.
    // That they are missing shows that files reach the target only when the whole set is ready.
    EXPECT_FALSE(has(v.stick, "tt_alle.dbf")) << "a failed backup puts none of its files in place";
    EXPECT_FALSE(has(v.stick, "Top48.dbf"));
    // The one entry left is the folder made above as an obstacle.
    EXPECT_EQ(QDir(v.stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"B2.dbf"})
        << "no staging folder is left";
}

TEST(BackupRuv, ABackupThatFailsHalfWayLeavesTheEarlierSetForALaterRestore) {
    Venue v;
    buildTournament(v);
    platform::ScopedMessages msgs;
    {
        // The block destroys this dialog before the tournament goes on, so the second backup
        // starts with a new one.
        Screen sc(v);
        sc.w->showFolder(v.stick);
        sc.click("Cmd_Backup");
        ASSERT_EQ(msgs->last().text, s("Speichern beendet !"));
    }
    const auto earlier = snapshot(v.stick);
    const QByteArray earlierParticipants = bytesOf(dbf(v.stick, s("tt_alle.dbf")));

    // The tournament goes on; then the medium takes the small tables but not the game tables.
    writeParticipants(v.work, {{"Anna", "A1"}, {"Bert", "B2"}, {"Nachmeldung", "A1"}});
    writeTable(v.w("A1.dbf"), {"A1", "played"});
    shell::FileIo full;
    full.copy = [](const QString& from, const QString& to) {
        // The length of the source name tells the files apart: "A1.dbf" has 6 characters and
        // fails, "tt_alle.dbf" has 11 and is copied. Four group files fail this way, after the two
        // lists have gone through.
        if (QFileInfo(from).fileName().size() <= 6) {
            throw store::StoreError(s("Kein Platz für ") + QFileInfo(to).fileName());
        }
        store::copyFile(from, to);
    };
    msgs->clear();
    {
        Screen sc(v, full);
        sc.w->showFolder(v.stick);
        sc.click("Cmd_Backup");
    }
    ASSERT_EQ(msgs->count(), 1);
    // All four failures are named in one message, so the backup goes on after the first failed
    // copy to find the others.
    EXPECT_EQ(msgs->last().text,
              s("Fehler beim kopieren auf ausgewählten Datenträger !   FILE:   'A1.cdx'\n  "
                "'A1.dbf'\n  'B2.cdx'\n  'B2.dbf'\n\nEs wurde nichts gespeichert; eine ältere "
                "Sicherung im Verzeichnis bleibt unverändert."));
    // Names and contents of the whole folder are compared, which also shows that no new file was
    // added.
    EXPECT_EQ(snapshot(v.stick), earlier) << "not one file of the earlier set changed";

    // A restore from it brings back the earlier state as a whole.
    msgs->clear();
    // Answers the question whether the existing files may be overwritten; without a Yes the
    // restore does not begin.
    msgs->script(Answer::Yes);
    Screen sc(v);
    sc.w->showFolder(v.stick);
    sc.click("Cmd_Restore");
    EXPECT_TRUE(msgs->texts().contains(s("RESTORE abgeschlossen !")));
    EXPECT_EQ(bytesOf(v.w("tt_alle.dbf")), earlierParticipants);
    EXPECT_EQ(column(v.w("A1.dbf"), "tag"), QStringList{"A1"});
}

// The screen stays reachable when a table is damaged, so that a set can be restored: a backup
// then must not put the damaged table over the good set saved before.
TEST(BackupRuv, ABackupOfADamagedTableKeepsTheEarlierSet) {
    struct Case {
        const char* what;
        const char* file;
        const char* named;
    };
    const Case cases[] = {
        {"participants", "tt_alle.dbf", "„tt_alle.dbf“"},
        {"the group list", "tt_ausw.dbf", "„tt_ausw.dbf“"},
        {"a listed group table", "A1.dbf", "„A1.dbf“"},
        {"a knock-out table", "Top48.dbf", "„Top48.dbf“"},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        platform::ScopedMessages msgs;
        Screen sc(v);
        sc.click("Cmd_Backup");
        ASSERT_EQ(msgs->last().text, s("Speichern beendet !")) << c.what;
        const auto earlier = snapshot(v.copy);
        // Emptied only after the first backup succeeded, so that there is a good set to lose.
        QFile(v.w(c.file)).resize(0);

        // After a backup the list shows RUV__COPY. Going back to the working folder gives the
        // second backup the same start as the first, and thus the same target.
        sc.w->showFolder(v.work);
        msgs->clear();
        sc.click("Cmd_Backup");
        ASSERT_EQ(msgs->count(), 1) << c.what;
        const QString text = msgs->last().text;
        // The reason between start and end depends on the kind of damage, so only the fixed parts
        // are compared.
        EXPECT_TRUE(text.startsWith(s("Die Tabelle ") + s(c.named) + s(" ist beschädigt: ")))
            << c.what << ": " << text.toStdString();
        EXPECT_TRUE(
            text.endsWith(s("\n\nEs wurde nichts gespeichert; eine ältere Sicherung im "
                            "Verzeichnis bleibt unverändert.")))
            << c.what << ": " << text.toStdString();
        EXPECT_EQ(msgs->last().title, s("FEHLER:")) << c.what;
        EXPECT_EQ(snapshot(v.copy), earlier) << c.what;
    }
    // A short file that the group list does not name is no table of the tournament: it is saved
    // as it stands.
    Venue v;
    buildTournament(v);
    // Its four-letter name brings the file into the set by length, but tt_ausw does not list it,
    // so its content is not checked as a table.
    writeBytes(v.w("NOTE.DBF"), "kein dBase");
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.click("Cmd_Backup");
    EXPECT_EQ(msgs->last().text, s("Speichern beendet !"));
    EXPECT_EQ(bytesOf(dbf(v.copy, s("NOTE.DBF"))), QByteArray("kein dBase"));
}

TEST(BackupRuv, ABadBackupFolderIsToldAndLeavesTheWorkingFolderAlone) {
    struct Case {
        const char* what;
        bool missing;
        bool readOnly;
        bool full;
        const char* message;
    };
    const Case cases[] = {
        {"missing", true, false, false, "Das Verzeichnis:\n\n%1\n\nist nicht vorhanden."},
        {"read-only", false, true, false,
         "In das Verzeichnis:\n\n%1\n\nkann nicht geschrieben werden (schreibgeschützt oder "
         "voll).\nEs wurde nichts gespeichert."},
        {"full", false, false, true,
         "Fehler beim kopieren auf ausgewählten Datenträger !   FILE:   'tt_alle.dbf'\n  "
         "'tt_ausw.dbf'\n  'A1.cdx'\n  'A1.dbf'\n  'B2.cdx'\n  'B2.dbf'\n  "
         "'Tournament.dbf'\n  'Players.dbf'\n  'Top48.dbf'\n  'Top48Spieler.dbf'\n  "
         "'Top24a_KO.dbf'\n\n"
         "Es wurde nichts gespeichert; eine ältere Sicherung im Verzeichnis bleibt "
         "unverändert."},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        const auto before = v.tables();
        shell::FileIo io;
        // Makes the folder count as read-only without changing its permissions, so the result does
        // not depend on the rights of the user running the tests.
        if (c.readOnly) io.writable = [](const QString&) { return false; };
        if (c.full) {
            // Here no copy succeeds, and the message therefore lists the complete set of eleven
            // files in the order of copying.
            io.copy = [](const QString&, const QString& target) {
                throw store::StoreError(s("Kein Platz für ") + target);
            };
        }
        platform::ScopedMessages msgs;
        Screen sc(v, io);
        sc.w->showFolder(v.stick);
        // Removed only after the screen has shown it, as when a medium is pulled out: the click
        // itself has to notice that the folder is gone.
        if (c.missing) QDir(v.stick).removeRecursively();
        sc.click("Cmd_Backup");
        ASSERT_EQ(msgs->count(), 1) << c.what;
        const QString expected = s(c.message);
        // Only two of the messages name the folder, and arg() on a text without a place marker
        // would give a warning.
        EXPECT_EQ(msgs->last().text,
                  expected.contains(s("%1")) ? expected.arg(folderText(v.stick)) : expected)
            << c.what;
        EXPECT_EQ(msgs->last().title, s("FEHLER:"));
        EXPECT_EQ(v.tables(), before) << c.what;
        EXPECT_FALSE(c.missing && QFileInfo::exists(v.stick)) << "a chosen folder is not made";
    }
}

TEST(BackupRuv, NothingToRestoreChangesNothing) {
    struct Case {
        const char* what;
        bool chosen;  // a chosen folder, else RUV__COPY
        bool exists;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"no RUV__COPY yet", false, false, "Noch keine gespeicherten Daten im Verzeichnis:\n\n%1",
         "Keine Daten:"},
        {"an empty RUV__COPY", false, true, "Noch keine gespeicherten Daten im Verzeichnis:\n\n%1",
         "Keine Daten:"},
        {"a folder without a set", true, true,
         "Noch keine gespeicherten Daten im Verzeichnis:\n\n%1", "Keine Daten:"},
        {"a chosen folder that is gone", true, false,
         "Das Verzeichnis:\n\n%1\n\nist nicht vorhanden.", "FEHLER:"},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        const QString source = c.chosen ? v.stick : v.copy;
        if (c.exists) {
            QDir().mkpath(source);
            // The folder holds a table, but "notiz" has five letters and is no known name, so it
            // still counts as having no set.
            writeTable(dbf(source, s("notiz.dbf")), {"kein Backup"});
        }
        const auto before = v.tables();
        platform::ScopedMessages msgs;
        Screen sc(v);
        if (c.chosen) sc.w->showFolder(source);
        // A chosen folder disappears after it was shown; for RUV__COPY this does nothing, as it
        // was never made.
        if (!c.exists) QDir(source).removeRecursively();
        sc.click("Cmd_Restore");
        // A single message means that the question about overwriting is not even asked when there
        // is nothing to restore.
        ASSERT_EQ(msgs->count(), 1) << c.what;
        EXPECT_EQ(msgs->last().text, s(c.message).arg(folderText(source))) << c.what;
        EXPECT_EQ(msgs->last().title, s(c.title)) << c.what;
        EXPECT_EQ(v.tables(), before) << c.what;
        // Expected to exist in three of the four cases: RUV__COPY is made if missing, a chosen
        // folder that is gone is not made again.
        EXPECT_EQ(QFileInfo(source).isDir(), c.exists || !c.chosen)
            << c.what << ": only the missing RUV__COPY is created";
    }
}

TEST(BackupRuv, TheRestoreQuestionDefaultsToNo) {
    Venue v;
    buildTournament(v);
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.click("Cmd_Backup");
    // Makes the working folder differ from the saved set before the question is asked.
    writeTable(v.w("Top24_KO.dbf"), {"later"});
    const auto before = v.tables();
    msgs->clear();
    // No answer is scripted, so the restore has to stop at the question, which then remains the
    // only message.
    sc.click("Cmd_Restore");
    ASSERT_EQ(msgs->count(), 1);
    const platform::Message& q = msgs->last();
    EXPECT_EQ(q.text, s("ACHTUNG: alle vorhandenen Dateien werden mit den Daten vom "
                        "Verzeichnis:\n\n") +
                          folderText(v.copy) + s("     überspielt !!"));
    EXPECT_EQ(q.title, s("RESTORE Daten:"));
    EXPECT_EQ(q.icon, platform::Icon::Question);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, Answer::No);
    EXPECT_EQ(v.tables(), before);
}

TEST(BackupRuv, ARestoreBringsTheSetBackChecksTheStructureAndRefreshesTheDisplay) {
    Venue v;
    buildTournament(v);
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.click("Cmd_Backup");
    const QByteArray savedParticipants = bytesOf(v.w("tt_alle.dbf"));

    // The tournament goes on after the backup.
    writeParticipants(v.work, {{"Nachmeldung", ""}});
    writeTable(v.w("A1.dbf"), {"changed"});
    writeTable(v.w("Players.dbf"), {"newer"});
    writeTable(v.w("KO_Hpt_Tro.dbf"), {"not saved"});
    writeTable(v.w("Top24a_KO.dbf"), {"variant a later"});
    writeTable(v.w("C3.dbf"), {"not listed"});
    // A copy in the display folder that belongs to no current table; it is missing from the
    // listing below because the refresh clears it away.
    writeBytes(v.d("Ext_Alt.dbf"), "old copy");
    const QByteArray players = bytesOf(v.w("Players.dbf"));
    // The pointer turns null when the widget is destroyed, which is how the test learns that the
    // restore closed the registered screen.
    QPointer<QWidget> top48 = new QWidget;
    top48->setObjectName(s("Form_Top48"));
    platform::screens().add(top48);

    msgs->clear();
    msgs->script(Answer::Yes);
    sc.click("Cmd_Restore");
    // Carries out deletions that were only scheduled. No event loop runs in the test, so a screen
    // closed with deleteLater would otherwise still exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top48.isNull()) << "the knock-out screen was closed";

    // The question and the closing message, and nothing between them.
    ASSERT_EQ(msgs->count(), 2);
    EXPECT_EQ(msgs->last().text, s("RESTORE abgeschlossen !")) << "only ruv_def was missing";
    EXPECT_EQ(msgs->last().title, QString());
    EXPECT_EQ(msgs->last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(bytesOf(v.w("tt_alle.dbf")), savedParticipants);
    EXPECT_EQ(column(v.w("A1.dbf"), "tag"), QStringList{"A1"});
    EXPECT_FALSE(has(v.work, "KO_Hpt_Tro.dbf")) << "a knock-out table the set lacks is gone";
    EXPECT_EQ(bytesOf(v.w("Players.dbf")), players) << "Players is never restored";
    EXPECT_EQ(column(v.w("Top24a_KO.dbf"), "tag"), QStringList{"variant a"})
        << "the played Top24 A draw comes back like every other system's";
    EXPECT_TRUE(has(v.work, "C3.dbf")) << "tables the set does not list stay";
    // Neither the tournament built above nor the saved set contains this table, so only the check
    // after the restore can have made it.
    EXPECT_TRUE(has(v.work, "Gru_Anzeige.dbf")) << "the structure check ran";
    EXPECT_TRUE(QDir(v.work).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
                QStringList{"RUV__COPY"})
        << "no staging folder is left";
    // Copies exist for the listed groups and for Top48, not for C3, which stays in the working
    // folder but is not in the restored group list.
    EXPECT_EQ(files(v.display),
              "Ext_A1.dbf Ext_B2.dbf Ext_Top48_KO.dbf Ext_Top48_Spi.dbf Ext_tt_Ausw.dbf");
    EXPECT_EQ(bytesOf(v.d("Ext_A1.dbf")), bytesOf(v.w("A1.dbf")));
}

// A set with one damaged table: the restore names it and leaves the working folder as it was,
// whatever the table and whatever the damage.
TEST(BackupRuv, ADamagedTableOfTheSetReplacesNothingAndIsNamed) {
    struct Case {
        const char* what;
        const char* file;  // damaged in the set
        const char* named;
        std::function<void(const QString& path)> damage;
    };
    const auto cutTo = [](qint64 size) {
        // The size is captured by value, because the returned function is called long after cutTo
        // has ended.
        return [size](const QString& path) { QFile(path).resize(size); };
    };
    const auto cutBy = [](qint64 bytes) {
        // Counts from the end of the file, so the header stays whole and it is the records that
        // come up short.
        return [bytes](const QString& path) { QFile(path).resize(QFileInfo(path).size() - bytes); };
    };
    const Case cases[] = {
        {"participants, 0 bytes", "tt_alle.dbf", "„tt_alle.dbf“", cutTo(0)},
        {"participants cut in a record", "tt_alle.dbf", "„tt_alle.dbf“", cutBy(40)},
        {"participants cut in the head", "tt_alle.dbf", "„tt_alle.dbf“", cutTo(100)},
        {"the group list, 0 bytes", "tt_ausw.dbf", "„tt_ausw.dbf“", cutTo(0)},
        {"a group table cut short", "B2.dbf", "„B2.dbf“", cutBy(20)},
        {"a knock-out table, 0 bytes", "Top48Spieler.dbf", "„Top48Spieler.dbf“", cutTo(0)},
        {"a memo file cut before a pointer", "spieler_ttr.fpt", "„spieler_ttr.", cutTo(520)},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        {
            // Written before the backup, so that the set contains a table with a memo file beside
            // it.
            store::Table ttr(v.w("spieler_ttr.dbf"),
                             store::parseLayout(s("name C 20\nbild W 4\n")));
            for (const char* n : {"Anna", "Bert"}) {
                const int r = ttr.appendBlank();
                ttr.setText(r, "name", s(n));
                ttr.setBlob(r, "bild", QByteArray(600, 'x'));
            }
            ttr.save();
        }
        platform::ScopedMessages msgs;
        Screen sc(v);
        sc.click("Cmd_Backup");
        ASSERT_EQ(msgs->last().text, s("Speichern beendet !")) << c.what;
        // Only the saved copy is damaged; the tables of the working folder stay sound.
        c.damage(dbf(v.copy, s(c.file)));
        // Now the working folder differs from the set, and even a restore of the participants
        // alone would show in the comparison.
        writeParticipants(v.work, {{"Nachmeldung", ""}});
        const auto before = v.tables();
        const QStringList display = QDir(v.display).entryList(QDir::Files);

        // The list shows RUV__COPY after the backup. From the working folder the restore uses
        // RUV__COPY by default, as the folder named in the message confirms.
        sc.w->showFolder(v.work);
        msgs->clear();
        msgs->script(Answer::Yes);
        sc.click("Cmd_Restore");
        // The question comes first and the damage is reported after the Yes. On a mismatch all
        // recorded texts are printed, which shows what was said instead.
        ASSERT_EQ(msgs->count(), 2) << c.what << ": " << msgs->texts().join(u'|').toStdString();
        const QString text = msgs->last().text;
        EXPECT_TRUE(text.startsWith(
            s("RESTORE abgebrochen, im Programmverzeichnis wurde nichts verändert:\n\n"
              "Die Sicherung im Verzeichnis\n") +
            QDir::toNativeSeparators(v.copy) + s("\nist beschädigt:\nDie Tabelle ")))
            << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(s(c.named))) << c.what << ": " << text.toStdString();
        EXPECT_EQ(msgs->last().title, s("FEHLER:")) << c.what;
        EXPECT_EQ(v.tables(), before) << c.what;
        EXPECT_EQ(QDir(v.display).entryList(QDir::Files), display) << c.what;
    }
}

// The set lists A1, B2, C3 and D4 but contains only A1.dbf, so three groups are named as missing.
// A row is dropped only if no table is left to go with it: B2.dbf and D4.dbf are still in the
// working folder, C3.dbf is nowhere.
TEST(RestoreSet, MissingGroupTablesAreNamedAndTheirRowsGoUnlessTheTableIsThere) {
    Venue v;
    buildTournament(v);
    writeGroups(v.stick, {"A1", "B2", "C3", "D4"});
    writeParticipants(v.stick, {{"Anna", "A1"}});
    // With this list and the participants present, the message is only about the groups.
    writeTable(dbf(v.stick, s("ruv_def.dbf")), {"A1"});
    writeTable(dbf(v.stick, s("A1.dbf")), {"A1"});
    writeTable(v.w("D4.dbf"), {"D4 alt"});
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.w->showFolder(v.stick);
    msgs->script(Answer::Yes);
    sc.click("Cmd_Restore");
    ASSERT_EQ(msgs->count(), 2);
    EXPECT_EQ(msgs->last().text,
              s("ACHTUNG: Fehlende Dateien: \n\nIm 'tt_ausw.dbf' aufgeführt, jedoch fehlende "
                "Gruppen:\nB2.dbf,     C3.dbf,     D4.dbf,     \n\nRESTORE beendet !!"));
    EXPECT_EQ(msgs->last().title, s("FEHLER:"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), (QStringList{"A1", "B2", "D4"}))
        << "B2 and D4 are still there from before, C3 nowhere";
    EXPECT_EQ(column(v.w("D4.dbf"), "tag"), QStringList{"D4 alt"});
}

// The Top24 variant A tables travel with the set like every other system's; a set saved
// without any of them leaves those of the working folder alone.
TEST(RestoreSet, TheTop24VariantATablesComeBackWithTheirSetAndStayWithoutOne) {
    struct Case {
        const char* what;
        std::vector<const char*> inSet;
        std::vector<const char*> afterwards;  // tag of each table, "" when gone
    };
    const char* tables[] = {"Top24a_KO", "Top24aSpieler", "Top24aTisch", "Top24aPlaetze"};
    const Case cases[] = {
        {"all four saved",
         {"Top24a_KO", "Top24aSpieler", "Top24aTisch", "Top24aPlaetze"},
         {"saved", "saved", "saved", "saved"}},
        {"a draw saved before its places list",
         {"Top24a_KO", "Top24aSpieler", "Top24aTisch"},
         {"saved", "saved", "saved", ""}},
        {"a set without them", {}, {"later", "later", "later", "later"}},
    };
    for (const Case& c : cases) {
        Venue v;
        writeGroups(v.work, {});
        for (const char* t : tables) writeTable(v.w(t) + s(".dbf"), {"later"});
        writeGroups(v.stick, {});
        writeParticipants(v.stick, {});
        for (const char* t : c.inSet) writeTable(dbf(v.stick, s(t) + s(".dbf")), {"saved"});

        const shell::RestorePlan plan = shell::planRestore(v.folder(), v.stick, false);
        // applyRestore returns the text of the failure, so an empty text means success.
        ASSERT_EQ(shell::applyRestore(v.folder(), plan), QString()) << c.what;
        for (size_t i = 0; i < std::size(tables); ++i) {
            const QString path = v.w(tables[i]) + s(".dbf");
            // A table that is gone gives an empty text, matching the "" in the expected list.
            const QString tag =
                QFileInfo::exists(path) ? column(path, "tag").join(u',') : QString();
            EXPECT_EQ(tag, s(c.afterwards[i])) << c.what << ": " << tables[i];
        }
    }
}

TEST(RestoreSet, MissingListsAreNamedInTheirOrder) {
    struct Case {
        std::vector<const char*> inSet;
        const char* missing;
    };
    const Case cases[] = {
        {{"tt_ausw"}, "tt_alle.dbf,  ruv_def.dbf,  "},
        {{"tt_alle", "ruv_def"}, "tt_ausw.dbf,  "},
        {{"tt_alle", "tt_ausw", "ruv_def"}, ""},
    };
    for (const Case& c : cases) {
        Venue v;
        writeGroups(v.work, {});
        for (const char* t : c.inSet) {
            // The group list needs its own layout because the plan reads the group names from it.
            // For the other two lists a table with any content will do, as only their presence
            // matters here.
            if (s(t) == u"tt_ausw") {
                writeGroups(v.stick, {});
            } else {
                writeTable(dbf(v.stick, s(t) + s(".dbf")), {t});
            }
        }
        const shell::RestorePlan plan = shell::planRestore(v.folder(), v.stick, false);
        EXPECT_EQ(plan.missing, s(c.missing));
    }
    Venue v;
    // The blank name ends the reading of the list. A1 is reported as missing, while B2 after the
    // blank row is not, although B2.dbf is missing as well.
    writeGroups(v.stick, {"A1", "", "B2"});
    const shell::RestorePlan plan = shell::planRestore(v.folder(), v.stick, false);
    EXPECT_EQ(plan.missing,
              s("tt_alle.dbf,  ruv_def.dbf,  \nIm 'tt_ausw.dbf' aufgeführt, jedoch fehlende "
                "Gruppen:\nA1.dbf,     \nkeine Gruppen in 'tt_ausw.dbf' aufgeführt."));
}

// An index or memo file fits only the table it was made with. A1 therefore gets the saved index
// and loses its old memo file, and KO_Hpt8_Tro8 loses an index the set does not have. Top48 is not
// in the set and goes together with its index, and the index of TLN_Haupt goes even though it has
// no table.
TEST(RestoreSet, ATableComesBackWithItsOwnCompanionsAndNoOtherIndexStaysBesideIt) {
    Venue v;
    writeGroups(v.work, {"A1"});
    writeTable(v.w("A1.dbf"), {"old"});
    writeBytes(v.w("A1.cdx"), "old index");
    writeBytes(v.w("A1.fpt"), "old memo");
    writeTable(v.w("KO_Hpt8_Tro8.dbf"), {"old"});
    writeBytes(v.w("KO_Hpt8_Tro8.cdx"), "old index");
    writeTable(v.w("Top48.dbf"), {"old"});
    writeBytes(v.w("Top48.cdx"), "old index");
    writeBytes(v.w("TLN_Haupt.cdx"), "index without table");

    writeGroups(v.stick, {"A1"});
    writeParticipants(v.stick, {});
    writeTable(dbf(v.stick, s("A1.dbf")), {"new"});
    writeBytes(dbf(v.stick, s("A1.cdx")), "new index");
    writeTable(dbf(v.stick, s("KO_Hpt8_Tro8.dbf")), {"new"});

    const shell::RestorePlan plan = shell::planRestore(v.folder(), v.stick, false);
    EXPECT_EQ(shell::applyRestore(v.folder(), plan), QString());
    EXPECT_EQ(column(v.w("A1.dbf"), "tag"), QStringList{"new"});
    EXPECT_EQ(bytesOf(v.w("A1.cdx")), QByteArray("new index"));
    EXPECT_FALSE(has(v.work, "A1.fpt"));
    EXPECT_EQ(column(v.w("KO_Hpt8_Tro8.dbf"), "tag"), QStringList{"new"});
    EXPECT_FALSE(has(v.work, "KO_Hpt8_Tro8.cdx"));
    EXPECT_FALSE(has(v.work, "Top48.dbf"));
    EXPECT_FALSE(has(v.work, "Top48.cdx"));
    EXPECT_FALSE(has(v.work, "TLN_Haupt.cdx"));
}

// A restore first copies the set into a staging folder and then renames: old files aside, new
// files into place. The cases break off in the copying and at different renames, and each time the
// working folder must end up with exactly its former files.
TEST(RestoreSet, AFailureOnTheWayLeavesTheOldSetInPlace) {
    struct Case {
        const char* what;
        int failingCopy;    // 1-based; 0: none
        int failingRename;  // 1-based; 0: none
    };
    const Case cases[] = {
        {"third copy into staging", 3, 0},
        {"first old file moved aside", 0, 1},
        {"an old file half-way", 0, 4},
        {"the last new file", 0, 19},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        {
            // Takes up the message of this backup, which is only preparation.
            platform::ScopedMessages quiet;
            Screen backup(v);
            backup.click("Cmd_Backup");
        }
        writeParticipants(v.work, {{"Nachmeldung", ""}});
        // The set lacks this table, so the restore has to move it away without a successor and
        // bring it back after the failure.
        writeTable(v.w("KO_Hpt_Tro.dbf"), {"not saved"});
        const auto before = v.tables();
        shell::FileIo io;
        int copies = 0;
        int renames = 0;
        io.copy = [&](const QString& from, const QString& to) {
            // Raised before the comparison, so the count starts at 1 and a failing number of 0
            // never matches.
            if (++copies == c.failingCopy) throw store::StoreError(s("Datenträger voll"));
            store::copyFile(from, to);
        };
        io.rename = [&](const QString& from, const QString& to) {
            // Only the one rename with this number fails. Those that put the old files back use
            // the same function and get higher numbers, so they succeed; with >= the way back
            // would be blocked too.
            if (++renames == c.failingRename) return false;
            return QFile::rename(from, to);
        };
        const shell::RestorePlan plan = shell::planRestore(v.folder(), v.copy, false);
        // The plan has to be big enough for the highest failing number above, the 19th rename, to
        // come up.
        ASSERT_GT(static_cast<int>(plan.copies.size() + plan.replaced.size()), 20) << c.what;
        const QString failure = shell::applyRestore(v.folder(), plan, io);
        EXPECT_TRUE(failure.startsWith(
            s("RESTORE abgebrochen, im Programmverzeichnis wurde nichts verändert:\n\n")))
            << c.what << ": " << failure.toStdString();
        EXPECT_EQ(v.tables(), before) << c.what;
        // Makes sure the intended rename was reached; otherwise the case would have tested some
        // other failure.
        EXPECT_GE(renames, c.failingRename) << c.what;
        EXPECT_TRUE(QDir(v.work).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
                    QStringList{"RUV__COPY"})
            << c.what;
    }
}

// Group names become file names, so "../x" from a foreign list would lead out of the folder both
// when reading and when writing. Such names are refused, reported and removed from the restored
// list, while the valid group A1 comes back as usual.
TEST(BackupRuv, GroupCodesOfAForeignSetCannotReachOutsideTheFolder) {
    Venue v;
    buildTournament(v);
    // The foreign set sits one folder down, so that its "..\x" points next to it.
    const QString set = dbf(v.stick, s("fremd"));
    QDir().mkpath(set);
    // "../x" is listed twice, yet the message below names it once.
    writeGroups(set, {"../x", "..\\x", "A1", "../x"});
    writeParticipants(set, {{"Fremd", "A1"}});
    writeTable(dbf(set, s("A1.dbf")), {"foreign A1"});
    // Both files really exist where the two names point, so a restore that followed them would
    // find something to copy.
    writeTable(dbf(v.stick, s("x.dbf")), {"outside"});
    writeTable(dbf(set, s("..\\x.dbf")), {"backslash"});
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.w->showFolder(set);
    msgs->script(Answer::Yes);
    sc.click("Cmd_Restore");

    // The place beside the working folder where "../x" would have been written.
    EXPECT_FALSE(QFileInfo::exists(v.root.file(s("x.dbf"))));
    EXPECT_FALSE(has(v.work, "..\\x.dbf"));
    EXPECT_EQ(column(v.w("A1.dbf"), "tag"), QStringList{"foreign A1"});
    QStringList refusals;
    for (const QString& t : msgs->texts()) {
        // Other messages, such as the question and the list of missing files, are left aside; the
        // comparison below then also shows that the refusal comes only once.
        if (t.startsWith(s("Diese Gruppennamen"))) refusals << t;
    }
    EXPECT_EQ(refusals,
              QStringList{s("Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht "
                            "erlaubt; ihre Zeilen wurden aus 'tt_ausw.dbf' entfernt:\n\n'../x',  "
                            "'..\\x'")});
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), QStringList{"A1"});
    // The foreign set has no Top48, so the restore removed that table and the display gets no copy
    // of it.
    EXPECT_EQ(files(v.display), "Ext_A1.dbf Ext_tt_Ausw.dbf");
}

// Without tt_ausw it is unknown which groups belong to the set. From a floppy the screen says so
// at once and leaves the group tables alone, so A1 stays "old"; from another drive A1.dbf is
// brought back as "saved". Participants are restored in both cases, and the lists that are missing
// are named at the end.
TEST(BackupRuv, AFloppySetWithoutGroupListSaysSoAtOnceAndRestoresNoGroup) {
    struct Case {
        bool floppy;
        bool groupRestored;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Venue v;
        const QByteArray oldDrives = qgetenv("RUV_LAUFWERKE");
        // The variable names a folder whose subfolders act as drives by their letter: a set below
        // A counts as a floppy, one below D does not. It has to be set before the screen is made
        // and the drive is asked for.
        qputenv("RUV_LAUFWERKE", v.root.file(s("laufwerke")).toLocal8Bit());
        const QString set =
            c.floppy ? v.root.file(s("laufwerke/A/sicher")) : v.root.file(s("laufwerke/D/sicher"));
        QDir().mkpath(set);
        EXPECT_EQ(shell::isFloppyFolder(set), c.floppy);
        writeGroups(v.work, {"A1"});
        writeTable(v.w("A1.dbf"), {"old"});
        writeParticipants(set, {{"Anna", "A1"}});
        writeTable(dbf(set, s("A1.dbf")), {"saved"});

        platform::ScopedMessages msgs;
        Screen sc(v);
        sc.w->showFolder(set);
        msgs->script(Answer::Yes);
        sc.click("Cmd_Restore");
        // Put back before the checks, so that later tests find their drives whatever the outcome
        // here.
        qputenv("RUV_LAUFWERKE", oldDrives);

        QStringList expected{s("ACHTUNG: alle vorhandenen Dateien werden mit den Daten vom "
                               "Verzeichnis:\n\n") +
                             folderText(set) + s("     überspielt !!")};
        if (c.floppy) {
            expected << s(
                "tt_ausw.dbf   fehlt !\n\nRESTORE der einzelnen Gruppen bitte mit "
                "EXPLORER kopieren.");
        }
        expected << s(
            "ACHTUNG: Fehlende Dateien: \n\ntt_ausw.dbf,  ruv_def.dbf,  \n\n"
            "RESTORE beendet !!");
        // Compares the full list of messages, so their order counts: question, notice for the
        // floppy, missing files.
        EXPECT_EQ(msgs->texts(), expected) << c.floppy;
        EXPECT_EQ(column(v.w("A1.dbf"), "tag"), QStringList{c.groupRestored ? "saved" : "old"});
        EXPECT_EQ(column(v.w("tt_alle.dbf"), "name"), QStringList{"Anna"});
    }
}

// The typed name is trimmed and inner blanks become underscores, so " neu 1 " gives "neu_1". A
// name with forbidden characters is refused without a question, and a blank one ends the entry
// silently; the Yes scripted for these two is not used.
TEST(BackupRuv, ANewFolderIsMadeInTheShownFolderAfterAQuestion) {
    struct Case {
        const char* typed;
        Answer answer;
        const char* made;  // empty: none
        const char* message;
    };
    const Case cases[] = {
        {" neu 1 ", Answer::Yes, "neu_1",
         "Neues Verzeichnis:  ..\\neu_1\n\nVerzeichnis erstellen ?"},
        {"neu", Answer::No, "", "Neues Verzeichnis:  ..\\neu\n\nVerzeichnis erstellen ?"},
        {"../weg", Answer::Yes, "",
         "Der Verzeichnisname  '../weg'  ist nicht erlaubt.\n(Die Zeichen  \\ / : * ? \" < > |  "
         "sind nicht möglich.)"},
        {"   ", Answer::Yes, "", nullptr},
    };
    for (const Case& c : cases) {
        Venue v;
        platform::ScopedMessages msgs;
        Screen sc(v);
        sc.w->showFolder(v.stick);
        // The label is no button and has no click() to call, so it gets a real mouse event.
        QTest::mouseClick(sc.get<platform::VerticalLabel>("Lbl_Neues_Verzeichnis"), Qt::LeftButton);
        auto* name = sc.get<QLineEdit>("Txt_Neues_Verzeichnis");
        // isHidden tells whether the field itself was hidden. isVisible would also be false as
        // long as the dialog around it is not shown.
        EXPECT_FALSE(name->isHidden());
        EXPECT_FALSE(sc.get<QLineEdit>("Txt_Basis_Verzeichnis")->isHidden());
        name->setText(s(c.typed));
        msgs->script(c.answer);
        sc.click("Cmd_Verzeichnis_OK");
        EXPECT_TRUE(name->isHidden());
        EXPECT_EQ(msgs->count(), c.message ? 1 : 0) << c.typed;
        if (c.message) {
            EXPECT_EQ(msgs->last().text, s(c.message));
        }
        const QStringList made = QDir(v.stick).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // An empty name in the case means that no folder may have been made, neither in the shown
        // folder nor under a changed name.
        EXPECT_EQ(made, *c.made ? QStringList{s(c.made)} : QStringList{}) << c.typed;
        EXPECT_EQ(QDir(sc.w->shownFolder()), QDir(v.stick)) << "the list keeps its folder";
        if (c.answer == Answer::Yes && *c.made) {
            EXPECT_EQ(msgs->last().title, s("Neues Verzeichnis wird erstellt."));
            EXPECT_EQ(msgs->last().buttons, platform::Buttons::YesNo);
        }
    }
}
