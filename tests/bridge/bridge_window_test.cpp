// The bridge window driven offscreen through its named controls: the path on page 1, the
// takeover page, the definitions page with its steps, the group entry and the draw page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "bridge/definitions_page.h"
#include "bridge/path_setting.h"
#include "bridge/start_page.h"
#include "bridge/z_ruv_ko.h"
#include "drives.h"
#include "groups/tournament_folder.h"
#include "groupstage/game_table_fixture.h"
#include "ko_tables.h"
#include "platform/path_map.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "support/folder_snapshot.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"
#include "tree_rows.h"

using platform::Answer;

namespace {

// The fixture builds a private world for each test: mapped drives, a tournament folder, recorded
// messages and hooks in place of dialogs, the shell and waiting. A test fills tables and sets
// hooks first and then calls open(), because the window receives the folder and the hooks when it
// is constructed. After that the test drives the controls by name and reads the results from the
// window, the messages and the tables on disk.
class BridgeWindow : public ::testing::Test {
  protected:
    BridgeWindow() {
        koFolder = drives.make(s("D:\\KO"));
        // The hook reads the member when the dialog would open, so a test can change the chosen
        // file between two clicks on the same window. An empty string stands for a cancelled
        // dialog.
        io.chooseOpenFile = [this](const QString&) { return picked; };
        io.chooseSaveFile = [](const QString&, const QString&) { return QString(); };
        io.machineName = [] { return s("PC1"); };
        io.today = [] { return QDate::currentDate(); };
        io.heldByOther = [](const QString&) { return false; };
        // The attempt is counted before the answer is given, so a start that fails counts as well.
        io.startCommandShell = [this] {
            ++shellStarts;
            return shellThere;
        };
        // Waiting returns at once, so a delay requested through this hook costs the test no time.
        io.displayIo.wait = [](int) {};
        io.probeMs = 1000;
    }
    // The window goes first, while the hooks, folders and message recorder it works with still
    // exist; members are destroyed after this body. If the window is already gone, the pointer is
    // null and the delete does nothing.
    ~BridgeWindow() override { delete window.data(); }

    // Replaces the pointer without deleting an earlier window, so a test that opens several must
    // delete each one itself. The events are processed here so that the showing is finished before
    // the first click.
    bridge::z_ruv_ko* open() {
        window = new bridge::z_ruv_ko(tournament.folder(), io);
        window->show();
        QApplication::processEvents();
        return window;
    }
    // A control of the page in front: the pages repeat names ("List1", "Cmd_Abbr3", "Label3").
    template <class T>
    T* control(const char* name) {
        // The search starts from the page in front at the moment of the call. A pointer fetched
        // before a page change still belongs to the old page: "List1" is the choice of groups on
        // Page5, but the saved groups on Page4. Fetch again after each click that turns the page.
        return namedChild<T>(page(), name);
    }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    QWidget* page() const { return window->pageFrame()->currentWidget(); }
    // Reads the settings table from disk and not from the window, so the checks prove what was
    // really saved. The first row whose "zweck" is PFAD decides.
    QString storedPath() const {
        const store::Table t = tournament.load(s("f_vari_g.dbf"));
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.trimmed(r, "zweck") == s("PFAD")) return t.trimmed(r, "daten");
        }
        // A missing row gives a null string, which compares equal to an empty one. A check against
        // QString() therefore accepts both a cleared path and a table without the row.
        return {};
    }
    void clickItem(const char* list, int row) {
        auto* l = control<QTreeWidget>(list);
        QTreeWidgetItem* item = l->topLevelItem(row);
        // A failed ASSERT leaves just this helper; the calling test runs on, and its later checks
        // may then fail as a consequence.
        ASSERT_NE(item, nullptr) << list << " row " << row;
        // visualItemRect() counts in viewport coordinates, so the click has to go to the viewport
        // and not to the tree widget itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    }
    static QStringList rows(QTreeWidget* l) { return treeRows(l); }
    // The path is typed key by key, because setText() would change the box without the key events
    // that a user's typing produces.
    void typePath(const QString& path) {
        auto* box = control<QLineEdit>("in_path");
        box->clear();
        QTest::keyClicks(box, path);
    }

    // The knock-out program's data in D:\KO and three groups of four with results.
    void tournamentWithData() {
        ko_tables::koTeiln(koFolder, s("ko_teiln.dbf"),
                           {{1, "Abel", "Anna"}, {2, "Bode", "Ben"}, {3, "Cech", "Cem", "SV Süd"}});
        ko_tables::koDisz(koFolder, s("ko_disz_ruv.dbf"),
                          {{"E_A", "Jungen U15"}, {"E_B", "Mädchen U13/U15"}});
        // The group sizes here must agree with the groups filled below: four players each, which
        // page 4 later shows as " 4".
        ko_tables::ttAusw(tournament.folder(), {{"A1", 4}, {"A2", 4}, {"A3", 4}});
        for (const char* code : {"A1", "A2", "A3"}) {
            FixtureGroup g(tournament.tmp, s(code));
            // Each pair is played once with the lower number winning 3:0, six games in all: 1-2,
            // 1-3, 1-4, 2-3, 2-4 and 3-4. Player 1 thus has three wins, player 2 two, player 3 one
            // and player 4 none, so the ranking has no ties for a draw to depend on.
            for (int a = 1; a <= 4; ++a)
                for (int b = a + 1; b <= 4; ++b) g.score(a, b, 3, 0);
            g.save();
        }
    }

    TestDrives drives;
    TournamentFolder tournament;
    platform::ScopedMessages messages;
    bridge::BridgeIo io;
    QString koFolder;
    QString picked;
    int shellStarts = 0;
    bool shellThere = true;
    // Turns null by itself when the window is destroyed, which lets a test ask after a closing key
    // whether the window still exists.
    QPointer<bridge::z_ruv_ko> window;
};

}  // namespace

TEST_F(BridgeWindow, OpensOnPage1WithTheStoredPathOrTheReminder) {
    struct Case {
        const char* stored;
        const char* shown;
        bool reminder;
        const char* message;  // title of the message told, if any
    };
    // In order: an existing folder is shown; an empty setting brings the reminder; a missing
    // folder on a drive leaves the box blank without a word; a missing network path leaves it
    // blank too, but is reported. D:\WEG and the share on PC2 are missing because no test folder
    // is made for them.
    const Case cases[] = {
        {"D:\\KO\\", "D:\\KO\\", false, nullptr},
        {"", "", true, nullptr},
        {"D:\\WEG\\", "", false, nullptr},
        {"\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\", "", false, "LAN - WLAN  Pfad nicht gefunden !"},
    };
    for (const Case& c : cases) {
        // Stored before open(), since the window reads the setting while it opens.
        bridge::storePath(tournament.folder(), s(c.stored));
        messages->clear();
        open();
        EXPECT_EQ(window->objectName(), s("z_ruv_ko"));
        EXPECT_EQ(window->windowTitle(), s("KO <--> RUV Zwischenprogramm"));
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(page()->objectName(), s("Page1"));
        EXPECT_EQ(control<QLineEdit>("in_path")->text(), s(c.shown)) << c.stored;
        EXPECT_EQ(control<QWidget>("Cont_Info3")->isVisible(), c.reminder) << c.stored;
        if (c.message) {
            ASSERT_EQ(messages->count(), 1) << c.stored;
            EXPECT_EQ(messages->last().title, s(c.message));
            EXPECT_TRUE(messages->last().text.startsWith(s(c.stored) + s("    nicht gefunden !")));
        } else {
            EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'|').toStdString();
        }
        EXPECT_EQ(storedPath(), s(c.stored)) << "opening changes no stored path";
        // Each case needs a fresh window, and open() would otherwise lose the pointer to this one.
        delete window.data();
    }
}

TEST_F(BridgeWindow, TheSearchHelpStoresAndCopiesTheChosenPath) {
    ko_tables::koTeiln(drives.display(), s("_ext_ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    open();
    // The dialog returns a path of the test machine; the window has to translate it back into the
    // Windows wording, drop the file name and end with a backslash, as the next checks expect.
    picked = drives.display() + s("/_ext_ko_teiln.dbf");
    click("Cmd_Pfad_input");
    EXPECT_EQ(control<QLineEdit>("in_path")->text(), s("C:\\EXTERNE_V_ERGEBNISANZEIGE\\"));
    EXPECT_EQ(storedPath(), s("C:\\EXTERNE_V_ERGEBNISANZEIGE\\"));
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'|').toStdString();
    // The chosen path is also written into the display folder, so that table is read separately
    // from the tournament's own setting.
    const store::Table copy =
        store::Table::load(store::WorkFolder(drives.display()).find(s("Ext_Pfad__z__KO.dbf")));
    EXPECT_EQ(copy.trimmed(0, "daten"), s("C:\\EXTERNE_V_ERGEBNISANZEIGE\\"));

    // A file that fits no form leaves the stored path and ends the discipline choice.
    window->disz_gewaehlt = s("E_A");
    picked = platform::localPath(s("\\\\PC2\\daten\\x.dbf"));
    click("Cmd_Pfad_input");
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, s("Pfad-Fehler:"));
    EXPECT_TRUE(messages->last().text.startsWith(s("Falsches Verzeichnis gewählt !")));
    EXPECT_EQ(storedPath(), s("C:\\EXTERNE_V_ERGEBNISANZEIGE\\"));
    EXPECT_EQ(window->disz_gewaehlt, QString());
    // Page 1 is in front here, so the label is looked up on the definitions page directly;
    // control() would search the wrong page.
    EXPECT_EQ(namedChild<QLabel>(window->definitionsPage(), "Label_Disz_head")->text(),
              s("_________________"));

    // Another PC's display share without data: stored all the same, in the foreign wording.
    drives.make(s("\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE2"));
    // The share's folder exists but x.dbf does not, which separates "no data" from "wrong folder":
    // the first is told and stored, the second was told and not stored.
    picked = platform::localPath(s("\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE2\\x.dbf"));
    click("Cmd_Pfad_input");
    EXPECT_EQ(messages->last().title, s("Daten-Fehler:"));
    EXPECT_EQ(storedPath(), s("\\\\PC2\\EXTERNE_V_ERGEBNISANZEIGE2\\"));

    // Cancelling changes nothing; clearing stores an empty path without a question.
    picked.clear();
    // Messages pile up over this test, so silence is shown by an unchanged count and not by zero.
    const int told = messages->count();
    click("Cmd_Pfad_input");
    EXPECT_EQ(messages->count(), told);
    click("Cmd_Clear_Path");
    EXPECT_EQ(storedPath(), QString());
    EXPECT_EQ(control<QLineEdit>("in_path")->text(), QString());
    EXPECT_EQ(messages->count(), told);
}

TEST_F(BridgeWindow, CtrlAltRightClickOpensTheCommandShellOrSaysThereIsNone) {
    open();
    for (const bool there : {true, false}) {
        shellThere = there;
        messages->clear();
        // Sent by hand because click() knows just the left button without modifiers.
        QTest::mouseClick(control<QPushButton>("Cmd_Pfad_input"), Qt::RightButton,
                          Qt::ControlModifier | Qt::AltModifier);
        ASSERT_GE(messages->count(), 1);
        EXPECT_EQ(messages->recorded()[0].title, s("Liste der angeschlossenen Rechner:"));
        EXPECT_EQ(messages->recorded()[0].text,
                  s("Das Windows 'CMD.EXE' wird ausgeführt !\r\rzum Auflisten der "
                    "Netzwerk-Rechner   'net view'   eingeben !!"));
        // The announcement comes first in both rounds. When no shell starts, a second message
        // follows it, hence 1 or 2.
        EXPECT_EQ(messages->count(), there ? 1 : 2);
    }
    EXPECT_EQ(shellStarts, 2);
    // On the path's heading as well; a right click without Alt is no gesture.
    QTest::mouseClick(control<QLabel>("Label2"), Qt::RightButton,
                      Qt::ControlModifier | Qt::AltModifier);
    QTest::mouseClick(control<QLabel>("Label2"), Qt::RightButton, Qt::ControlModifier);
    // Two starts from the loop plus one from the heading; with the Ctrl-only click accepted it
    // would be 4.
    EXPECT_EQ(shellStarts, 3);
}

TEST_F(BridgeWindow, Page1sOtherButtons) {
    // The scanner is claimed before the window opens, so the later check covers what opening and
    // activating do to an existing claim.
    platform::flags().claimScanner(platform::ScannerOwner::GroupStage);
    open();
    window->activateWindow();
    QApplication::processEvents();
    // Delivered directly, so the window handles the activation even if the offscreen platform does
    // not activate it. sendEvent() returns after the handling, and the flag can be checked at
    // once.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    EXPECT_FALSE(platform::flags().BCode_RUV()) << "no scanner screen pulls the focus";
    click("Cmd_Info1");
    EXPECT_TRUE(control<QWidget>("Cont_Info1")->isVisible());
    // The search starts inside the panel, so the button pressed is this panel's own and not one of
    // the same name elsewhere on the page.
    QTest::mouseClick(
        namedChild<QPushButton>(control<QWidget>("Cont_Info1"), "Cmd_Info_schliessen"),
        Qt::LeftButton);
    EXPECT_FALSE(control<QWidget>("Cont_Info1")->isVisible());
    click("Cmd_Info2");
    EXPECT_TRUE(control<QWidget>("Cont_Info2")->isVisible());
    // The upload page: without knock-out data or a special system it says so.
    click("Cmd_XML_Erstellen");
    EXPECT_EQ(page()->objectName(), s("Page7"));
    EXPECT_TRUE(messages->last().text.startsWith(u"Daten für normales KO-Turnier fehlen !!"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(page(), window->startPage()) << "Esc leaves the upload page";
    QTest::keyClick(window, Qt::Key_Escape);
    QApplication::processEvents();
    // The window may be hidden or already destroyed after closing; both count as closed.
    EXPECT_FALSE(window && window->isVisible()) << "Esc is ENDE";
}

TEST_F(BridgeWindow, ATypedPathIsStoredOnlyWhenAPageUsesIt) {
    tournamentWithData();
    bridge::clearStoredPath(tournament.folder());
    open();
    typePath(s("D:\\WEG"));
    click("Cmd_uebern_Tln");
    EXPECT_EQ(messages->last().text, s("Pfad zu den KO-Daten falsch. Bitte Pfad Neueingabe !!"));
    EXPECT_EQ(storedPath(), QString()) << "a refused path is not stored";
    typePath(s("D:\\KO"));
    click("Cmd_uebern_Tln");
    EXPECT_EQ(page()->objectName(), s("Page3"));
    // Typed without a final backslash and stored with one, the form in which the other tests store
    // it too.
    EXPECT_EQ(storedPath(), s("D:\\KO\\"));
    EXPECT_EQ(window->path_keypress, QString());
}

// A typed ".." stops at the drive's root, as on Windows: "C:\..\..\aussen\" is C:\aussen,
// never the folder above the drives, whose tables are not read and where no folder is made.
TEST_F(BridgeWindow, ATypedPathStaysOnItsDrive) {
    tournamentWithData();
    bridge::clearStoredPath(tournament.folder());
    // This folder above the drives holds complete, readable tables. If ".." could climb past the
    // root, the first click would succeed and show player 7, Oben; the folder on C: gets player 8,
    // Unten, so the name tells which table was read.
    const QString above = drives.outside(s("aussen"));
    ko_tables::koTeiln(above, s("ko_teiln.dbf"), {{7, "Oben", "Otto"}});
    ko_tables::koDisz(above, s("ko_disz_ruv.dbf"), {{"E_A", "Jungen U15"}});
    const QString typed = s("C:\\..\\..\\aussen\\");
    open();
    typePath(typed);
    click("Cmd_uebern_Tln");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    EXPECT_EQ(messages->last().text, s("Pfad zu den KO-Daten falsch. Bitte Pfad Neueingabe !!"));
    click("Cmd_Gew_KO");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    EXPECT_EQ(storedPath(), QString());
    // Going to the definitions page makes a ruv__n__ko subfolder in the knock-out folder, so its
    // absence shows that the second button did not reach this place either.
    EXPECT_FALSE(QFileInfo::exists(above + s("/ruv__n__ko")));

    // Where Windows takes the path, the data are found.
    ko_tables::koTeiln(drives.make(s("C:\\aussen")), s("ko_teiln.dbf"), {{8, "Unten", "Ute"}});
    typePath(typed);
    click("Cmd_uebern_Tln");
    ASSERT_EQ(page()->objectName(), s("Page3")) << messages->texts().join(u'|').toStdString();
    const QStringList players = rows(control<QTreeWidget>("Lst_ko"));
    ASSERT_EQ(players.size(), 1);
    EXPECT_TRUE(players[0].contains(s("Unten"))) << players[0].toStdString();
    // The setting keeps the wording as typed, ".." included; the path is resolved when it is used.
    EXPECT_EQ(storedPath(), typed);
}

TEST_F(BridgeWindow, TakingTheKnockOutPlayersIntoTheGroupStage) {
    tournamentWithData();
    bridge::storePath(tournament.folder(), s("D:\\KO\\"));
    open();
    // The heading works like the button beside the path: it opens the same page that
    // Cmd_uebern_Tln does further down.
    QTest::mouseClick(control<QLabel>("Label3"), Qt::LeftButton);
    ASSERT_EQ(page()->objectName(), s("Page3"));
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_ko")).size(), 3);
    EXPECT_EQ(control<QLabel>("Label_KO_Anz")->text(), s("3"));
    clickItem("Lst_ko", 1);
    click("Cmd_KO_Hinzu");
    // Row 1 is the second player, Bode. His table row gives just number and names, so the club and
    // the remaining columns are the table helper's defaults.
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_Tln_neu")),
              (QStringList{s("  2-Bode Ben|TTC Nord|BZ1|A|1")}));
    EXPECT_EQ(control<QLabel>("Label_Ko_Ruv")->text(), s("1"));
    click("Cmd_Append_all");
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_ko")).size(), 0);
    click("Cmd_Tln_uebernehmen");
    EXPECT_EQ(messages->last().text,
              s("ERLEDIGT !! \r\rAusgewählte Teilnehmer ins RUV übernommen !"));
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_Tln")).size(), 3);
    // F4 goes to the number search of the knock-out list.
    QTest::keyClick(window, Qt::Key_F4);
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("SuNr0"));
    click("Cmd_Abbr3");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    // The next opening recognises them all.
    click("Cmd_uebern_Tln");
    EXPECT_TRUE(rows(control<QTreeWidget>("Lst_ko")).isEmpty());
    // The panel meant is the one on Page3, the page now in front, and not its namesake on page 1.
    EXPECT_TRUE(control<QWidget>("Cont_Info1")->isVisible());
}

TEST_F(BridgeWindow, FromTheGroupsToTheDrawFileAndItsCopy) {
    tournamentWithData();
    bridge::storePath(tournament.folder(), s("D:\\KO\\"));
    open();
    click("Cmd_Gew_KO");
    ASSERT_EQ(page()->objectName(), s("Page4")) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(window->path_ruv_ko, s("D:\\KO\\ruv__n__ko\\"));
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_Disz")),
              (QStringList{s("E_A|Jungen U15  |  "), s("E_B|Mädchen U13/U15  |  ")}));
    EXPECT_TRUE(control<QLabel>("Lbl_Info_Festplatte")->text().contains(s("..\\ruv__n__ko\\")));
    click("Cmd_input_Gruppen");
    EXPECT_EQ(messages->last().text, s("Keine Disziplin ausgewählt !!"));

    // Step 1: the groups of the boys, strongest first.
    clickItem("Lst_Disz", 0);
    EXPECT_EQ(control<QLabel>("Label_Disz_head")->text(), s("Jungen U15"));
    click("Cmd_input_Gruppen");
    ASSERT_EQ(page()->objectName(), s("Page5"));
    EXPECT_EQ(control<QSpinBox>("Anz_Quali")->value(), 2);
    auto* choices = control<QTreeWidget>("List1");
    ASSERT_EQ(rows(choices).size(), 3);
    // Two groups are marked and added in one step; both take the preset value 2, while the third
    // is entered by hand below.
    choices->topLevelItem(0)->setSelected(true);
    choices->topLevelItem(1)->setSelected(true);
    click("cmdAdd");
    // setText() sends no keys, yet the group is listed as A3: adding the name turns it into
    // capitals as well, not just typing.
    control<QLineEdit>("Inp_gruppe")->setText(s("a3"));
    // A negative value is legal and is not a plain head count: A3 keeps -3 in both lists, and the
    // collection later reports 2 of its four players.
    control<QSpinBox>("Anz_Quali")->setValue(-3);
    click("Command1");
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_Gruppen")),
              (QStringList{s("A1  | 2"), s("A2  | 2"), s("A3  |-3")}));
    EXPECT_EQ(control<QLabel>("Lbl_Anz")->text(), s("  3"));
    click("Cmd_Speichern");
    ASSERT_EQ(page()->objectName(), s("Page4"));
    // Page4's own "List1", read back after saving: group, group size 4, and the value entered on
    // Page5.
    EXPECT_EQ(rows(control<QTreeWidget>("List1")),
              (QStringList{s("A1  |^| 4| 2|"), s("A2  |^| 4| 2|"), s("A3  |^| 4|-3|")}));
    EXPECT_EQ(rows(control<QTreeWidget>("Lst_Disz"))[0], s("E_A|Jungen U15  | 3"));

    // Step 2: collected, seeded and built; step 3 shows it.
    messages->clear();
    click("Cmd_einsammeln");
    ASSERT_GE(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s(" 'A1  '  erledigt !  ( 2 Tln.)\r"
                                       " 'A2  '  erledigt !  ( 2 Tln.)\r"
                                       " 'A3  '  erledigt !  ( 2 Tln.)\r"
                                       "-?- = fehlende Ergebnisse !!"));
    click("Cmd_Ko_anzeigen");
    ASSERT_EQ(page()->objectName(), s("Page6"));
    auto* grid = control<QTableWidget>("Grid1");
    EXPECT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(grid->item(0, 1)->text().trimmed(), s("Spieler 1"));
    EXPECT_EQ(control<QLabel>("Label_head")->text(), s("Jungen U15"));
    click("Cmd_Abbr");
    ASSERT_EQ(page()->objectName(), s("Page4"));
    // Leaving the draw closed its table, so without collecting again the button must not turn the
    // page.
    click("Cmd_Ko_anzeigen");
    EXPECT_EQ(page()->objectName(), s("Page4")) << "the draw table was closed by Zurück";

    // A draw shown is the chosen discipline's: choosing another closes it.
    click("Cmd_einsammeln");
    clickItem("Lst_Disz", 1);
    click("Cmd_Ko_anzeigen");
    EXPECT_EQ(page()->objectName(), s("Page4"));

    // Step 4 for the boys: their copy in the knock-out folder's subfolder.
    clickItem("Lst_Disz", 0);
    messages->clear();
    // The file name is built from code and title in capitals with the space replaced: "E_A" and
    // "Jungen U15" give E_A__JUNGEN_U15.DBF. It works without collecting again, although the draw
    // was closed by the change of discipline.
    click("Cmd_Uebernehmen");
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, s("Feld für Übernahme ins KO gespeichert in:\r\r"
                                       "D:\\KO\\ruv__n__ko\\E_A__JUNGEN_U15.DBF"));
    EXPECT_TRUE(store::WorkFolder(koFolder + s("/ruv__n__ko")).exists(s("E_A__JUNGEN_U15.DBF")));
    control<QRadioButton>("Option2")->click();
    EXPECT_EQ(control<QLabel>("Lbl_Info_Festplatte")->text(), QString());
    click("Cmd_Abbr3");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    // Looked up by table name in the window's session; a null result means the table is no longer
    // open there.
    EXPECT_TRUE(window->session().find(s("ruv_def")) == nullptr) << "page 4 closed its tables";
}

// Page 5's box names a file: what is typed into it, letters turned into capitals as typed,
// passes the file-name rules before it reaches the list. "ß" has no capital of its own and is
// refused, not turned into "SS".
TEST_F(BridgeWindow, TypedGroupNamesFollowTheFileNameRules) {
    tournamentWithData();
    bridge::storePath(tournament.folder(), s("D:\\KO\\"));
    open();
    click("Cmd_Gew_KO");
    clickItem("Lst_Disz", 0);
    click("Cmd_input_Gruppen");
    ASSERT_EQ(page()->objectName(), s("Page5"));
    // The common end of each refusal. The cases hold just its beginning with the characters
    // complained of: "aß" gives "Zeichen: 'ß" followed by this text.
    const QString refusal =
        s("'  als Gruppenname nicht erlaubt !!\r(Gruppename wird als FILE "
          "gespeichert.)");
    struct Case {
        const char* typed;
        const char* inBox;    // what the box shows once typed
        const char* listed;   // the new last row of the list; nullptr: the list stays
        const char* message;  // the message shown, if any
        const char* after;    // what the box shows after the click, when it differs
    };
    // The listed name is padded to four places, so "J15" becomes "J15 | 3". The space is replaced
    // in "A B1" with a message but stays in "A B" without one, and a blank entry is ignored
    // silently.
    const Case cases[] = {
        {"a b1", "A B1", "A_B1| 3",
         "Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!", "A_B1"},
        {"a b", "A B", "A B | 3", nullptr, nullptr},
        {"j15", "J15", "J15 | 3", nullptr, nullptr},
        {"G-1", "G-1", nullptr, "Zeichen: '-", nullptr},
        {"aß", "Aß", nullptr, "Zeichen: 'ß", nullptr},
        {"ß", "ß", nullptr, "Zeichen: 'ß", nullptr},
        {"____", "____", nullptr, "Zeichen: '____", nullptr},
        {"   ", "   ", nullptr, nullptr, nullptr},
    };
    auto* box = control<QLineEdit>("Inp_gruppe");
    control<QSpinBox>("Anz_Quali")->setValue(3);
    for (const Case& c : cases) {
        // Accepted names stay in the list for the following cases, so each case is compared with
        // the list just before it.
        const QStringList before = rows(control<QTreeWidget>("Lst_Gruppen"));
        messages->clear();
        box->clear();
        QTest::keyClicks(box, s(c.typed));
        EXPECT_EQ(box->text(), s(c.inBox)) << c.typed;
        click("Command1");
        const QStringList listed = rows(control<QTreeWidget>("Lst_Gruppen"));
        if (c.listed) {
            ASSERT_EQ(listed.size(), before.size() + 1) << c.typed;
            EXPECT_EQ(listed.last(), s(c.listed)) << c.typed;
        } else {
            EXPECT_EQ(listed, before) << c.typed;
        }
        if (c.message) {
            ASSERT_EQ(messages->count(), 1) << c.typed;
            const QString text = s(c.message);
            EXPECT_EQ(messages->last().text, text.startsWith(s("Zeichen")) ? text + refusal : text)
                << c.typed;
        } else {
            EXPECT_EQ(messages->count(), 0) << c.typed;
        }
        // The box is not emptied: a refused name stays for correction, and an accepted one stays
        // as it was listed, "A_B1" instead of "A B1".
        EXPECT_EQ(box->text(), s(c.after ? c.after : c.inBox)) << c.typed;
    }
}

TEST_F(BridgeWindow, AHeldOrDamagedFileOfTheOtherProgramChangesNothing) {
    tournamentWithData();
    bridge::storePath(tournament.folder(), s("D:\\KO\\"));
    // Two failures are set up, one for each button: the participants' table counts as held by
    // another program, while the disciplines' table is overwritten with unreadable content.
    io.heldByOther = [](const QString& path) { return path.endsWith(s("ko_teiln.dbf")); };
    writeFile(koFolder + s("/ko_disz_ruv.dbf"), "kaputt");
    // Both files are read before the window opens, so a change made by the opening itself would be
    // noticed too.
    const QByteArray participants = readFile(tournament.file(s("tt_alle.dbf")));
    const QByteArray definitions = readFile(tournament.file(s("ruv_def.dbf")));
    open();
    click("Cmd_uebern_Tln");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    EXPECT_TRUE(messages->last().text.contains(s("Vermutlich ist das KO-Programm in Betrieb.")));
    click("Cmd_Gew_KO");
    EXPECT_EQ(page()->objectName(), s("Page1"));
    EXPECT_EQ(messages->last().title, s("FEHLER:"));
    EXPECT_EQ(readFile(tournament.file(s("tt_alle.dbf"))), participants);
    EXPECT_EQ(readFile(tournament.file(s("ruv_def.dbf"))), definitions);
}

// A typed path with a letter the settings table cannot hold is refused with its reason by each
// step that would store it: the folder exists, but the window stays on page 1, and neither the
// settings nor any other table changes.
TEST_F(BridgeWindow, ATypedPathTheTableCannotHoldIsRefusedAndNotStored) {
    tournamentWithData();
    bridge::clearStoredPath(tournament.folder());
    const QString folder = drives.make(s("D:\\Plzeň"));
    // Folder and tables are complete, which leaves the letter in the path as the reason for a
    // refusal.
    ko_tables::koTeiln(folder, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    ko_tables::koDisz(folder, s("ko_disz_ruv.dbf"), {{"E_A", "Jungen U15"}});
    open();
    for (const char* button : {"Cmd_uebern_Tln", "Cmd_Gew_KO"}) {
        auto* box = control<QLineEdit>("in_path");
        box->clear();
        box->setFocus();
        // QTest::keyClicks() passes characters on as Latin-1, which has "ß" but no "ň", so this
        // path is typed with the helper.
        keys(box, s("D:\\Plzeň"));
        // Taken after the typing and just before the click, over the whole temporary folder: a
        // new, changed or missing file is then the button's doing.
        const auto before = folderSnapshot(tournament.tmp.path());
        messages->clear();
        click(button);
        EXPECT_EQ(messages->texts(), QStringList{unstorableRefusal("ň")}) << button;
        EXPECT_EQ(page()->objectName(), s("Page1")) << button;
        EXPECT_EQ(storedPath(), QString()) << button;
        EXPECT_EQ(folderSnapshot(tournament.tmp.path()), before) << button;
    }
}
