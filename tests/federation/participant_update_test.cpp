/*
 * Tests the update of an existing participant list from a freshly downloaded file. Singles entries
 * are paired with participants by internal number, age group and class; what is left on both sides
 * goes to hand matching, and unpaired entries may then be appended. Most tests write the tables
 * directly and start after the import, while the last two also go through the file choice or the
 * screen's button. The group tables are brought into line with the new player ids as well, and a
 * table that cannot be opened has to stop the run before anything is written.
 */
#include "federation/participant_update.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "app/program_actions.h"
#include "federation/download_chooser.h"
#include "federation/new_tournament_import.h"
#include "platform/drop_list.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/new_tournament_screen.h"
#include "support/temp_folder.h"
#include "update_tables.h"

using update_tables::Row;

namespace {

// A row of spieler_ttr, the table of downloaded entries. The type decides whether it can become a
// participant: "single" can, "double" cannot.
Row entry(const char* nr, const char* ageGroup, const char* ak, const char* type,
          const char* player, const char* name, const char* club = "TTC Neu",
          const char* utf8 = "") {
    return {{"internalnr", nr},
            {"age_group", QString::fromUtf8(ageGroup)},
            {"ak", QString::fromUtf8(ak)},
            {"type", type},
            {"player", player},
            {"ttr", "1500"},
            {"name", QString::fromUtf8(name)},
            {"verein", QString::fromUtf8(club)},
            {"bezirk", "Nordbezirk"},
            {"geb_jahr", "2000"},
            {"utf8", utf8}};
}

// A row of tt_alle as it stood before the update. The club "TTC Alt" and player id "OLD" differ
// from what entry() supplies, so an overwritten row can be told from an untouched one. The mark is
// P by default, as if an earlier update had paired the row.
Row participant(const char* nr, const char* ageGroup, const char* ak, const char* name,
                const char* group = "", const char* mark = "P") {
    return {{"internalnr", nr},
            {"age_group", QString::fromUtf8(ageGroup)},
            {"ak", QString::fromUtf8(ak)},
            {"name", QString::fromUtf8(name)},
            {"verein", "TTC Alt"},
            {"gruppe", group},
            {"lfdnr", "1"},
            {"j", mark},
            {"player", "OLD"}};
}

class ParticipantUpdate : public ::testing::Test {
  protected:
    store::WorkFolder work() const { return tmp.folder(); }
    // Rewrites the three tables in full, so a test that loops over cases starts from a known state
    // on each pass. Without groups, tt_ausw is written empty.
    void writeTables(const std::vector<Row>& entries, const std::vector<Row>& participants,
                     const QStringList& groups = {}) {
        update_tables::spielerTtr(work(), entries);
        update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(), participants);
        std::vector<Row> ausw;
        for (const QString& g : groups) ausw.push_back({{"gruppe", g}});
        update_tables::write(work(), QStringLiteral("tt_ausw"), tables::ttAusw(), ausw);
    }
    // Runs the update after the import; counts the hand-matching screens opened.
    federation::UpdateResult run(bool takeOver = true) {
        federation::UpdateEntry e;
        // Stands in for the hand-matching screen: it pairs nothing, and its return value says
        // whether the remaining entries are to be taken over.
        e.handMatching = [this, takeOver](const store::WorkFolder&) {
            ++handMatchings;
            return takeOver;
        };
        return federation::updateFromImportedDownload(work(), e);
    }
    store::Table alle() const { return update_tables::load(work(), "tt_alle"); }
    TempFolder tmp;
    platform::ScopedMessages msgs;
    int handMatchings = 0;
};

}  // namespace

TEST_F(ParticipantUpdate, PairsByInternalNumberAgeGroupAndClass) {
    // Rows 0 and 3 agree with an entry in number, age group and class. Row 1 has a known number
    // but another class, and row 2 has no number, so both stay unpaired. On the other side NU2 and
    // NU9 are left, which makes hand matching necessary.
    writeTables(
        {entry("NU1", "Herren", "Herren", "single", "P1", "Eins Erich", "Tischtennisfreunde Nord"),
         entry("NU2", "Jungen 15", "Jungen 15", "single", "P2", "Zwei Zeno"),
         entry("NU3", "Herren", "Herren", "single", "P3", "Drei Dora"),
         entry("NU1", "Herren", "Herren", "double", "D1", "Eins Erich"),
         entry("NU9", "Herren", "Herren", "single", "P9", "Neu Nora")},
        {participant("NU1", "Herren", "Herren", "Alt Erich", "H1"),
         participant("NU2", "Jungen 18", "Jungen 18", "Zwei Zeno", "J1"),  // class changed
         participant("", "Herren", "Herren", "Hand Hans", "H1"),           // typed in
         participant("NU3", "Herren", "Herren", "012-Drei, Dora")});       // knock-out program
    ASSERT_EQ(run(), federation::UpdateResult::Done);
    EXPECT_EQ(handMatchings, 1);
    EXPECT_EQ(
        msgs->texts(),
        (QStringList{QStringLiteral("Handabgleich nötig !\n\nZuordnen:  Welche Spieler sind die "
                                    "Selben ?"),
                     QStringLiteral("Aktualisierung abgeschlossen !")}));
    const store::Table a = alle();
    // Four participants plus the two unpaired singles entries. The double entry D1 adds no row, as
    // it is not a singles entry.
    ASSERT_EQ(a.recordCount(), 6);  // Zwei Zeno (Jungen 15) and Neu Nora taken over
    EXPECT_EQ(a.trimmed(0, "name"), QStringLiteral("Eins Erich"));
    // "Tischtennisfreunde Nord" is cut after 14 characters, the width of the club field.
    EXPECT_EQ(a.trimmed(0, "verein"), QStringLiteral("Tischtennisfre"));
    EXPECT_EQ(a.trimmed(0, "player"), QStringLiteral("P1"));  // the singles entry, not D1
    EXPECT_EQ(a.trimmed(0, "gruppe"), QStringLiteral("H1"));
    EXPECT_EQ(a.trimmed(0, "j"), QStringLiteral("P"));
    // Both rows came in marked P. The update has to take the mark away from participants it could
    // not pair, but leaves the rest of the row alone.
    for (int r : {1, 2}) {
        EXPECT_TRUE(a.trimmed(r, "j").isEmpty()) << r;
        EXPECT_EQ(a.trimmed(r, "player"), QStringLiteral("OLD")) << r;
    }
    // The prefix "012-" is kept while the name behind it is renewed, which also removes the comma.
    EXPECT_EQ(a.trimmed(3, "name"), QStringLiteral("012-Drei Dora"));
    EXPECT_EQ(a.trimmed(4, "name"), QStringLiteral("Zwei Zeno"));
    EXPECT_EQ(a.trimmed(4, "ak"), QStringLiteral("Jungen 15"));
    EXPECT_EQ(a.trimmed(5, "name"), QStringLiteral("Neu Nora"));
    EXPECT_EQ(a.trimmed(5, "bezirk"), QStringLiteral("Nordb"));
    EXPECT_TRUE(a.trimmed(5, "gruppe").isEmpty());
    // An appended row gets no mark, because P stands for a participant that was paired with an
    // entry.
    EXPECT_TRUE(a.trimmed(5, "j").isEmpty());
}

TEST_F(ParticipantUpdate, HandMatchingOnlyWhenBothSidesHaveLeftovers) {
    struct Case {
        const char* what;
        std::vector<Row> entries;
        std::vector<Row> participants;
        bool takeOver;
        int handMatchings;
        int participantsAfter;
    };
    // In the third case the new entry is appended, 1 + 1 = 2, although takeOver is false: with no
    // participant left over, nobody is asked. In the last case the only unpaired entry is a
    // double, which does not count as left over, so the typed-in participant alone does not
    // trigger hand matching.
    const Case cases[] = {
        {"all paired",
         {entry("NU1", "Herren", "Herren", "single", "P1", "Eins")},
         {participant("NU1", "Herren", "Herren", "Eins")},
         true,
         0,
         1},
        {"participants left, entries all paired",
         {entry("NU1", "Herren", "Herren", "single", "P1", "Eins")},
         {participant("NU1", "Herren", "Herren", "Eins"),
          participant("", "Herren", "Herren", "Hand")},
         true,
         0,
         2},
        {"entries left, participants all paired: taken over without asking",
         {entry("NU1", "Herren", "Herren", "single", "P1", "Eins"),
          entry("NU2", "Herren", "Herren", "single", "P2", "Zwei")},
         {participant("NU1", "Herren", "Herren", "Eins")},
         false,
         0,
         2},
        {"both left, operator declines the take-over",
         {entry("NU2", "Herren", "Herren", "single", "P2", "Zwei")},
         {participant("", "Herren", "Herren", "Hand")},
         false,
         1,
         1},
        {"doubles entries never become participants",
         {entry("NU1", "Herren", "Herren", "single", "P1", "Eins"),
          entry("NU4", "Herren", "Herren", "double", "D4", "Vier")},
         {participant("NU1", "Herren", "Herren", "Eins"),
          participant("", "Herren", "Herren", "Hand")},
         true,
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTables(c.entries, c.participants);
        // The cases share one fixture object, so the counter and the recorded messages must not
        // carry over from the previous case.
        handMatchings = 0;
        msgs->clear();
        ASSERT_EQ(run(c.takeOver), federation::UpdateResult::Done);
        EXPECT_EQ(handMatchings, c.handMatchings);
        EXPECT_EQ(alle().recordCount(), c.participantsAfter);
        EXPECT_EQ(msgs->last().text, QStringLiteral("Aktualisierung abgeschlossen !"));
    }
}

TEST_F(ParticipantUpdate, ReattachesBuiltTablesAndEmptiesExportCandidates) {
    writeTables({entry("NU1", "Herren", "Herren", "single", "P1", "Eins Erich"),
                 entry("NU2", "Herren", "Herren", "single", "P2", "Zwei Zeno")},
                {participant("NU1", "Herren", "Herren", "Eins Erich", "H1"),
                 participant("NU2", "Herren", "Herren", "Zwei Zeno", "H1")},
                {QStringLiteral("H1")});
    // A game that knows its players by internal number and class but has no player ids yet. The
    // update has to find them through these fields: NU1 leads to P1 and NU2 to P2.
    update_tables::write(work(), QStringLiteral("H1"), tables::gameTable(),
                         {{{"gruppe", "H1"},
                           {"nr_a", "1"},
                           {"nr_b", "2"},
                           {"internr_a", "NU1"},
                           {"internr_b", "NU2"},
                           {"ak_group_a", "Herren"},
                           {"ak_group_b", "Herren"}}});
    // One row is planted here, so that the emptied table can be told from one that had no rows to
    // begin with.
    update_tables::write(work(), QStringLiteral("Ak_Vergleich"), tables::gameTable(),
                         {{{"gruppe", "H1"}}});
    ASSERT_EQ(run(), federation::UpdateResult::Done);
    const store::Table g = update_tables::load(work(), "H1");
    EXPECT_EQ(g.trimmed(0, "player_a"), QStringLiteral("P1"));
    EXPECT_EQ(g.trimmed(0, "player_b"), QStringLiteral("P2"));
    // The value expected once both players of the game have been found again.
    EXPECT_EQ(g.intOr0(0, "ok"), 3);
    EXPECT_EQ(update_tables::load(work(), "Ak_Vergleich").recordCount(), 0);
}

// A table that cannot be opened used to be passed over and the update still ended with its
// success message; now it stops before anything is written and names the table.
TEST_F(ParticipantUpdate, StopsAndNamesATableThatCannotBeOpened) {
    struct Case {
        const char* what;
        // Damages the folder after the regular tables are written, so that one table per case is
        // the one that cannot be used.
        std::function<void(const store::WorkFolder&)> spoil;
        QString table;
    };
    // The first case needs no damage: H9 is listed as a group, but its game table is never
    // written. The others cover a file with unreadable content, a table with the wrong fields and
    // a missing file.
    const Case cases[] = {
        {"group listed without game table", [](const store::WorkFolder&) {},
         QStringLiteral("H9.DBF")},
        {"damaged main knock-out table",
         [](const store::WorkFolder& w) {
             writeFile(w.tablePath(QStringLiteral("TLN_Haupt")), "kaputt");
         },
         QStringLiteral("TLN_Haupt.dbf")},
        {"seeded players without identity fields",
         [](const store::WorkFolder& w) {
             update_tables::write(w, QStringLiteral("Top48Spieler"), tables::ttAusw(), {});
         },
         QStringLiteral("Top48Spieler.dbf")},
        {"participant table missing",
         [](const store::WorkFolder& w) { w.removeTable(QStringLiteral("tt_alle")); },
         QStringLiteral("tt_alle.dbf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data would change tt_alle if the update ran: NU1 would be renamed from Alt to Eins
        // and NU2 appended. This gives the byte comparison below its meaning.
        writeTables({entry("NU1", "Herren", "Herren", "single", "P1", "Eins"),
                     entry("NU2", "Herren", "Herren", "single", "P2", "Zwei")},
                    {participant("NU1", "Herren", "Herren", "Alt", "H1", "")},
                    {QStringLiteral("H1"), QStringLiteral("H9")});
        update_tables::write(work(), QStringLiteral("H1"), tables::gameTable(), {});
        // For the other cases H9 is taken off the list, otherwise the run could stop at the
        // missing H9 and name the wrong table.
        if (c.table != QStringLiteral("H9.DBF")) {
            update_tables::write(work(), QStringLiteral("tt_ausw"), tables::ttAusw(),
                                 {{{"gruppe", "H1"}}});
        }
        c.spoil(work());
        // Looked up after the damage, because one case removes the table. The path is then empty,
        // and there are no bytes to compare.
        const QString allePath = work().find(QStringLiteral("tt_alle.dbf"));
        const QByteArray before = allePath.isEmpty() ? QByteArray() : readFile(allePath);
        msgs->clear();
        EXPECT_EQ(run(), federation::UpdateResult::Failed);
        EXPECT_EQ(handMatchings, 0);
        // Exactly one message: the run stops at the failure and does not go on to the success
        // message.
        ASSERT_EQ(msgs->count(), 1);
        EXPECT_EQ(msgs->last().title, QStringLiteral("FEHLER:"));
        EXPECT_TRUE(msgs->last().text.contains(QStringLiteral("„%1“").arg(c.table)))
            << msgs->last().text.toStdString();
        EXPECT_TRUE(msgs->last().text.endsWith(QStringLiteral("Aktualisierung abgebrochen !")));
        if (!allePath.isEmpty()) {
            EXPECT_EQ(readFile(allePath), before);
        }
        // These two tables are not rewritten by writeTables, so a damaged one would still be there
        // for the next case. tt_alle needs no such step.
        work().removeTable(QStringLiteral("TLN_Haupt"));
        work().removeTable(QStringLiteral("Top48Spieler"));
    }
}

TEST_F(ParticipantUpdate, BrokenTournamentIsReportedBeforeTheFileChoice) {
    // H9 is listed without a game table, so the tournament is already unusable before a download
    // is picked.
    writeTables({entry("NU1", "Herren", "Herren", "single", "P1", "Eins")},
                {participant("NU1", "Herren", "Herren", "Alt", "H9", "")}, {QStringLiteral("H9")});
    const QByteArray ttrBefore = readFile(work().tablePath(QStringLiteral("spieler_ttr")));
    int choices = 0;
    // Returning an empty path would only look like a cancelled choice; the counter is what shows
    // whether the operator was asked.
    federation::ScopedFileChooser chooser([&](const federation::FileChoice&) {
        ++choices;
        return QString();
    });
    EXPECT_EQ(federation::runParticipantUpdate(work(), {}), federation::UpdateResult::Failed);
    EXPECT_EQ(choices, 0);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().text.contains(QStringLiteral("„H9.DBF“")));
    // The downloaded entries are untouched too, so the check came before the import and not only
    // before the pairing.
    EXPECT_EQ(readFile(work().tablePath(QStringLiteral("spieler_ttr"))), ttrBefore);
}

TEST_F(ParticipantUpdate, ResetScreenButtonRunsTheUpdate) {
    shell::wireProgramActions();  // the reset screen's buttons, as the program starts
    shell::writeAgeClassTable(work());
    update_tables::write(work(), QStringLiteral("tt_ausw"), tables::ttAusw(), {{{"gruppe", "H1"}}});
    update_tables::write(work(), QStringLiteral("H1"), tables::gameTable(), {});
    update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(), {});
    const QString path = tmp.addFixture(QStringLiteral("federation/download_basic.xml"));
    // Imports the same file the button will use later, so every participant has a matching entry
    // when the update runs.
    ASSERT_NE(federation::importParticipantDownload(work(), path, federation::kNewTournament),
              QStringLiteral("Abbruch"));
    federation::takeSinglesIntoParticipants(work());
    store::Table a = alle();
    // Only the first participant is marked. After the update the others must carry the mark as
    // well, which shows that the run reached them.
    a.setText(0, "j", QStringLiteral("P"));  // the mark of an earlier update
    a.save();
    const QByteArray before = readFile(work().tablePath(QStringLiteral("tt_alle")));

    // Empty at first, so the first click counts as cancelled; the lambda reads the variable anew
    // on each call.
    QString chosen;
    federation::ScopedFileChooser chooser([&](const federation::FileChoice&) { return chosen; });
    auto* screen = new shell::ClearDaten(work(), tmp.file(QStringLiteral("display")));
    screen->show();
    auto* groups = screen->findChild<platform::DropList*>(QStringLiteral("List1"));
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("Cmd_Click_aktualisieren"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(groups, nullptr);
    // The one group from tt_ausw is listed at the start, which gives the empty list after the
    // click something to be compared with.
    EXPECT_EQ(groups->topLevelItemCount(), 1);

    msgs->clear();
    button->click();  // file choice cancelled
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(readFile(work().tablePath(QStringLiteral("tt_alle"))), before);
    // The group list is cleared even though the choice was cancelled and the table on disk did not
    // change.
    EXPECT_EQ(groups->topLevelItemCount(), 0);

    chosen = path;
    button->click();
    ASSERT_GT(msgs->count(), 0);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Aktualisierung abgeschlossen !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("INFO:"));
    const store::Table after = alle();
    // The three singles players of the fixture, the same number as before the update.
    EXPECT_EQ(after.recordCount(), 3);  // every participant paired, nothing appended
    for (int r = 0; r < after.recordCount(); ++r)
        EXPECT_EQ(after.trimmed(r, "j"), QStringLiteral("P"));
    screen->close();
    // Removed while the temporary folder and the chooser it works with still exist.
    delete screen;
}
