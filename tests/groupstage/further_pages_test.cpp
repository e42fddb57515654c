/*
 * Tests the group screen's pages for spreadsheet export and for the upload file by pressing their
 * buttons on a tournament folder built for each test. The groups differ in two things the pages
 * look at: complete or not, and evaluated or not. The export page offers the evaluated groups, the
 * upload page the others with seats as well, and groups are picked by adding rows to a second
 * list. Outcomes are read from recorded messages, opened workbooks and report previews. The pages
 * work from the files on disk, so a test must save a change before the next press.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/program_actions.h"
#include "groupstage/group_choice.h"
#include "groupstage/standings.h"
#include "groupstage/start_auswertung.h"
#include "groupstage/upload_page.h"
#include "platform/drop_list.h"
#include "platform/group_mover.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "ruv_hpt_fixture.h"
#include "support/xlsx_read_back.h"

namespace {

// J15 evaluated with a game open, J16 evaluated and complete, J18 complete but never
// evaluated, and a collective umpire-sheet group without seats.
class FurtherPages : public GroupStageScreen {
  protected:
    void SetUp() override {
        // The groups are listed with their codes descending, so a page that keeps the stored order
        // (J16, J15) can be told from one that sorts by code (J15, J16).
        for (const char* code : {"J18", "J16", "J15"}) {
            listGroup(QString::fromLatin1(code), 3);
            FixtureGroup g(tournament.tmp, QString::fromLatin1(code));
            g.game(1, 2, QStringLiteral("5,5,5"));
            g.game(3, 4, QStringLiteral("5,5,-5,5"));
            // The game without a result is what leaves J15 incomplete and without the "^" mark.
            if (QLatin1String(code) == QLatin1String("J15")) g.open(1, 3);
            g.save();
        }
        listGroup(QStringLiteral("___1"), 3, true);
        // Zero seats are what keep ___1 off the upload page, which lists the groups with seats.
        setSeats(QStringLiteral("___1"), 0);
        FixtureGroup(tournament.tmp, QStringLiteral("___1")).save();
        // The evaluation writes the standings files of these two groups. J18 gets none, though its
        // games are all played.
        for (const char* code : {"J15", "J16"})
            groupstage::start_auswertung(tournament.folder(), QString::fromLatin1(code), 4, 3);
        open();
        child<QPushButton>("Cmd_Sonstiges")->click();
        msgs->clear();
    }

    // Edits the file through a table object of its own, so SetUp calls it before the screen opens.
    // Each row with this code is changed.
    void setSeats(const QString& code, int seats) {
        store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.trimmed(r, "gruppe") == code) t.setInteger(r, "gr_sys", seats);
        }
        t.save();
    }
    // Joins the columns of each list row with "|". The third column holds "^" for a complete
    // group, so the row of J15 ends in a bare "|".
    QStringList rows(const char* page, const char* list) {
        QStringList out;
        const auto* l = onPage<QTreeWidget>(page, list);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QStringList cols;
            for (int c = 0; c < l->columnCount(); ++c) cols << l->topLevelItem(i)->text(c);
            out << cols.join(u'|');
        }
        return out;
    }
    void press(const char* page, const char* name) { onPage<QPushButton>(page, name)->click(); }
    platform::GroupMover* mover(const char* page) {
        return onPage<platform::GroupMover>(page, "Container3");
    }
    // The order of the numbers is the order of the choice: {1, 0} takes the second row first.
    void choose(const char* page, std::initializer_list<int> rowsInOrder) {
        for (int r : rowsInOrder) {
            mover(page)->availableList()->selectRow(r);
            press(page, "cmdAdd");
        }
    }
    // Loads the table afresh to see what the page has saved. A code without a row gives false, the
    // same as a flag that is not set.
    bool addFlag(const QString& code) {
        const store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.trimmed(r, "gruppe") == code) return t.isTrue(r, "add");
        }
        return false;
    }

    platform::ScopedDocumentOpener opener;
    platform::ScopedReportOutput reports;
};

TEST_F(FurtherPages, ExcelPageListsTheEvaluatedGroupsInStoredOrder) {
    press("Page3", "Command1");
    EXPECT_TRUE(child<QWidget>("Page8")->isVisible());
    EXPECT_FALSE(child<QWidget>("CmdHptGroup")->isVisible());
    // J18 is absent because it was never evaluated, even though its games are complete.
    EXPECT_EQ(rows("Page8", "List1"), (QStringList{"J16| 4|^", "J15| 4|"}));
    EXPECT_TRUE(addFlag(QStringLiteral("J16")));
    EXPECT_FALSE(addFlag(QStringLiteral("J18")));
    EXPECT_EQ(msgs->count(), 0);

    // The choice stays while the page is left; a lost standings file drops out of the list.
    choose("Page8", {1});
    press("Page8", "Cmd_Beenden");
    EXPECT_TRUE(child<QWidget>("Page3")->isVisible());
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());
    // The page goes by the standings file: once that is gone, the next visit leaves J16 out and
    // takes back its add flag.
    QFile::remove(tournament.folder().find(QStringLiteral("ENDE_J16.dbf")));
    press("Page3", "Command1");
    EXPECT_EQ(rows("Page8", "List1"), QStringList{"J15| 4|"});
    EXPECT_FALSE(addFlag(QStringLiteral("J16")));
    // J15 is now in both lists: it is offered again and is still chosen from the visit before.
    EXPECT_EQ(rows("Page8", "List2"), QStringList{"J15| 4|"});

    QFile::remove(tournament.folder().find(QStringLiteral("ENDE_J15.dbf")));
    press("Page8", "Cmd_Beenden");
    press("Page3", "Command1");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Noch keine ausgewerteten Gruppen vorhanden !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_TRUE(child<QWidget>("Page3")->isVisible());
}

TEST_F(FurtherPages, ExcelExportsWriteTheChosenGroupsInTheirOrderAfterANewEvaluation) {
    press("Page3", "Command1");
    press("Page8", "Cmd_Platz");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("keine Gruppe ausgewählt !"));
    EXPECT_TRUE(opener->opened().isEmpty());

    choose("Page8", {1, 0});  // J15 first
    // A result entered after the evaluation is in the sheet: the export evaluates again.
    {
        // Row 2 is the open game of players 1 and 3. A 3:0 written straight to the file is the
        // second win of player 1, so only a fresh evaluation can show 2 points.
        store::Table t = onDisk(QStringLiteral("J15"));
        groupstage::writeMatchScore(t, 2, {3, 0});
        t.save();
    }
    msgs->clear();
    press("Page8", "Cmd_Platz");
    ASSERT_EQ(opener->opened().size(), 1);
    const XlsxReadBack sheet = readXlsx(opener->opened().front());
    EXPECT_EQ(sheet.text(QStringLiteral("B3")), QStringLiteral("Gruppe:  J15"));
    const store::Table standings = store::Table::load(
        tournament.folder().tablePath(groupstage::standingsTableName(QStringLiteral("J15"))));
    EXPECT_EQ(standings.intOr0(0, "punkt_a"), 2) << "player 1 won both games now";
    // 0 stands for not found, so the check after the loop fails both for a missing heading and for
    // one that is not below B3.
    int j16 = 0;
    for (int r = 4; r < 20 && j16 == 0; ++r) {
        if (sheet.text(QStringLiteral("B%1").arg(r)) == QLatin1String("Gruppe:  J16")) j16 = r;
    }
    EXPECT_GT(j16, 3) << "J16 follows below J15";

    for (const char* b : {"Cmd_Liste", "Cmd_Einzelsaetze", "Cmd_Tabelle"}) press("Page8", b);
    EXPECT_EQ(opener->opened().size(), 4);
    // Pressed again, an export makes a workbook of its own.
    press("Page8", "Cmd_Platz");
    ASSERT_EQ(opener->opened().size(), 5);
    EXPECT_NE(opener->opened()[4], opener->opened()[0]);
    EXPECT_TRUE(QFile::exists(opener->opened()[0]));
}

TEST_F(FurtherPages, UploadPageRemindsListsEveryGroupWithSeatsAndCountsTheIncomplete) {
    child<QPushButton>("Cmd_Click_tt")->click();
    EXPECT_TRUE(child<QWidget>("Page9")->isVisible());
    EXPECT_FALSE(child<QWidget>("CmdHptGroup")->isVisible());
    // The reminder comes first and the count of incomplete groups second; the indexes used below
    // depend on that order.
    ASSERT_EQ(msgs->count(), 2);
    EXPECT_EQ(msgs->recorded()[0].title, QStringLiteral("INFO:"));
    EXPECT_EQ(msgs->recorded()[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(msgs->recorded()[0].text.split(u'\n'),
              (QStringList{"Wurde die Aktualisierung der Click-tt Daten schon erledigt ? ", "",
                           "(Unter:  Neues Turnier -> Click-tt Turnier -> Aktualisieren.)", "",
                           "Bei Änderungen im Click-tt wird eine neue PLAYER-Nr vergeben.",
                           "Diese muß mit dem UPLOAD übereinstimmen. Ein neuer "
                           "'XML-Teilnehmer-DOWNLOAD' bewirkt eine neue TurnierNr. auch die muß "
                           "übereinstimmen !"}));
    // Code order, evaluated or not; the collective group never.
    EXPECT_EQ(rows("Page9", "List1"), (QStringList{"J15| 4|", "J16| 4|^", "J18| 4|^"}));
    EXPECT_EQ(msgs->recorded()[1].title, QStringLiteral("ACHTUNG:  Fehlemde Ergebnisse."));
    // Only J15 lacks the mark. The number is right-aligned to four characters and one group takes
    // the singular, while twelve give "  12  Gruppen".
    EXPECT_EQ(msgs->recorded()[1].text,
              QStringLiteral("   1  Gruppe ohne dieses Endezeichen \"^\"\n\n"
                             "Ursache: endweder nicht alle Ergebnisse eingegeben,\n"
                             "          oder es wurde vergessen einen fehlenden Spieler zu "
                             "sperren."));
    press("Page9", "Cmd_Beenden");
    EXPECT_TRUE(child<QWidget>("Page3")->isVisible());
    EXPECT_TRUE(child<QWidget>("CmdHptGroup")->isVisible());
}

// The writer button refuses an empty choice before it asks for the file; a cancelled file
// question ends the click quietly.
TEST_F(FurtherPages, UploadWriterButtonChecksTheChoiceThenAsksForTheFile) {
    shell::wireProgramActions();
    child<QPushButton>("Cmd_Click_tt")->click();
    QStringList proposed;
    // An empty answer stands for a cancelled file question. The lambda holds the variable by
    // reference, so filling it later changes what the next press gets.
    QString answer;
    child<groupstage::UploadPage>("Page9")->setSaveChooser([&](const QString& name) {
        proposed << name;
        return answer;
    });
    msgs->clear();
    press("Page9", "Cmd_XML_erstellen");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Keine Gruppen ausgewählt !\n\n(Da Click-tt keine "
                                                "getrennte Einspielung erlaubt, immer alle "
                                                "Gruppen wählen !)"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Information);
    EXPECT_TRUE(proposed.isEmpty());

    choose("Page9", {0, 0, 0});
    msgs->clear();
    press("Page9", "Cmd_XML_erstellen");
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_TRUE(proposed.front().endsWith(u"/Turnier_Ergebnisse.xml"));
    EXPECT_EQ(msgs->count(), 0);

    // With a file name given, the run gets as far as the missing player table. It stops there with
    // a message and must not leave a file behind.
    answer = tournament.tmp.file(QStringLiteral("up.xml"));
    press("Page9", "Cmd_XML_erstellen");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().text.startsWith(u"Datei: 'Spieler_ttr.dbf' fehlt."));
    EXPECT_FALSE(QFile::exists(answer));
}

// The four list buttons read the last run's comparison table: none yet, nothing; an emptied one
// asks for a new file; a left-out game goes to the wide preview.
TEST_F(FurtherPages, UploadListButtonsReadTheLastRun) {
    child<QPushButton>("Cmd_Click_tt")->click();
    msgs->clear();
    const char* buttons[] = {"Cmd_Liste", "Cmd_Fehler1_Tabelle", "Cmd_Fehler2_Tabelle", "Command1"};
    for (const char* b : buttons) press("Page9", b);
    EXPECT_EQ(msgs->count(), 0);
    // The comparison table has the columns of a game table and two more, so a fixture group with
    // this wider layout can write it.
    store::Layout layout = tables::gameTable();
    layout.push_back({QStringLiteral("Ak_Tour"), store::FieldType::Numeric, 1});
    layout.push_back({QStringLiteral("GrSort"), store::FieldType::Character, 4});
    FixtureGroup compare(tournament.tmp, QStringLiteral("Ak_Vergleich"), layout);
    // Saved without a row: the file now exists, and that alone turns the silence of the buttons
    // into the request for a new XML file.
    compare.save();
    for (const char* b : buttons) press("Page9", b);
    EXPECT_EQ(msgs->texts(),
              (QStringList{"XML-Datei neu erstellen !", "XML-Datei neu erstellen !",
                           "Bitte XML-Datei neu erstellen !", "Bitte XML-Datei neu erstellen !"}));
    compare.game(1, 2, QStringLiteral("5,5,5"));
    // Saving is enough, without opening the page again, because the button reads the file when it
    // is pressed.
    compare.save();
    msgs->clear();
    press("Page9", "Cmd_Fehler1_Tabelle");
    EXPECT_EQ(msgs->count(), 0);
    ASSERT_EQ(reports->count(), 1);
    EXPECT_EQ(reports->last().size, platform::PreviewSize::Wide);
}

TEST(GroupChoice, MissingResultsWarningCountsGroups) {
    // With no incomplete group there is nothing to warn about, and an empty text says so.
    EXPECT_TRUE(groupstage::missingResultsWarning(0).isEmpty());
    EXPECT_TRUE(groupstage::missingResultsWarning(12).startsWith(
        QStringLiteral("  12  Gruppen ohne dieses Endezeichen \"^\"\n\n")));
}

// The rows of the last upload run whose age class is not a competition of the tournament.
TEST_F(FurtherPages, AgeClassMismatchListShowsTheReadyPlayedGamesOutsideTheTournament) {
    child<QPushButton>("Cmd_Click_tt")->click();
    msgs->clear();
    press("Page9", "Cmd_Fehler_Ak2");
    EXPECT_EQ(msgs->count(), 0) << "no upload run yet";
    EXPECT_EQ(reports->count(), 0);

    store::Layout layout = tables::gameTable();
    layout.push_back({QStringLiteral("gruppe"), store::FieldType::Character, 4});
    layout.push_back({QStringLiteral("Ak_Tour"), store::FieldType::Numeric, 1});
    FixtureGroup compare(tournament.tmp, QStringLiteral("Ak_Vergleich"), layout);
    compare.save();
    press("Page9", "Cmd_Fehler_Ak2");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Bitte XML-Datei neu erstellen !"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Stop);

    // ok, played, locked, Ak_Tour, group, game number
    const struct {
        int ok;
        bool played;
        bool locked;
        int akTour;
        const char* group;
        int game;
    } games[] = {{3, true, false, 3, "J15", 1},  {2, true, false, 0, "J15", 2},
                 {3, false, false, 0, "J15", 3}, {3, true, true, 0, "J15", 4},
                 {3, true, false, 0, "J16", 5},  {3, true, false, 0, "J15", 12}};
    store::Table& t = compare.table();
    // Each of the first four rows misses one condition: game 1 has an Ak_Tour of 3, game 2 has ok
    // 2, game 3 is not played and game 4 is locked. Games 5 and 12 meet them all and have to be
    // listed.
    for (const auto& g : games) {
        // Both calls return the index of the new row. The table starts empty, so row r belongs to
        // games[r], which the loop that restores Ak_Tour further down relies on.
        const int r = g.played ? compare.game(1, 2, QStringLiteral("5,5,5")) : compare.open(1, 2);
        t.setInteger(r, "ok", g.ok);
        t.setLogical(r, "sperr", g.locked);
        t.setInteger(r, "Ak_Tour", g.akTour);
        t.setText(r, "gruppe", QString::fromLatin1(g.group));
        t.setInteger(r, "spiel", g.game);
    }
    // With no Ak_Tour left at 0 the page reports that all age classes agree instead of showing an
    // empty list.
    for (int r = 0; r < t.recordCount(); ++r)
        t.setInteger(r, "Ak_Tour", 3);  // every one taken over
    t.save();
    msgs->clear();
    press("Page9", "Cmd_Fehler_Ak2");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("Alle Altersklassen stimmen mit diesem Click-TT Turnier überein !"));
    EXPECT_EQ(reports->count(), 0);

    for (int r = 0; r < t.recordCount(); ++r) t.setInteger(r, "Ak_Tour", games[r].akTour);
    t.save();
    msgs->clear();
    press("Page9", "Cmd_Fehler_Ak2");
    EXPECT_EQ(msgs->count(), 0);
    ASSERT_EQ(reports->count(), 1);
    EXPECT_EQ(reports->last().size, platform::PreviewSize::Wide);
    // Collects the game numbers in the order they stand on the first page, so one comparison
    // covers selection and sorting. Sorted by number alone, 5 would come before 12.
    QStringList numbers;
    for (const auto& item : reports->last().document.pages.front().items) {
        if (item.name == QLatin1String("spiel")) numbers << item.text.trimmed();
    }
    // By group, then game number: J15 12 before J16 5.
    EXPECT_EQ(numbers, (QStringList{"12", "5"}));
}

}  // namespace
