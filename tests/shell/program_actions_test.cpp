/*
 * Starts the program on empty folders, adds participants, opens the group formation screen and
 * prints through its modal dialog into a real xlsx file, which is then read back cell by cell.
 * Message boxes and the opening of documents go to recorders, so the test can check that no
 * message came and which file was handed over.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "groups/tab_erstellen.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "shell/start_program.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

namespace {

// Appends n participants of one group to the table that start-up has put in the folder, so it must
// run after startUp. Numbers are padded to two digits: i = 1 gives "01" and, for A1, the name "A1
// Spieler 1".
void addMembers(const store::WorkFolder& work, const QString& code, int n) {
    store::Table t = store::Table::load(work.find(QLatin1String(tables::kTtAlle)));
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "name", code + QStringLiteral(" Spieler %1").arg(i));
    }
    t.save();
}

}  // namespace

// The program as it starts: the print dialog that the group formation screen opens, without
// the participant screen ever having been open, writes a real workbook.
TEST(ProgramActions, ThePrintDialogOfTheGroupScreenWritesAWorkbook) {
    TempFolder tmp;
    // The variable belongs to the whole process, so its value is kept here to be put back for
    // later tests.
    const QByteArray drivesBefore = qgetenv("RUV_LAUFWERKE");
    qputenv("RUV_LAUFWERKE", tmp.path().toUtf8());
    platform::ScopedMessages msgs;
    platform::ScopedDocumentOpener opener;
    shell::StartEnvironment env;
    env.workDir = tmp.file(QStringLiteral("turnier"));
    env.displayDir = tmp.file(QStringLiteral("anzeige"));
    QDir().mkpath(env.workDir);
    QDir().mkpath(env.displayDir);
    shell::startUp(env);
    const store::WorkFolder work(env.workDir);
    addMembers(work, QStringLiteral("A1"), 2);
    addMembers(work, QStringLiteral("B2"), 1);

    store::Session session(work);
    groups::TabErstellen screen(session);
    screen.show();
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Zuordnen"))->click();
    bool dialogSeen = false;
    // Queued before the click on Cmd_Drucken, because that click returns only once the modal
    // dialog is closed; the timer fires inside the dialog's own event loop, and reject() ends it.
    // A failed ASSERT_NE leaves just this lambda, and dialogSeen then stays false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogSeen = dialog->objectName() == QLatin1String("gr_e_druck");
        dialog->findChild<QPushButton*>(QStringLiteral("Cmd_AlleRechts"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Excel"))->click();
        dialog->reject();
    });
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Drucken"))->click();
    // Put back ahead of the checks, since ASSERT_TRUE below may leave the test early.
    qputenv("RUV_LAUFWERKE", drivesBefore);

    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
    const QString sheet =
        QDir(work.dir()).filePath(QStringLiteral("Excel/Teilnehmer_Gruppen_Auswahl.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(sheet));
    EXPECT_EQ(opener->opened(), QStringList{sheet});
    // Row 1 holds the headings, rows 2 and 3 the two members of A1. The member of B2 is expected
    // in row 5, which leaves row 4 between the groups.
    const XlsxReadBack r = readXlsx(sheet);
    EXPECT_EQ(r.text(QStringLiteral("A1")), QStringLiteral("Gruppe"));
    EXPECT_EQ(r.text(QStringLiteral("C2")), QStringLiteral("A1 Spieler 1"));
    EXPECT_EQ(r.text(QStringLiteral("C3")), QStringLiteral("A1 Spieler 2"));
    EXPECT_EQ(r.text(QStringLiteral("C5")), QStringLiteral("B2 Spieler 1"));
}
