// The groups and quotas of the knock-out program's singles disciplines in ruv_def: the clean-up
// when page 4 opens, the counts, the group list and the group entry of page 5.
#include <gtest/gtest.h>

#include <QFile>

#include "bridge/definitions.h"
#include "bridge/definitions_open.h"
#include "bridge/group_entry.h"
#include "drives.h"
#include "groupstage/game_table_fixture.h"
#include "ko_tables.h"
#include "shell/table_defs.h"
#include "store/session.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::DisciplineEntry;

namespace {

// A ruv_def record in the short form the tests write it. sfAB comes last with a default, so rows
// that don't care about sf_a_b can leave it out. A blank bemerkung goes with the H and T codes,
// and qanz may be negative.
struct Row {
    const char* gruppe;
    int qanz;
    const char* disz;
    const char* bemerkung;
    const char* sfAB = "";
};

// Writes the rows to ruv_def in the temp folder and also returns the table. Tests of single
// functions work on the returned object, while tests that go through openDefinitions ignore it and
// rely on the saved file.
store::Table ruvDef(const TempFolder& tmp, std::initializer_list<Row> rows) {
    store::Table t(tmp.folder().tablePath(s("ruv_def")), tables::ruvDef());
    for (const Row& r : rows) {
        const int n = t.appendBlank();
        t.setText(n, "gruppe", s(r.gruppe));
        t.setInteger(n, "qanz", r.qanz);
        t.setText(n, "disz", s(r.disz));
        t.setText(n, "bemerkung", s(r.bemerkung));
        t.setText(n, "sf_a_b", s(r.sfAB));
        // Every row starts as already evaluated, so a later check that the flag is false proves
        // that the code under test cleared it.
        t.setLogical(n, "ausw_erl", true);
    }
    t.save();
    return t;
}

// Renders the live rows in record order as gruppe/disz/bemerkung/qanz, for example "A1/E_A/Jungen
// U15/2". Comparing two lists therefore checks the order as well as the content, while sf_a_b and
// ausw_erl stay outside the comparison.
QStringList rowsOf(const store::Table& t) {
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        out << t.trimmed(r, "gruppe") + u'/' + t.trimmed(r, "disz") + u'/' +
                   t.trimmed(r, "bemerkung") + u'/' + QString::number(t.intOr0(r, "qanz"));
    }
    return out;
}

// Fills code and description only; the count is left for countGroups to set.
std::vector<DisciplineEntry> listed(std::initializer_list<std::pair<const char*, const char*>> ds) {
    std::vector<DisciplineEntry> out;
    for (const auto& [code, desc] : ds) out.push_back({s(code), s(desc)});
    return out;
}

}  // namespace

// Rows are matched to the program's disciplines by their description, case-sensitively, and not by
// the letter. E_A survives because "Jungen U15" is still listed, although under E_D. The H01 and
// T01 rows have no description and must pass through both steps untouched.
TEST(RuvDefCleanUp, DisciplinesThatVanishedOrMovedTheirLetter) {
    TempFolder tmp;
    store::Table t = ruvDef(tmp, {{"A1", 2, "E_A", "Jungen U15"},
                                  {"A2", 2, "E_A", "Jungen U15"},
                                  {"B1", 2, "E_B", "Mädchen U13"},
                                  {"C1", 3, "E_C", "herren"},
                                  {"A1", 2, "H01", ""},
                                  {"A1", -3, "T01", ""}});
    // In the knock-out program: the boys moved to letter D, the girls vanished, and "Herren" is
    // not "herren".
    const auto now = listed({{"E_D", "Jungen U15"}, {"E_C", "Herren"}});
    // The drop runs while the rows still carry their old letters, so it must not take a changed
    // letter for a vanished discipline. Its result tells whether rows went.
    EXPECT_TRUE(bridge::dropVanishedDisciplines(t, now));
    t.pack();
    bridge::followMovedLetters(t, now);
    EXPECT_EQ(rowsOf(t), (QStringList{s("A1/E_D/Jungen U15/2"), s("A2/E_D/Jungen U15/2"),
                                      s("A1/H01//2"), s("A1/T01//-3")}));
}

// Groups are judged by their code alone, whatever discipline the row belongs to, so an H or T row
// can go as well.
TEST(RuvDefCleanUp, GroupsNotBuiltAreListedAndGoOnlyWhenAskedTo) {
    TempFolder tmp;
    store::Table t = ruvDef(tmp, {{"A1", 2, "E_A", "Jungen U15"},
                                  {"X9", 2, "E_A", "Jungen U15"},
                                  {"X9", 2, "H01", ""},
                                  {"Y7", 1, "T02", ""}});
    const QStringList built{s("A1")};
    // X9 stands in two rows but is named once, and the names come in the order of their first row.
    EXPECT_EQ(bridge::unbuiltGroups(t, built), (QStringList{s("X9"), s("Y7")}));
    // No groups built at all: every row is listed, the main and consolation rows as well.
    EXPECT_EQ(bridge::unbuiltGroups(t, {}), (QStringList{s("A1"), s("X9"), s("Y7")}));
    // Two names take three rows here, because both X9 rows go along with the Y7 row.
    EXPECT_TRUE(bridge::dropGroups(t, bridge::unbuiltGroups(t, built)));
    t.pack();
    EXPECT_EQ(rowsOf(t), (QStringList{s("A1/E_A/Jungen U15/2")}));
}

// The same folder is opened twice, first answering No and then Yes. The order matters: No has to
// leave the B2 row in place, or the second pass would find nothing to ask about.
TEST(RuvDefCleanUp, OpeningPage4AsksBeforeRowsOfUnbuiltGroupsGo) {
    TestDrives drives;
    TempFolder tmp;
    // The test drive maps the Windows path to a real folder. Files are written through the
    // returned path, while the code under test is given the D: spelling.
    const QString ko = drives.make(s("D:\\KO"));
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    ko_tables::koDisz(ko, s("ko_disz_ruv.dbf"), {{"E_A", "Jungen U15"}, {"D_A", "Doppel"}});
    // Only A1 has been built, which makes B2 the one group the question is about.
    ko_tables::ttAusw(tmp.folder(), {{"A1", 4}});
    ruvDef(tmp, {{"A1", 2, "E_A", "Jungen U15"}, {"B2", 2, "E_A", "Jungen U15"}});
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        store::Session session(tmp.folder());
        std::vector<platform::Message> asked;
        const bridge::DefinitionsOpening opening =
            bridge::openDefinitions(tmp.folder(), session, s("D:\\KO\\"), QDate::currentDate(),
                                    1000, [&](const platform::Message& m) {
                                        asked.push_back(m);
                                        return answer;
                                    });
        ASSERT_TRUE(opening.outcome.done);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(s("B2")));
        // No is the default, so confirming without reading keeps the rows.
        EXPECT_EQ(asked[0].defaultButton, platform::Answer::No);
        const store::Table& t = session.get(s("ruv_def"));
        EXPECT_EQ(rowsOf(t).size(), answer == platform::Answer::No ? 2 : 1);
        EXPECT_FALSE(t.isTrue(0, "ausw_erl")) << "every group is evaluated again";
        ASSERT_EQ(opening.disciplines.size(), 1u) << "only the singles";
        // The count is text of width two, padded on the left, and it is taken after the clean-up:
        // two rows after No, one after Yes.
        EXPECT_EQ(opening.disciplines[0].count, answer == platform::Answer::No ? s(" 2") : s(" 1"));
        // The returned path keeps the Windows spelling with a closing backslash; the next check
        // looks for the created folder behind the mapped drive.
        EXPECT_EQ(opening.pathRuvKo, s("D:\\KO\\ruv__n__ko\\"));
        EXPECT_TRUE(QFileInfo(ko + s("/ruv__n__ko")).isDir());
    }
}

// E_A has no description and D_A is a double, so no usable singles discipline remains. Opening
// still succeeds, but the clean-up must not run, since against an empty list every described row
// would count as vanished. The callback answers Yes, so the surviving row can't be explained by a
// refusal.
TEST(RuvDefCleanUp, NoSinglesDisciplineLeavesRuvDefAlone) {
    TestDrives drives;
    TempFolder tmp;
    const QString ko = drives.make(s("D:\\KO"));
    ko_tables::koTeiln(ko, s("ko_teiln.dbf"), {{1, "Abel", "Anna"}});
    ko_tables::koDisz(ko, s("ko_disz.dbf"), {{"E_A", ""}, {"D_A", "Doppel"}});
    ruvDef(tmp, {{"A1", 2, "E_A", "Jungen U15"}});
    store::Session session(tmp.folder());
    const auto opening =
        bridge::openDefinitions(tmp.folder(), session, s("D:\\KO\\"), QDate::currentDate(), 1000,
                                [](const platform::Message&) { return platform::Answer::Yes; });
    EXPECT_TRUE(opening.outcome.done);
    EXPECT_TRUE(opening.noDisciplines);
    // The session is closed first so that the check reads the file as it was left on disk and not
    // a table still held open.
    session.closeAll();
    EXPECT_EQ(rowsOf(store::Table::load(tmp.folder().find(s("ruv_def.dbf")))).size(), 1);
}

// The message depends on how far the path leads: a folder that exists but lacks the participants
// file, a missing folder below the display folder, an unreachable share, or a missing drive
// folder. The display folder is recognised on a share and on C:, and there the file name has the
// _ext_ prefix.
TEST(RuvDefCleanUp, APathWithoutKnockOutDataStopsWithItsMessage) {
    TestDrives drives;
    TempFolder tmp;
    drives.make(s("D:\\LEER"));
    // The share has to exist, so that its case fails on the missing file and not on the network.
    drives.make(s("\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE"));
    // The text is compared by its beginning only, the title in full.
    struct Case {
        const char* path;
        const char* begins;
        const char* title;
    };
    const Case cases[] = {
        {"D:\\LEER\\", "KO-Teilnehmer-File:  'ko_teiln.dbf'  fehlt !!", ""},
        {"\\\\PC2\\EXTERNE_v_ERGEBNISANZEIGE\\", "KO-Teilnehmer-File:  '_ext_ko_teiln.dbf'", ""},
        {"C:\\EXTERNE_v_ERGEBNISANZEIGE\\", "KO-Teilnehmer-File:  '_ext_ko_teiln.dbf'", ""},
        {"c:\\externe_v_ergebnisanzeige\\fehlt\\", "Pfad zu den KO-Daten falsch,", "INFO:"},
        {"\\\\PC9\\x\\", "Entweder LAN/WLAN Fehler", "INFO:"},
        {"D:\\FEHLT\\", "Pfad zu den KO-Daten falsch. Bitte Pfad Neueingabe !!", ""},
        {"", "Pfad zu den KO-Daten falsch. Bitte Pfad Neueingabe !!", ""},
    };
    for (const Case& c : cases) {
        store::Session session(tmp.folder());
        const auto opening =
            bridge::openDefinitions(tmp.folder(), session, s(c.path), QDate::currentDate(), 1000,
                                    [](const platform::Message&) { return platform::Answer::Yes; });
        EXPECT_FALSE(opening.outcome.done) << c.path;
        ASSERT_EQ(opening.outcome.messages.size(), 1u) << c.path;
        EXPECT_TRUE(opening.outcome.messages[0].text.startsWith(s(c.begins)))
            << c.path << ": " << opening.outcome.messages[0].text.toStdString();
        EXPECT_EQ(opening.outcome.messages[0].title, s(c.title)) << c.path;
    }
}

// The limit is exclusive: counted from 20 May 2026, a file of 20 April (30 days) is kept and one
// of 19 April (31 days) is emptied. The date is passed in, so the result does not depend on the
// day the test runs.
TEST(DisciplineFiles, TheDisplayCopyIsEmptiedAfterThirtyDays) {
    TestDrives drives;
    const QDate today(2026, 5, 20);
    for (const auto& [age, emptied] : {std::pair{30, false}, std::pair{31, true}}) {
        // Written anew in each round, so the second age starts with a full table again.
        ko_tables::koDisz(drives.display(), s("_ext_ko_disz.dbf"), {{"E_A", "Jungen U15"}});
        const QString file = drives.display() + s("/_ext_ko_disz.dbf");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The time is set after the table has been written, because writing it would set the
        // file's time to now.
        ASSERT_TRUE(f.setFileTime(QDateTime(today.addDays(-age), QTime(12, 0)),
                                  QFileDevice::FileModificationTime));
        f.close();
        EXPECT_EQ(bridge::emptyStaleDisciplineCopy(today, 1000), emptied) << age;
        // Emptying removes the records but leaves a table that can still be loaded.
        EXPECT_EQ(store::Table::load(file).recordCount(), emptied ? 0 : 1) << age;
    }
}

// In a knock-out folder ko_disz_ruv.dbf wins over ko_disz.dbf; in the display folder the _ext_
// copy is taken even when ko_disz.dbf lies beside it. With no candidate the result is an empty
// name.
TEST(DisciplineFiles, WhichFileIsRead) {
    TestDrives drives;
    const QString own = drives.make(s("D:\\KO"));
    const QString display = drives.display();
    struct Case {
        const char* path;
        QStringList files;
        const char* taken;
    };
    const Case cases[] = {
        {"D:\\KO\\", {s("ko_disz.dbf"), s("ko_disz_ruv.dbf")}, "ko_disz_ruv.dbf"},
        {"D:\\KO\\", {s("ko_disz.dbf")}, "ko_disz.dbf"},
        {"D:\\KO\\", {}, ""},
        {"C:\\EXTERNE_V_ERGEBNISANZEIGE\\",
         {s("_ext_ko_disz.dbf"), s("ko_disz.dbf")},
         "_ext_ko_disz.dbf"},
    };
    for (const Case& c : cases) {
        for (const QString& dir : {own, display}) {
            // Both folders are cleared before each case. Otherwise the ko_disz_ruv.dbf of the
            // first case would still win in the second.
            for (const QString& f : QDir(dir).entryList(QDir::Files)) QFile::remove(dir + u'/' + f);
        }
        const QString dir = s(c.path).startsWith(s("D:")) ? own : display;
        // The content is no valid table, so the choice has to come from the file names alone.
        for (const QString& f : c.files) writeFile(dir + u'/' + f, "x");
        EXPECT_EQ(bridge::disciplineFileFor(s(c.path), 1000), s(c.taken)) << c.path;
    }
}

TEST(DisciplineList, CountsPerCode) {
    TempFolder tmp;
    store::Table t = ruvDef(tmp, {{"A1", 2, "E_A", "Jungen U15"},
                                  {"A2", 2, "E_A", "Jungen U15"},
                                  {"A1", 2, "E_B", "Mädchen"}});
    auto list = listed({{"E_A", "Jungen U15"}, {"E_B", "Mädchen"}, {"E_C", "Herren"}});
    bridge::countGroups(t, list, s("Cmd_Gew_KO"), {});
    EXPECT_EQ(list[0].count, s(" 2"));
    EXPECT_EQ(list[1].count, s(" 1"));
    // A discipline without groups shows two blanks, not a zero.
    EXPECT_EQ(list[2].count, s("  "));
    // Saving an empty list on page 5 leaves no row at all: the chosen count shows blank.
    t.zap();
    // With this command only the chosen discipline is counted again. E_A turns blank, while E_B
    // keeps its 1 from the first count although the table is now empty.
    bridge::countGroups(t, list, s("Cmd_Speichern"), s("E_A"));
    EXPECT_EQ(list[0].count, s("  "));
    EXPECT_EQ(list[1].count, s(" 1"));
}

// The number of players and the complete mark come from the group's game table, the quota from
// ruv_def. The E_B row of J15 must not show up in the listing for E_A, which leaves three rows.
TEST(GroupListing, CompletenessAndPlayersFromTheGameTable) {
    TempFolder tmp;
    store::Table t = ruvDef(tmp, {{"J15", 2, "E_A", "Jungen U15"},
                                  {"M13", -3, "E_A", "Jungen U15"},
                                  {"X1", 1, "E_A", "Jungen U15"},
                                  {"J15", 2, "E_B", "Mädchen"}});
    FixtureGroup j15(tmp, s("J15"));  // 5 players, one of them locked, all else played
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b) {
            // Player 5's four games stay open and the six games among players 1 to 4 are scored.
            // J15 must still get the mark "^", since the games of a locked player don't hold up
            // completeness.
            if (a == 5 || b == 5) {
                j15.open(a, b);
            } else {
                j15.score(a, b, 3, 1);
            }
        }
    j15.lockPlayer(5);
    j15.save();
    FixtureGroup m13(tmp, s("M13"));  // 3 players, one game open
    m13.score(1, 2, 3, 0);
    m13.score(1, 3, 3, 0);
    m13.open(2, 3);
    m13.save();
    // X1 is missing from the list of built groups passed here, which is what sets its unbuilt
    // flag.
    const auto rows = bridge::groupListing(t, s("E_A"), tmp.folder(), {s("J15"), s("M13")});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].code, s("J15 "));
    EXPECT_EQ(rows[0].mark, s("^"));
    EXPECT_EQ(rows[0].players, s(" 4")) << "the locked player does not count";
    EXPECT_EQ(rows[0].quota, s(" 2"));
    EXPECT_EQ(rows[1].mark, s(" "));
    EXPECT_EQ(rows[1].players, s(" 3"));
    EXPECT_EQ(rows[1].quota, s("-3"));
    EXPECT_EQ(rows[2].players, s("  ")) << "no game table";
    EXPECT_TRUE(rows[2].unbuilt);
    EXPECT_FALSE(rows[0].unbuilt);
    // The player count is found backwards from n*(n-1)/2 games: 20*19/2 is 190. Seven games fit no
    // group, as 4 players give 6 and 5 give 10, so the result is 0.
    EXPECT_EQ(bridge::playersForGames(190), 20);
    EXPECT_EQ(bridge::playersForGames(7), 0);
}

// Follows one entry through load, edits and save. The list of E_A goes from B2, A1 to B2, A1, D4,
// then to D4, B2, A1 and finally to D4, B2.
TEST(GroupEntry, ListChangesAndSavingKeepTheOrder) {
    TempFolder tmp;
    store::Table t = ruvDef(tmp, {{"B2", 2, "E_A", "Jungen U15", "x"},
                                  {"A1", 3, "E_A", "Jungen U15"},
                                  {"C3", 1, "E_B", "Mädchen"},
                                  {"A1", 2, "H01", ""}});
    bridge::GroupEntry entry(s("E_A"), s("Jungen U15"));
    entry.load(t);
    ASSERT_EQ(entry.items().size(), 2u);
    EXPECT_EQ(entry.items()[0].code, s("B2  "));
    // A changed quota keeps the position and the mark.
    EXPECT_TRUE(entry.addTyped(s("b2"), -4, nullptr));
    EXPECT_EQ(entry.items()[0].quota, -4);
    EXPECT_EQ(entry.items()[0].sfAB, s("x"));
    entry.addMarked({s("A1"), s("D4  ")}, 2);  // A1 is listed already
    ASSERT_EQ(entry.items().size(), 3u);
    EXPECT_EQ(entry.items()[2].code, s("D4  "));
    // The numbers are old indices in their new order: the entry at 2 comes first, then those at 0
    // and 1. The following remove(2) therefore hits A1.
    entry.reorder({2, 0, 1});
    entry.remove(2);
    // Saving replaces the rows of this discipline and puts them behind all others, in list order.
    // The A1 row of H01 stays, because rows are chosen by discipline and not by group code.
    entry.save(t);
    EXPECT_EQ(rowsOf(t), (QStringList{s("C3/E_B/Mädchen/1"), s("A1/H01//2"),
                                      s("D4/E_A/Jungen U15/2"), s("B2/E_A/Jungen U15/-4")}));
    // Saving again without a change keeps the order; saving an empty list removes the rows.
    bridge::GroupEntry again(s("E_A"), s("Jungen U15"));
    again.load(t);
    again.save(t);
    EXPECT_EQ(rowsOf(t).mid(2), (QStringList{s("D4/E_A/Jungen U15/2"), s("B2/E_A/Jungen U15/-4")}));
    bridge::GroupEntry empty(s("E_A"), s("Jungen U15"));
    // This entry was never loaded, and saving it deletes every E_A row. An entry meant to keep its
    // rows must call load before save.
    empty.save(t);
    EXPECT_EQ(rowsOf(t), (QStringList{s("C3/E_B/Mädchen/1"), s("A1/H01//2")}));
}

// A group belongs to the discipline of its first row in ruv_def. The flag true lists groups
// whatever their owner; false leaves out those owned by another discipline. The choices come
// sorted by code, not in table order, and "___1" is not offered either way.
TEST(GroupEntry, TheChoiceListLeavesOutGroupsOfOtherDisciplines) {
    TempFolder tmp;
    ko_tables::ttAusw(tmp.folder(), {{"M13", 4}, {"J15", 6}, {"A1", 4}, {"___1", 0}, {"K2", 4}});
    const store::Table groups = store::Table::load(tmp.folder().find(s("tt_ausw.dbf")));
    // J15 stands first for E_B, then for E_A; A1's first row is E_A's; K2 has none.
    const store::Table t = ruvDef(tmp, {{"J15", 2, "E_B", "Mädchen"},
                                        {"J15", 2, "E_A", "Jungen U15"},
                                        {"A1", 2, "E_A", "Jungen U15"},
                                        {"M13", 2, "H01", ""}});
    const auto codes = [](const std::vector<bridge::ChoiceGroup>& list) {
        QStringList out;
        for (const auto& g : list) out << g.code.trimmed();
        return out;
    };
    EXPECT_EQ(codes(bridge::choiceList(groups, &t, s("E_A"), true)),
              (QStringList{s("A1"), s("J15"), s("K2"), s("M13")}));
    // J15 is missing although it has an E_A row, because its E_B row stands first. M13 is taken by
    // H01, and K2 is free for everyone.
    EXPECT_EQ(codes(bridge::choiceList(groups, &t, s("E_A"), false)),
              (QStringList{s("A1"), s("K2")}));
    EXPECT_EQ(codes(bridge::choiceList(groups, &t, s("E_B"), false)),
              (QStringList{s("J15"), s("K2")}));
}
