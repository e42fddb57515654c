#include "federation/new_tournament_import.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/program_actions.h"
#include "federation/download_chooser.h"
#include "federation/download_import.h"
#include "federation/download_import_command.h"
#include "platform/drop_list.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/new_tournament_screen.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

namespace {

// Gives each test its own temporary folder with the tables the screen and the import work on, and
// records messages in place of showing them.
class NewTournamentImport : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::wireProgramActions();  // the reset screen's buttons, as the program starts
        shell::writeAgeClassTable(tmp.folder());
        store::Table alle =
            store::Table::create(tmp.folder().tablePath("tt_alle"), tables::ttAlle());
        // One participant from an earlier tournament, already in group H1. The tests expect
        // exactly three rows after an import, so this row has to be gone by then.
        const int r = alle.appendBlank();
        alle.setText(r, "name", QStringLiteral("Alt Otto"));
        alle.setText(r, "gruppe", QStringLiteral("H1"));
        alle.save();
        store::Table::create(tmp.folder().tablePath("tt_ausw"), tables::ttAusw()).save();
    }
    store::Table table(const char* name) {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
    TempFolder tmp;
    platform::ScopedMessages msgs;
};

}  // namespace

TEST_F(NewTournamentImport, TakesTheSinglesPlayersWithoutGroup) {
    // A rating for the only singles player without one; the pair member Weber has none.
    store::Table ratings =
        store::Table::create(tmp.folder().tablePath("ttr_tabelle"),
                             {store::field("InternalNr", store::FieldType::Character, 13),
                              store::field("Verein", store::FieldType::Character, 30),
                              store::field("TTR", store::FieldType::Character, 4),
                              store::field("Bezirk", store::FieldType::Character, 15)});
    // The key is the internal number NU1000002. The rating 1600 and the district expected in the
    // first row below come from this record, not from the download.
    const int r0 = ratings.appendBlank();
    ratings.setText(r0, "InternalNr", QStringLiteral("NU1000002"));
    ratings.setText(r0, "Verein", QStringLiteral("SV _ód_"));
    ratings.setText(r0, "TTR", QStringLiteral("1600"));
    ratings.setText(r0, "Bezirk", QStringLiteral("Nordbezirk"));
    ratings.save();
    // Blanks Weber's rating, so that a pair member without a value is present while the singles
    // players are counted.
    const QByteArray withoutWeber =
        readFile(tmp.addFixture(QStringLiteral("federation/download_basic.xml")))
            .replace("ttr=\"1400\"", "ttr=\"\"");
    const QString path = tmp.file(QStringLiteral("download.xml"));
    writeFile(path, withoutWeber);
    EXPECT_EQ(federation::importParticipantDownload(tmp.folder(), path, federation::kNewTournament),
              QStringLiteral("   1"));
    // The second count is 0 although Weber has no rating: it covers the singles players taken
    // over, and the rating table supplies the one value they lacked.
    EXPECT_EQ(federation::takeSinglesIntoParticipants(tmp.folder()), 0);
    const store::Table alle = table("tt_alle");
    ASSERT_EQ(alle.recordCount(), 3);  // the pair members stay out
    // Expected rows by position, so their order is checked too: PLAYER102 stands before PLAYER101.
    // Several values are cut to the field width: "Nordbezirk" becomes "Nordb" at 5 characters,
    // "TSV Grünhain & Co" becomes "TSV Grünhain &" at 14, and the third name ends after 20.
    struct Row {
        const char* name;
        const char* club;
        const char* district;
        const char* ak;
        const char* ageGroup;
        const char* player;
        const char* ttr;
    } rows[] = {{"O\"Brien René", "SV _ód_", "Nordb", "Herren B", "Herren B", "PLAYER102", "1600"},
                {"Müller Jörg", "TSV Grünhain &", "", "Herren B", "Herren B", "PLAYER101", "1512"},
                {"Schmidt-Abendroth Ma", "TTC Weißbach", "", "Jung. 18a", "Jungen 18 A",
                 "PLAYER201", "1230"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(alle.trimmed(r, "bezirk"), QString::fromUtf8(rows[r].district)) << r;
        EXPECT_EQ(alle.text(r, "name").trimmed(), QString::fromUtf8(rows[r].name)) << r;
        // Read without trimming, so the blanks that fill the field to 14 characters are part of
        // the comparison.
        EXPECT_EQ(alle.text(r, "verein"), QString::fromUtf8(rows[r].club).leftJustified(14)) << r;
        EXPECT_EQ(alle.trimmed(r, "ak"), QString::fromUtf8(rows[r].ak)) << r;
        EXPECT_EQ(alle.trimmed(r, "age_group"), QString::fromUtf8(rows[r].ageGroup)) << r;
        EXPECT_EQ(alle.trimmed(r, "player"), QString::fromUtf8(rows[r].player)) << r;
        EXPECT_EQ(alle.trimmed(r, "ttr"), QString::fromUtf8(rows[r].ttr)) << r;
        // Group and running number start empty, since an import hands over players who have not
        // been drawn into groups yet.
        EXPECT_TRUE(alle.trimmed(r, "gruppe").isEmpty()) << r;
        EXPECT_TRUE(alle.trimmed(r, "lfdnr").isEmpty()) << r;
    }
    EXPECT_EQ(alle.trimmed(1, "internalnr"), QStringLiteral("NU1000001"));
    EXPECT_EQ(alle.trimmed(2, "geb_jahr"), QStringLiteral("2011"));
    EXPECT_EQ(federation::downloadTournamentName(tmp.folder()),
              QStringLiteral("Bezirksrangliste Mühlbach \"Herbst\""));
}

TEST_F(NewTournamentImport, ClosingMessageForBothCases) {
    // Above zero the text names the count, here 3; at zero that sentence is dropped and the hint
    // about the tournament name is worded differently.
    EXPECT_EQ(federation::importDoneText(3),
              QStringLiteral("Die Teilnehmer stehen fürs Turnier zur Verfügung !\n\n"
                             "Der Turniername (siehe oben), wurde aus Click-tt übernommen,\n"
                             "und kann jederzeit geändert werden!\n\n"
                             "für   3  Teilnehmer sind keine TTR-Werte vorhanden !"));
    EXPECT_EQ(federation::importDoneText(0),
              QStringLiteral("Die Teilnehmer stehen fürs Turnier zur Verfügung !\n\n"
                             "Bitte, aus Click-tt  übernommener Turniername (oben) ev. ändern !"));
}

TEST_F(NewTournamentImport, ButtonImportsResetsAndFillsTheParticipants) {
    const QString path = tmp.addFixture(QStringLiteral("federation/download_basic.xml"));
    // Answers the file choice at once with the fixture, so the click below runs through without a
    // dialog.
    federation::ScopedFileChooser chooser([&](const federation::FileChoice&) { return path; });
    auto* screen = new shell::ClearDaten(tmp.folder(), tmp.file(QStringLiteral("display")));
    screen->show();
    msgs->clear();
    // A click runs the connected action before it returns, so the results can be checked directly
    // afterwards.
    screen->findChild<QPushButton*>(QStringLiteral("Cmd_Click_tt"))->click();
    EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("Turniername"))->text(),
              QStringLiteral("Bezirksrangliste Mühlbach \"Herbst\""));
    EXPECT_EQ(table("tt_alle").recordCount(), 3);
    ASSERT_GT(msgs->count(), 0);
    EXPECT_EQ(msgs->last().title, QStringLiteral("XML-Datei-IMPORT aus Click-tt abgeschlossen !"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Question);
    // No rating table exists in this test, so the one singles player without a rating stays
    // without and the message counts 1.
    EXPECT_EQ(msgs->last().text, federation::importDoneText(1));

    // The same download again: No to the same-tournament question keeps everything.
    store::Table alle = table("tt_alle");
    // Makes a repeated import visible: it would leave the group empty again, and the byte
    // comparison below would fail.
    alle.setText(0, "gruppe", QStringLiteral("H1"));
    alle.save();
    const QByteArray before = readFile(tmp.folder().tablePath("tt_alle"));
    msgs->clear();
    // The answer has to be queued before the click, because the question is asked while the click
    // is still running.
    msgs->script(platform::Answer::No);
    screen->findChild<QPushButton*>(QStringLiteral("Cmd_Click_tt"))->click();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG: ACHTUNG:"));
    EXPECT_EQ(readFile(tmp.folder().tablePath("tt_alle")), before);
    screen->close();
}

TEST_F(NewTournamentImport, ConvertButtonMakesTheRatingTable) {
    const QString csv = tmp.file(QStringLiteral("liste.csv"));
    writeFile(
        csv, "Nachname;Vorname;Verein;TTR;Geburtsjahr;InterneNr\nNagel;Ida;SV Nord;1400;2000;N7\n");
    // Still empty for the first click, which acts as a cancelled choice. The lambda holds it by
    // reference, so assigning the path later changes what the next click gets.
    QString answer;
    federation::ScopedFileChooser chooser([&](const federation::FileChoice& choice) {
        EXPECT_EQ(choice.filter, QStringLiteral("*.csv"));
        return answer;
    });
    auto* screen = new shell::ClearDaten(tmp.folder(), tmp.file(QStringLiteral("display")));
    screen->show();
    msgs->clear();
    QPushButton* convert = screen->findChild<QPushButton*>(QStringLiteral("cmd_Convert_csv"));
    convert->click();  // cancelled
    EXPECT_FALSE(tmp.folder().tableExists("ttr_tabelle"));
    EXPECT_EQ(msgs->count(), 0);
    auto* groups = screen->findChild<platform::DropList*>(QStringLiteral("List1"));
    // A planted entry, without which the empty list expected after the conversion would prove
    // nothing.
    groups->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("A1     4")}));
    answer = csv;
    convert->click();
    ASSERT_TRUE(tmp.folder().tableExists("ttr_tabelle"));
    EXPECT_EQ(groups->topLevelItemCount(), 0)
        << "the group lists stay empty until the screen opens again";
    // N7 is the sixth value of the CSV line, found under the heading InterneNr and stored in the
    // field InternalNr.
    EXPECT_EQ(table("ttr_tabelle").trimmed(0, "InternalNr"), QStringLiteral("N7"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("INFO:"));
    screen->close();
}
