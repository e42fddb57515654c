// The bridge window's upload page driven offscreen: its start from page 1 with the special
// systems found, its two choosers and the writer button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include "bridge/start_page.h"
#include "bridge/upload_hook.h"
#include "bridge/upload_page.h"
#include "bridge/z_ruv_ko.h"
#include "drives.h"
#include "groups/tournament_folder.h"
#include "groupstage/game_table_fixture.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "ko_tables.h"
#include "platform/drop_list.h"
#include "platform/group_mover.h"
#include "platform/path_map.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "tree_rows.h"

using platform::Answer;

namespace {

// Builds a tournament with two groups of four players and replaces what the page would ask of its
// surroundings: machine name, date, file locks, waiting, message boxes and the upload writer.
// start() opens the window and clicks through from page 1. The replaced writer stores each choice
// in choices, so a test checks what the page hands over without an upload file being written.
class UploadPageTest : public ::testing::Test {
  protected:
    UploadPageTest() {
        // io must be complete before a window is built from it. The empty wait keeps display
        // pauses from slowing the tests.
        io.machineName = [] { return s("PC1"); };
        io.today = [] { return QDate::currentDate(); };
        io.heldByOther = [](const QString&) { return false; };
        io.displayIo.wait = [](int) {};
        // B1 is listed before A1 so that the sorting by code shows in the chooser. S0 is the
        // umpire-sheet group that must stay out of it.
        ko_tables::ttAusw(tournament.folder(), {{"B1", 4}, {"A1", 4}, {"S0", 0}});
        for (const char* code : {"A1", "B1"}) {
            FixtureGroup g(tournament.tmp, s(code));
            // Each pair plays once, six games a group, all scored 3:0. The open game 1 against 2
            // leaves B1 incomplete: its row lacks the "^" and the start warns about missing
            // results.
            for (int a = 1; a <= 4; ++a)
                for (int b = a + 1; b <= 4; ++b) {
                    // B1 lacks one result.
                    if (QLatin1String(code) == QLatin1String("B1") && a == 1 && b == 2)
                        g.open(a, b);
                    else
                        g.score(a, b, 3, 0);
                }
            g.save();
        }
        // The writer is set for the whole process, so the former one is kept and put back in the
        // destructor. Otherwise later tests would call a lambda that points to a dead fixture.
        previous = bridge::setCombinedUploadWriter([this](const store::WorkFolder&,
                                                          const bridge::CombinedChoice& c,
                                                          const bridge::CombinedDialogs&) {
            choices.push_back(c);
            return platform::Outcome{true, {}};
        });
    }
    // QPointer does not own the window, so it is deleted here, while the tournament, the drives
    // and the replaced writer still exist. Deleting null is fine for a test that never opened one.
    ~UploadPageTest() override {
        delete window.data();
        bridge::setCombinedUploadWriter(previous);
    }

    // The click runs the whole start, questions included, before it returns. Answers must
    // therefore be scripted before this call.
    bridge::UploadPage* start() {
        window = new bridge::z_ruv_ko(tournament.folder(), io);
        window->show();
        QApplication::processEvents();
        QTest::mouseClick(namedChild<QPushButton>(window->startPage(), "Cmd_XML_Erstellen"),
                          Qt::LeftButton);
        return window->uploadPage();
    }
    static QStringList rows(QTreeWidget* l) { return treeRows(l); }
    void click(const char* name) {
        QTest::mouseClick(namedChild<QPushButton>(window->uploadPage(), name), Qt::LeftButton);
    }

    TestDrives drives;
    TournamentFolder tournament;
    platform::ScopedMessages messages;
    bridge::BridgeIo io;
    QPointer<bridge::z_ruv_ko> window;
    std::vector<bridge::CombinedChoice> choices;
    bridge::CombinedUploadWriter previous;
};

TEST_F(UploadPageTest, StartOffersTheSystemsFoundAndClosesAWindowBeforeDeleting) {
    const store::WorkFolder work = tournament.folder();
    // Both tables must exist before start(), which looks for the special systems in the work
    // folder.
    knockout::engine::ko_feld_neu(work.tablePath(s("Top48"))).save();
    knockout::engine::firstDisciplineTable(work.tablePath(s("KO_Hpt_Tro")),
                                           knockout::engine::ko16System(), 1, s("Herren"), s("H"))
        ->save();
    // The Top48 window is open: it holds its tables.
    QPointer<QWidget> top48 = new QWidget;
    // The window is found through its object name in the screen registry. The QPointer turns null
    // once it is destroyed, which is how the test sees that it was closed before the files went.
    top48->setObjectName(s("FORM_TOP48"));
    platform::screens().add(top48);
    // Top48: not taken, deleted. Sixteen-player: taken.
    messages->script({Answer::No, Answer::Yes, Answer::Yes});
    // Four messages appear but three answers are scripted: the warning about missing results uses
    // up none. No declines Top48, the next Yes deletes it, and the last Yes takes the
    // sixteen-player system.
    bridge::UploadPage* page = start();

    EXPECT_EQ(window->pageFrame()->currentWidget(), page);
    EXPECT_TRUE(top48.isNull());
    EXPECT_FALSE(work.tableExists(s("Top48")));
    EXPECT_EQ(messages->pendingAnswers(), 0);
    QStringList titles;
    for (const platform::Message& m : messages->recorded()) titles << m.title;
    EXPECT_EQ(titles, QStringList({"ACHTUNG:  Fehlemde Ergebnisse.", "Sicherheitsabfrage:",
                                   "Top48 KO-Teil löschen ?", "Sicherheitsabfrage:"}));
    // Groups by code with their marks; the collective umpire-sheet group is not offered.
    EXPECT_EQ(rows(page->groups()->availableList()), QStringList({"A1| 4|^", "B1| 4|"}));
    EXPECT_EQ(rows(page->knockOut()->availableList()), QStringList({"Hpt-Trost KO spez|E_HT|"}));

    // Both choosers into the writer; the knock-out entries go trimmed.
    QTest::mouseClick(namedChild<QPushButton>(page->groups(), "cmdAddall"), Qt::LeftButton);
    QTest::mouseClick(namedChild<QPushButton>(page->knockOut(), "cmdAddall"), Qt::LeftButton);
    click("Cmd_XML_erstellen");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].groups, QStringList({"A1", "B1"}));
    EXPECT_EQ(choices[0].disciplines, QStringList({"Hpt-Trost KO spez"}));
    // The program's file names are filled in even though the one discipline chosen comes from a
    // special system.
    ASSERT_TRUE(choices[0].koProgram);
    EXPECT_TRUE(choices[0].koProgram->participants.endsWith(u"ko_teiln.dbf"));

    // Lists before any file was written: nothing.
    messages->clear();
    // Six buttons that show lists of an upload. With none written yet, each has to return without
    // a message.
    for (const char* list : {"Cmd_Liste", "Cmd_Fehler1_Tabelle", "Cmd_Fehler2_Tabelle",
                             "Cmd_Fehler_Ak", "Cmd_Fehler_Ak2", "Cmd_Dopp_Paarung"})
        click(list);
    EXPECT_EQ(messages->count(), 0);
    // Leaving the page switches the frame back to page 1; the window itself stays open.
    click("Cmd_Beenden");
    EXPECT_EQ(window->pageFrame()->currentWidget(), window->startPage());
}

// No path is set at first, so start() looks in the working folder, where the knock-out files are
// missing. Later steps call enter() to run the same search again without a click on page 1.
TEST_F(UploadPageTest, KnockOutProgramDisciplinesAndTheDoublesSwitch) {
    const QString ko = drives.make(s("D:\\KO"));
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    ko_tables::koDisz(ko, s("ko_disz_ruv.dbf"), {{"E_A", "Jungen U15"}, {"D_A", "Jungen Doppel"}});
    bridge::UploadPage* page = start();
    // Without data in the working folder the page says so and offers nothing.
    ASSERT_GE(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(u"Daten für normales KO-Turnier fehlen !!"));
    EXPECT_EQ(page->knockOut()->availableList()->topLevelItemCount(), 0);

    // The path is read from page 1's field at enter(), so it has to be filled in before that call.
    namedChild<QLineEdit>(window->startPage(), "in_path")->setText(s("D:\\KO\\"));
    messages->clear();
    page->enter();
    EXPECT_EQ(rows(page->knockOut()->availableList()),
              QStringList({"Jungen U15|E_A|", "Jungen Doppel|D_A|"}));
    // Row 1 is the doubles discipline, chosen before the switch is set so that the filter meets an
    // entry on both sides.
    page->knockOut()->availableList()->selectRow(1);
    QTest::mouseClick(namedChild<QPushButton>(page->knockOut(), "cmdAdd"), Qt::LeftButton);
    auto* hide = namedChild<QCheckBox>(page, "Check_Dopp_aus");
    hide->setChecked(true);
    EXPECT_EQ(rows(page->knockOut()->availableList()), QStringList({"Jungen U15|E_A|"}));
    // A doubles discipline already chosen stays chosen.
    EXPECT_EQ(rows(page->knockOut()->chosenList()), QStringList({"Jungen Doppel|D_A|"}));
    hide->setChecked(false);
    // Clearing the switch lists both again, the chosen doubles discipline included.
    EXPECT_EQ(page->knockOut()->availableList()->topLevelItemCount(), 2);

    // A participant file without the service's person number is refused.
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}},
                       ko_tables::koTeilnLayout(false));
    messages->clear();
    page->enter();
    EXPECT_EQ(messages->last().text,
              s("ABBRUCH:  Veraltete KO-Turnier-Daten ! (InterneNr fehlt !)"));
    // The disciplines file is still there and readable, yet the refusal has to leave the list
    // empty, or entries of the former search could be chosen.
    EXPECT_EQ(page->knockOut()->availableList()->topLevelItemCount(), 0);
}

// The window is built without start(): the choice is put in by hand, and the path check of page 1
// is called directly.
TEST_F(UploadPageTest, ANewPathToKnockOutDataEmptiesTheChosenDisciplines) {
    ko_tables::koTeiln(drives.display(), s("_ext_ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    QString picked;
    // The lambda refers to picked, so each later assignment decides what the next file dialog
    // returns.
    io.chooseOpenFile = [&picked](const QString&) { return picked; };
    window = new bridge::z_ruv_ko(tournament.folder(), io);
    platform::GroupMover* chooser = window->uploadPage()->knockOut();
    chooser->setAvailable({{s("Jungen U15"), s("E_A"), QString()}});
    chooser->add(true);
    // A file that fits no form keeps the choice.
    picked = platform::localPath(s("\\\\PC2\\daten\\x.dbf"));
    window->startPage()->pfadeingabe_pruefen();
    EXPECT_EQ(chooser->chosen().size(), 1u);
    // A valid participant file changes the source of the data. Disciplines chosen from the former
    // source may not exist there, so the choice is emptied.
    picked = drives.display() + s("/_ext_ko_teiln.dbf");
    window->startPage()->pfadeingabe_pruefen();
    EXPECT_TRUE(chooser->chosen().empty());
}

}  // namespace
