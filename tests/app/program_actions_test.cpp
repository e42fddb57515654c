/*
 * Checks that the program start connects screens of different layers, by starting it on a
 * temporary folder and using a button or opener whose target lies in another layer. startUp(), or
 * wireProgramActions() alone, has to run before the screen under test is used. Modal windows are
 * answered by a single-shot timer queued before the call that opens them, since that call returns
 * only after they close. Tests that redirect RUV_LAUFWERKE put the old value back, as it applies
 * to the whole process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/main_menu.h"
#include "app/program_actions.h"
#include "app/start_program.h"
#include "followup/knockout_openers.h"
#include "groups/tab_erstellen.h"
#include "knockout/common/score_help.h"
#include "knockout/common/tisch48_belegung.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/window_checks.h"
#include "shell/click_tt_actions.h"
#include "shell/new_tournament_screen.h"
#include "shell/occupancy_rebuild.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

namespace {

// Appends to the existing participant table, so startUp() must have created it first. With code
// "A1" and n = 2 it adds the numbers "01" and "02" and the names "A1 Spieler 1" and "A1 Spieler
// 2". Nothing reaches the disk before save().
void addMembers(const store::WorkFolder& work, const QString& code, int n) {
    store::Table t = store::Table::load(work.find(QLatin1String(tables::kTtAlle)));
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        // Padded to two digits, so 9 is stored as "09" and 10 stays "10".
        t.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "name", code + QStringLiteral(" Spieler %1").arg(i));
    }
    t.save();
}

// A working and a display folder in tmp, as the start gets them.
shell::StartEnvironment startEnvironment(const TempFolder& tmp) {
    // The program folder keeps its default; only the two data folders are set and created.
    shell::StartEnvironment env;
    env.workDir = tmp.file(QStringLiteral("turnier"));
    env.displayDir = tmp.file(QStringLiteral("anzeige"));
    QDir().mkpath(env.workDir);
    QDir().mkpath(env.displayDir);
    return env;
}

}  // namespace

// The program as it starts: the print dialog that the group formation screen opens, without
// the participant screen ever having been open, writes a real workbook.
TEST(ProgramActions, ThePrintDialogOfTheGroupScreenWritesAWorkbook) {
    TempFolder tmp;
    const QByteArray drivesBefore = qgetenv("RUV_LAUFWERKE");
    qputenv("RUV_LAUFWERKE", tmp.path().toUtf8());
    platform::ScopedMessages msgs;
    // Records the documents the program wants to open, so the test can compare the path.
    platform::ScopedDocumentOpener opener;
    const shell::StartEnvironment env = startEnvironment(tmp);
    shell::startUp(env);
    const store::WorkFolder work(env.workDir);
    addMembers(work, QStringLiteral("A1"), 2);
    addMembers(work, QStringLiteral("B2"), 1);

    // Created after the members are saved, so the screen works on the filled table.
    store::Session session(work);
    groups::TabErstellen screen(session);
    screen.show();
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Zuordnen"))->click();
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda. dialogSeen then stays false and the check after
        // the click reports it.
        ASSERT_NE(dialog, nullptr);
        dialogSeen = dialog->objectName() == QLatin1String("gr_e_druck");
        dialog->findChild<QPushButton*>(QStringLiteral("Cmd_AlleRechts"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Excel"))->click();
        // Ends the dialog's event loop; until then the click on Cmd_Drucken does not return.
        dialog->reject();
    });
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Drucken"))->click();
    // Restored before the first ASSERT in the test body, which could otherwise leave the test with
    // the variable still changed.
    qputenv("RUV_LAUFWERKE", drivesBefore);

    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
    const QString sheet =
        QDir(work.dir()).filePath(QStringLiteral("Excel/Teilnehmer_Gruppen_Auswahl.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(sheet));
    EXPECT_EQ(opener->opened(), QStringList{sheet});
    const XlsxReadBack r = readXlsx(sheet);
    // Row 1 holds the headings and the two members of group A1 take rows 2 and 3. The player of B2
    // stands in row 5, not 4, so one row lies between the groups.
    EXPECT_EQ(r.text(QStringLiteral("A1")), QStringLiteral("Gruppe"));
    EXPECT_EQ(r.text(QStringLiteral("C2")), QStringLiteral("A1 Spieler 1"));
    EXPECT_EQ(r.text(QStringLiteral("C3")), QStringLiteral("A1 Spieler 2"));
    EXPECT_EQ(r.text(QStringLiteral("C5")), QStringLiteral("B2 Spieler 1"));
}

// The hooks of the lower layers are in place before the start's structure check runs: it
// empties the table occupancy that an earlier run left, and the new-tournament screen's help
// button opens the federation's help window.
TEST(ProgramActions, TheStartRebuildsTheOccupancyAndTheResetScreenReachesTheFederation) {
    TempFolder tmp;
    // Clears both hooks, which an earlier test in the same process may have set; what works
    // afterwards was installed by this start.
    shell::setOccupancyRebuild({});
    shell::setClickTtActions({});
    const QByteArray drivesBefore = qgetenv("RUV_LAUFWERKE");
    qputenv("RUV_LAUFWERKE", tmp.path().toUtf8());
    platform::ScopedMessages msgs;
    const shell::StartEnvironment env = startEnvironment(tmp);
    const store::WorkFolder work(env.workDir);
    {
        // Written before the start, as if an earlier run had left a player at a table.
        store::Table occ(work.tablePath(QStringLiteral("Hpt_Tro_Tisch")), tables::hptTroTisch());
        occ.setText(occ.appendBlank(), "spieler1", QStringLiteral("alt"));
        occ.save();
    }
    shell::startUp(env);
    qputenv("RUV_LAUFWERKE", drivesBefore);
    const store::Table occ = store::Table::load(work.tablePath(QStringLiteral("Hpt_Tro_Tisch")));
    // The row itself stays and only its player is blanked, so the record count must still be 1.
    ASSERT_EQ(occ.recordCount(), 1);
    EXPECT_TRUE(occ.isBlank(0, "spieler1"));

    QPointer<shell::ClearDaten> screen = new shell::ClearDaten(work, env.displayDir);
    screen->show();
    QString helpTitle;
    QTimer::singleShot(0, [&] {
        // If no dialog comes up, the title stays empty and the comparison below fails instead of
        // the test hanging.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            helpTitle = d->windowTitle();
            d->reject();
        }
    });
    screen->findChild<QPushButton*>(QStringLiteral("Cmd_Info_Click_tt"))->click();
    EXPECT_EQ(helpTitle, QStringLiteral("Teilnehmer exportieren und Ergebnisse importieren."));
    screen->close();
}

// The help picture of the knock-out score dialog opens the group-stage help window over it.
TEST(ProgramActions, TheKnockOutScoreHelpIsTheGroupStageHelpWindow) {
    // Connecting the actions is enough here; neither a working folder nor a full start is needed.
    shell::wireProgramActions();
    QDialog dialog;
    dialog.show();
    QString seen;
    // With the dialog as its context, the timer is dropped should the dialog be destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        QWidget* help = QApplication::activeModalWidget();
        ASSERT_NE(help, nullptr);
        seen = help->objectName();
        EXPECT_EQ(help->parentWidget(), &dialog);
        help->close();
    });
    // Returns only after the timer has closed the help window, so the name is already set when it
    // is compared.
    knockout::showScoreHelp(&dialog);
    EXPECT_EQ(seen, QStringLiteral("Form_Info"));
}

// The start gives the special-systems selector the opener of the Top48 window. Opened while the
// modal main menu is up, the window and its table window still take input.
TEST(ProgramActions, TheSelectorOpensTheTop48WindowBesideTheModalMenu) {
    TempFolder tmp;
    const QByteArray drivesBefore = qgetenv("RUV_LAUFWERKE");
    qputenv("RUV_LAUFWERKE", tmp.path().toUtf8());
    platform::ScopedMessages msgs;
    const shell::StartEnvironment env = startEnvironment(tmp);
    shell::startUp(env);
    const store::WorkFolder work(env.workDir);
    // The lookup goes by form name and gives an empty function if nothing was registered under it.
    const followup::KnockoutOpener opener = followup::knockoutOpener(QStringLiteral("FORM_TOP48"));
    ASSERT_TRUE(opener);
    auto* menu = new shell::MainMenu(work, tmp.path() + QStringLiteral("/prog/"));
    // Made modal by hand and opened with show(), not exec(): the menu blocks other windows while
    // the test carries on.
    menu->setWindowModality(Qt::ApplicationModal);
    menu->show();
    QPointer<QWidget> window = opener();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(platform::ScreenRegistry::formName(window), QStringLiteral("FORM_TOP48"));
    EXPECT_FALSE(platform::blockedByModal(window));
    // The test never creates this table window; it has to exist as a result of opening the Top48
    // window.
    QWidget* tables = knockout::Tisch48_Belegung::instance();
    ASSERT_NE(tables, nullptr);
    EXPECT_FALSE(platform::blockedByModal(tables));
    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
    // The table window is released through the registry by its name, then the Top48 window goes,
    // and the menu last.
    platform::screens().release(QLatin1String(knockout::kTischanzeige48Spezial));
    delete window.data();
    delete menu;
    qputenv("RUV_LAUFWERKE", drivesBefore);
}
