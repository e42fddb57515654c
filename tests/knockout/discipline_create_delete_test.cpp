// Creating and deleting a discipline of the main and consolation knock-outs, against a stand-in
// of the window that opens the picker.
#include <gtest/gtest.h>

#include "discipline_fixture.h"
#include "knockout/common/discipline_create.h"
#include "knockout/common/discipline_delete.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/ko16_layout.h"
#include "support/immutable_file.h"
#include "support/qt_print.h"
#include "support/strings.h"

using knockout::AgeClassRow;
using knockout::Discipline;
using knockout::DrawKind;

namespace {

// Only the group and the age class vary between the tests; the first and last member are the same
// for each row built here.
AgeClassRow ageClass(const char* group, const char* ak) {
    return {u' ', s(group), s(ak), true};
}

// Hpt_Tro_Tisch with one table per (caption, kind); the umpire stays with the table.
void writeTables(const TempFolder& tmp,
                 std::initializer_list<std::pair<const char*, const char*>> rows) {
    store::Table t(tmp.file(QStringLiteral("Hpt_Tro_Tisch.dbf")), tables::hptTroTisch());
    // The counter is raised while the table number is written, and the later fields of the row
    // reuse it: row 2 gets table " 2", the call time 10:02, the umpire "Schiri 2" and the umpire
    // number 2. The players are the same in each row, so a row is recognised by its table number
    // and umpire. As the counter is also the minute, it has to stay below 60.
    int n = 0;
    for (const auto& [caption, kind] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "tisch", QString::number(++n).rightJustified(2, u' '));
        t.setText(r, "spieler1", QStringLiteral("Anna"));
        t.setText(r, "spieler2", QStringLiteral("Berta"));
        t.setInteger(r, "spinr1", 1);
        t.setInteger(r, "spinr2", 16);
        t.setInteger(r, "d_0", 2);
        t.setText(r, "d_1", QStringLiteral("H"));
        t.setText(r, "bemerkung", s(caption));
        t.setDateTime(r, "aufruf_am", QDateTime(QDate(2026, 5, 1), QTime(10, n), Qt::UTC));
        t.setText(r, "feld_8_16", s(kind));
        t.setText(r, "feldname", QStringLiteral("R2"));
        // The kind is stored twice, as text in feld_8_16 and as this flag, and the two have to
        // agree.
        t.setLogical(r, "_8er", QString::fromLatin1(kind) == u"8er");
        t.setText(r, "schiri_na", QStringLiteral("Schiri %1").arg(n));
        t.setInteger(r, "schinr", n);
    }
    t.save();
}

// Each table row as "tisch|spieler1|feld_8_16|bemerkung|schiri_na|schinr|aufruf_am blank".
QStringList tableRows(const TempFolder& tmp) {
    const store::Table t = loadTable(tmp, QStringLiteral("Hpt_Tro_Tisch"));
    QStringList out;
    // The last part reads "leer" only if the call time, the flag, d_0 and spinr1 are blank
    // together. A row that was cleared only in part therefore shows "belegt" and fails the
    // comparison.
    for (int r = 0; r < t.recordCount(); ++r) {
        out << QStringList{t.trimmed(r, "tisch").trimmed(),
                           t.trimmed(r, "spieler1"),
                           t.trimmed(r, "feld_8_16"),
                           t.trimmed(r, "bemerkung"),
                           t.trimmed(r, "schiri_na"),
                           QString::number(t.intOr0(r, "schinr")),
                           t.isBlank(r, "aufruf_am") && t.isBlank(r, "_8er") &&
                                   t.isBlank(r, "d_0") && t.isBlank(r, "spinr1")
                               ? QStringLiteral("leer")
                               : QStringLiteral("belegt")}
                   .join(u'|');
    }
    return out;
}

// Leaves out the age class, so a list compared through this proves number, name and order only.
QStringList names(const std::vector<Discipline>& list) {
    QStringList out;
    for (const Discipline& d : list) out << QStringLiteral("%1 %2").arg(d.number).arg(d.name);
    return out;
}

}  // namespace

// Starts in a folder without any bracket table, so the creation has to make the file, add the
// first block and bring the window up to date in one go.
TEST(CreateDiscipline, TheFirstEightPlayerDisciplineCreatesTheTable) {
    TempFolder tmp;
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko8);
    const platform::Outcome out = window.take(
        knockout::createDiscipline(window, DrawKind::Ko8, ageClass("Jungen U15", "J U15")));
    ASSERT_TRUE(out.done);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, s("\"Jungen U15\"     erstellt.     ( KO 8er )"));
    EXPECT_EQ(out.messages[0].title, s("Erledigt !"));
    EXPECT_EQ(out.messages[0].kind, platform::Message::Kind::Timed);
    EXPECT_EQ(out.messages[0].timeoutMs, 1500);

    const store::Table t = loadTable(tmp, QStringLiteral("KO_Hpt8_Tro8"));
    // A dBase header holds one descriptor per field, so its length changes as soon as a field is
    // added to or dropped from the record.
    EXPECT_EQ(t.headerSize(), 1224);
    ASSERT_EQ(t.recordCount(), 32);
    // One discipline of this kind takes 32 rows: 1 to 16 belong to "H" and 17 to 32 to "D". RNO
    // runs on through both halves and does not start again at 1 for the second. The texts are
    // compared untrimmed, so their padding to the field width counts too.
    for (int r = 0; r < 32; ++r) {
        EXPECT_EQ(t.intOr0(r, "D_0"), 1);
        EXPECT_EQ(t.intOr0(r, "RNO"), r + 1);
        EXPECT_EQ(t.trimmed(r, "D_1"), r < 16 ? s("H") : s("D"));
        EXPECT_EQ(t.text(r, "Bemerkung"), padded("Jungen U15", 20));
        EXPECT_EQ(t.text(r, "Ak"), padded("J U15", 9));
    }
    EXPECT_EQ(window.arr, (std::vector<Discipline>{{s("Jungen U15"), 1, s("J U15")}}));
    EXPECT_EQ(window.heading, s("Jungen U15"));
    EXPECT_EQ(window.aktiv, 1);
    EXPECT_TRUE(window.bracketChanged);
    EXPECT_EQ(window.repaints, 1);
    // The table stays open for the window.
    EXPECT_NE(window.session().find(QStringLiteral("KO_Hpt8_Tro8")), nullptr);
}

// The next number is that of the last block plus 1, not the number of disciplines plus 1. With 2
// deleted, 1 and 3 remain and the new one is 4, where counting would give 3 a second time. Both
// kinds are run, as they differ in table name and block size.
TEST(CreateDiscipline, NumbersFollowTheLastRowAfterADeletion) {
    for (DrawKind kind : {DrawKind::Ko8, DrawKind::Ko16}) {
        // Deleting 2 of 1, 2, 3 keeps the numbers and the next one is 4; deleting 3 gives 3 again.
        for (const auto& [deleted, next] : {std::pair{2, 4}, std::pair{3, 3}}) {
            TempFolder tmp;
            writeBracket(tmp, kind,
                         {{1, "Jungen U15", "J U15"},
                          {2, "Mädchen U15", "M U15"},
                          {3, "Schüler A", "Schüler A"}});
            StandInWindow window(tmp.folder());
            window.load(kind);
            // The numbers run from 1 without a gap at this point, so number n stands at index n -
            // 1. The entry is copied, because the deletion changes the list it comes from.
            const Discipline gone = window.arr[static_cast<std::size_t>(deleted - 1)];
            ASSERT_TRUE(window.take(knockout::deleteDiscipline(window, kind, gone)).done);
            ASSERT_TRUE(
                window.take(knockout::createDiscipline(window, kind, ageClass("Damen", "Damen")))
                    .done);
            EXPECT_EQ(window.aktiv, next);
            const store::Table t = loadTable(tmp, knockout::bracketTableName(kind));
            const int block = knockout::blockRows(kind);
            // The surviving blocks must still carry the marks of their own number on their first
            // and last row, for example "3 Schüler A d3r1 d3r32" for the eight-player kind with 2
            // deleted. That shows that no row was lost, swapped or renumbered. The new block has
            // no such marks, hence the two blanks after its name.
            const QString last = QStringLiteral("d%1r%2").arg(deleted == 2 ? 3 : 2).arg(block);
            EXPECT_EQ(blocksOf(t, kind),
                      QStringList({QStringLiteral("1 Jungen U15 d1r1 d1r%1").arg(block),
                                   deleted == 2 ? s("3 Schüler A d3r1 ") + last
                                                : s("2 Mädchen U15 d2r1 ") + last,
                                   QStringLiteral("%1 Damen  ").arg(next)}))
                << knockout::kindText(kind).toStdString() << " " << deleted;
        }
    }
}

// Each case begins with an intact window on a table of its own and tries one creation that must be
// turned down. Afterwards the file, the table held in memory and the window's fields are compared
// with their state before the call.
TEST(CreateDiscipline, RefusalsLeaveTableAndWindowAsTheyWere) {
    struct Case {
        const char* what;
        DrawKind kind;
        std::vector<FixtureDiscipline> existing;
        int extraRows;
        AgeClassRow row;
        bool silent;
        QString message;
    };
    // The limits follow from the two-digit group codes. An eight-player discipline uses its own
    // number, 1 to 50 for H01 to H50, while a sixteen-player one adds 50, so 1 gives H51 and 49
    // gives H99. The existing disciplines 50 and 49 sit right at these limits, and the next
    // number, 51 or 50, is the first one refused. In the last case 32 + 5 = 37 rows are no
    // multiple of 32, so the blocks can't be told apart reliably.
    const Case cases[] = {
        {"same name",
         DrawKind::Ko8,
         {{1, "Jungen U15", "J U15"}},
         0,
         ageClass("Jungen U15", "J U15"),
         false,
         s("'Jungen U15  schon vorhanden !")},
        {"separator",
         DrawKind::Ko16,
         {{1, "Jungen U15", "J U15"}},
         0,
         ageClass("#-#-#-#-#", "--> BYTTV"),
         true,
         {}},
        {"eight-player beyond 50",
         DrawKind::Ko8,
         {{50, "Jungen U15", "J U15"}},
         0,
         ageClass("Damen", "Damen"),
         false,
         s("Disziplin Nr. 51 ist im KO 8er nicht möglich !\r\rErlaubt sind die Nummern 1 bis "
           "50, weil die Gruppenzuordnung nur die Codes 'H01' bis 'H50' (und 'T..') kennt.\r"
           "Eine neue Disziplin bekommt die Nummer der letzten Disziplin + 1.")},
        {"sixteen-player beyond 49",
         DrawKind::Ko16,
         {{49, "Jungen U15", "J U15"}},
         0,
         ageClass("Damen", "Damen"),
         false,
         s("Disziplin Nr. 50 ist im KO 16er nicht möglich !\r\rErlaubt sind die Nummern 1 bis "
           "49, weil die Gruppenzuordnung nur die Codes 'H51' bis 'H99' (und 'T..') kennt.\r"
           "Eine neue Disziplin bekommt die Nummer der letzten Disziplin + 1.")},
        {"broken block",
         DrawKind::Ko8,
         {{1, "Jungen U15", "J U15"}},
         5,
         ageClass("Damen", "Damen"),
         false,
         s("Die Tabelle 'KO_Hpt8_Tro8' hat 37 Zeilen, eine Disziplin belegt aber 32 Zeilen.\r"
           "Die KO-Felder bleiben unverändert.")},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        {
            // The fixture's disciplines, then the damaged rows.
            store::Table t(
                tmp.file(knockout::bracketTableName(c.kind) + QStringLiteral(".dbf")),
                knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
            // A block is a run of rows with the same number and name, and only these two fields
            // are filled here. The table is written in a scope of its own, so it is gone before
            // the window opens the same file.
            for (const FixtureDiscipline& d : c.existing) {
                for (int i = 0; i < knockout::blockRows(c.kind); ++i) {
                    const int r = t.appendBlank();
                    t.setInteger(r, "D_0", d.number);
                    t.setText(r, "Bemerkung", s(d.name));
                }
            }
            for (int i = 0; i < c.extraRows; ++i) t.appendBlank();
            t.save();
        }
        const QString file =
            tmp.folder().find(knockout::bracketTableName(c.kind) + QStringLiteral(".dbf"));
        // Read before the window exists, so the later comparison notices any write to the file,
        // even one that keeps the number of rows.
        const QByteArray before = readFile(file);
        StandInWindow window(tmp.folder());
        window.load(c.kind);
        // The window shows the existing discipline, so a refusal that moved to the new number or
        // reset the window would be noticed.
        window.aktiv = c.existing.front().number;
        window.heading = s(c.existing.front().name);
        const auto arr = window.arr;

        const platform::Outcome out =
            window.take(knockout::createDiscipline(window, c.kind, c.row));
        EXPECT_FALSE(out.done) << c.what;
        if (c.silent) {
            EXPECT_TRUE(out.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(out.messages.size(), 1u) << c.what;
            EXPECT_EQ(out.messages[0].text, c.message) << c.what;
        }
        EXPECT_EQ(readFile(file), before) << c.what;
        // The table in memory is checked as well as the file: rows appended and then not saved
        // would leave the file intact but would reach it with the next save. For the broken block
        // this is 1 * 32 + 5 = 37.
        EXPECT_EQ(window.session().find(knockout::bracketTableName(c.kind))->recordCount(),
                  static_cast<int>(c.existing.size()) * knockout::blockRows(c.kind) + c.extraRows)
            << c.what;
        EXPECT_EQ(window.arr, arr) << c.what;
        EXPECT_EQ(window.aktiv, c.existing.front().number) << c.what;
        EXPECT_EQ(window.repaints, 0) << c.what;
        EXPECT_FALSE(window.bracketChanged) << c.what;
    }
}

// Shows that a builder passed as the last argument is called once, with the number already worked
// out, and that its rows are the ones saved.
TEST(CreateDiscipline, TheBlockComesFromTheBuilderGiven) {
    TempFolder tmp;
    writeBracket(tmp, DrawKind::Ko16, {{4, "Jungen U15", "J U15"}});
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko16);
    QStringList calls;
    // Records its arguments and then hands them on to appendDisciplineBlock, so the call can be
    // checked while the table is still filled with a real block.
    const auto builder = [&](store::Table& t, DrawKind kind, int number, const QString& name,
                             const QString& ak) {
        calls << QStringLiteral("%1 %2 %3 %4")
                     .arg(knockout::kindText(kind))
                     .arg(number)
                     .arg(name, ak);
        knockout::appendDisciplineBlock(t, kind, number, name, ak);
    };
    ASSERT_TRUE(window
                    .take(knockout::createDiscipline(window, DrawKind::Ko16,
                                                     ageClass("Mädchen U18", "M U18"), builder))
                    .done);
    EXPECT_EQ(calls, QStringList{s("16er 5 Mädchen U18 M U18")});
    // Two blocks of 96 rows: discipline 4, which was there before, and the new 5.
    EXPECT_EQ(loadTable(tmp, QStringLiteral("KO_Hpt_Tro")).recordCount(), 192);
    {
        // The new block is the engine's, row for row.
        const store::Table made = loadTable(tmp, QStringLiteral("KO_Hpt_Tro"));
        const auto fresh = knockout::engine::firstDisciplineTable(
            s("x.dbf"), knockout::engine::ko16System(), 5, s("Mädchen U18"), s("M U18"));
        ASSERT_TRUE(fresh);
        // The new block starts at row index 96, behind that of discipline 4, and is compared with
        // rows 0 to 95 of a table built on its own for the same number. Raw cells are compared, so
        // padding and blank fields have to match as well.
        for (int r = 0; r < 96; ++r)
            for (int f = 0; f < made.fieldCount(); ++f)
                ASSERT_EQ(made.raw(96 + r, f), fresh->raw(r, f)) << "row " << r + 1;
    }
    // A number already in the table gets no second block.
    store::Table t = loadTable(tmp, QStringLiteral("KO_Hpt_Tro"));
    knockout::appendDisciplineBlock(t, DrawKind::Ko16, 4, s("Damen"), s("Damen"));
    EXPECT_EQ(t.recordCount(), 192);
}

// Deletes the middle one of three disciplines and follows the effect through each table that
// refers to it. Every table also holds rows that resemble the deleted discipline but belong to
// another one, and these must survive.
TEST(DeleteDiscipline, ASixteenPlayerDisciplineTakesItsPlayersDefinitionsAndTables) {
    TempFolder tmp;
    writeBracket(
        tmp, DrawKind::Ko16,
        {{1, "Jungen U15", "J U15"}, {2, "Mädchen U15", "M U15"}, {3, "Schüler A", "Schüler A"}});
    // Two players belong to discipline 2 and both must go. Number 12 only contains the digit and
    // stays, so numbers have to be compared whole.
    writePlayers(tmp, QStringLiteral("TLN_Haupt"),
                 {{"1", "Adam"}, {"2", "Berta"}, {"12", "Carl"}, {"2", "Dora"}});
    writePlayers(tmp, QStringLiteral("TLN_Trost"), {{"2", "Emil"}, {"3", "Frida"}});
    // Same number, but the player table of the eight-player kind, which a sixteen-player deletion
    // must not touch.
    writePlayers(tmp, QStringLiteral("Tln_Hpt8_Tro8"), {{"2", "Gustav"}});
    // Sixteen-player discipline 2 has the code 2 + 50 = 52, so H52 and T52 go. H02 and T02 belong
    // to the eight-player discipline 2, H51 to its neighbour, and H5 is merely the beginning of
    // H52; these stay.
    writeRuvDef(tmp, {{"H51", "J15", 2},
                      {"H52", "M15", 2},
                      {"T52", "M15", -3},
                      {"H02", "M15", 2},
                      {"T02", "M15", -3},
                      {"H5", "X", 1}});
    // A table belongs to the deleted discipline only if both caption and kind fit. That holds for
    // tables 1 and 4; table 2 has the other kind and table 3 the other caption.
    writeTables(tmp, {{"Mädchen U15", "16er"},
                      {"Mädchen U15", "8er"},
                      {"Jungen U15", "16er"},
                      {"Mädchen U15", "16er"}});
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko16);
    // The window shows discipline 3 while 2 is deleted, so its number and heading must not change.
    window.aktiv = 3;
    window.heading = s("Schüler A");
    // The window holds the definitions open; the deletion closes them again.
    window.session().open(QStringLiteral("ruv_def"));

    // Only builds the question and deletes nothing; the entry is still in the list for the calls
    // that follow.
    EXPECT_EQ(knockout::deleteQuestion(window.arr[1]).text,
              s("'Mädchen U15'   Haupt-/Trost-KO-Feld löschen ?"));
    EXPECT_EQ(knockout::deleteQuestion(window.arr[1]).title,
              s("ACHTUNG:  KO-Daten werden gelöscht !"));
    EXPECT_EQ(knockout::deleteQuestion(window.arr[1]).icon, platform::Icon::Stop);
    EXPECT_EQ(knockout::deleteQuestion(window.arr[1]).buttons, platform::Buttons::YesNo);

    const platform::Outcome out =
        window.take(knockout::deleteDiscipline(window, DrawKind::Ko16, window.arr[1]));
    ASSERT_TRUE(out.done);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, s("ERLEDIGT !"));
    EXPECT_EQ(out.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(out.messages[0].timeoutMs, 800);

    // The block behind the gap keeps its number 3 and its 96 rows; the disciplines are not
    // renumbered.
    EXPECT_EQ(blocksOf(loadTable(tmp, QStringLiteral("KO_Hpt_Tro")), DrawKind::Ko16),
              QStringList({s("1 Jungen U15 d1r1 d1r96"), s("3 Schüler A d3r1 d3r96")}));
    EXPECT_EQ(playerRows(tmp, QStringLiteral("TLN_Haupt")),
              QStringList({s("1 Adam"), s("12 Carl")}));
    EXPECT_EQ(playerRows(tmp, QStringLiteral("TLN_Trost")), QStringList{s("3 Frida")});
    EXPECT_EQ(playerRows(tmp, QStringLiteral("Tln_Hpt8_Tro8")), QStringList{s("2 Gustav")});
    EXPECT_EQ(ruvDefRows(tmp),
              QStringList({s("H51 J15 2"), s("H02 M15 2"), s("T02 M15 -3"), s("H5 X 1")}));
    // Tables are freed, not removed: rows 1 and 4 lose their players, kind, caption and call time
    // but keep table number and umpire. Rows 2 and 3 stay occupied.
    EXPECT_EQ(
        tableRows(tmp),
        QStringList({s("1||||Schiri 1|1|leer"), s("2|Anna|8er|Mädchen U15|Schiri 2|2|belegt"),
                     s("3|Anna|16er|Jungen U15|Schiri 3|3|belegt"), s("4||||Schiri 4|4|leer")}));
    EXPECT_EQ(window.session().find(QStringLiteral("ruv_def")), nullptr);

    EXPECT_EQ(names(window.arr), QStringList({s("1 Jungen U15"), s("3 Schüler A")}));
    EXPECT_EQ(window.aktiv, 3);
    EXPECT_EQ(window.heading, s("Schüler A"));
    EXPECT_TRUE(window.bracketChanged);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(window.tableRefreshes, 1);
}

// The only discipline is also the one on show, so the window has nothing left to fall back on and
// goes to its empty state.
TEST(DeleteDiscipline, TheShownDisciplineLeavesTheWindowEmpty) {
    TempFolder tmp;
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen U15", "J U15"}});
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko8);
    window.aktiv = 1;
    window.heading = s("Jungen U15");
    // No player tables, definitions or occupancy: those steps are skipped.
    ASSERT_TRUE(window.take(knockout::deleteDiscipline(window, DrawKind::Ko8, window.arr[0])).done);
    // The table file stays, with no rows in it.
    EXPECT_EQ(loadTable(tmp, QStringLiteral("KO_Hpt8_Tro8")).recordCount(), 0);
    EXPECT_EQ(window.arr, knockout::emptyDisciplineList());
    EXPECT_EQ(window.aktiv, 0);
    EXPECT_EQ(window.heading, s("-- leer --"));
    // A skipped step must not create the table it did not find.
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("ruv_def")));
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Tln_Hpt8_Tro8")));
}

TEST(DeleteDiscipline, ANumberBeyondTheCodeTouchesNoOtherDefinitions) {
    // A sixteen-player discipline 50 from an older table: its code "100" would be cut to "10",
    // the eight-player discipline 10's.
    TempFolder tmp;
    // Number 50 has to be written straight into the table, because createDiscipline refuses it for
    // this kind.
    writeBracket(tmp, DrawKind::Ko16, {{50, "Jungen U15", "J U15"}});
    writeRuvDef(tmp, {{"H10", "J15", 2}, {"T10", "J15", -3}});
    const QByteArray before = readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf")));
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko16);
    ASSERT_TRUE(
        window.take(knockout::deleteDiscipline(window, DrawKind::Ko16, window.arr[0])).done);
    EXPECT_EQ(readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf"))), before);
    // Only the definitions are left alone; the discipline's own 96 rows are deleted as usual.
    EXPECT_EQ(loadTable(tmp, QStringLiteral("KO_Hpt_Tro")).recordCount(), 0);
}

// The row count has to be checked before the first table is changed. The bracket, the players and
// the definitions are separate files, so a refusal halfway would leave them contradicting each
// other.
TEST(DeleteDiscipline, ABrokenTableIsRefusedWithNothingDeleted) {
    TempFolder tmp;
    // Two blocks and 3 stray rows make 2 * 32 + 3 = 67, which is no multiple of 32. The player and
    // the code H01 below belong to discipline 1, so a deletion that went ahead would change those
    // files.
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen U15", "J U15"}, {2, "Damen", "Damen"}}, 3);
    writePlayers(tmp, QStringLiteral("Tln_Hpt8_Tro8"), {{"1", "Adam"}});
    writeRuvDef(tmp, {{"H01", "J15", 2}});
    const QString bracketFile = tmp.folder().find(QStringLiteral("KO_Hpt8_Tro8.dbf"));
    const QByteArray bracket = readFile(bracketFile);
    const QByteArray ruvDef = readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf")));
    const QByteArray players = readFile(tmp.folder().find(QStringLiteral("Tln_Hpt8_Tro8.dbf")));
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko8);
    // The discipline is given by hand, so the call does not depend on the list the window made
    // from the broken table.
    const platform::Outcome out =
        window.take(knockout::deleteDiscipline(window, DrawKind::Ko8, {s("Jungen U15"), 1, {}}));
    EXPECT_FALSE(out.done);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text,
              s("Die Tabelle 'KO_Hpt8_Tro8' hat 67 Zeilen, eine Disziplin belegt aber 32 Zeilen.\r"
                "Die KO-Felder bleiben unverändert."));
    EXPECT_EQ(readFile(bracketFile), bracket);
    EXPECT_EQ(readFile(tmp.folder().find(QStringLiteral("ruv_def.dbf"))), ruvDef);
    EXPECT_EQ(readFile(tmp.folder().find(QStringLiteral("Tln_Hpt8_Tro8.dbf"))), players);
    EXPECT_EQ(window.repaints, 0);
    EXPECT_FALSE(window.bracketChanged);
}

// Here the request itself is valid and the write fails. Creation and deletion are tried one after
// the other on the same window, so the second also relies on the first having left nothing behind.
TEST(CreateDiscipline, ABracketFileThatCannotBeReplacedChangesNothing) {
    TempFolder tmp;
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen U15", "J U15"}});
    const QString file = tmp.folder().find(QStringLiteral("KO_Hpt8_Tro8.dbf"));
    StandInWindow window(tmp.folder());
    window.load(DrawKind::Ko8);
    // Taken only after the table is written and loaded, as the fixture itself could not write it
    // any more. Being declared after the folder, it is destroyed before it.
    ImmutableFile held(file);
    if (!held.active()) GTEST_SKIP() << "the file system cannot hold a file unchangeable";

    const platform::Outcome created =
        window.take(knockout::createDiscipline(window, DrawKind::Ko8, ageClass("Damen", "Damen")));
    EXPECT_FALSE(created.done);
    ASSERT_EQ(created.messages.size(), 1u);
    EXPECT_TRUE(created.messages[0].text.contains(u"KO_Hpt8_Tro8"))
        << created.messages[0].text.toStdString();
    const platform::Outcome deleted =
        window.take(knockout::deleteDiscipline(window, DrawKind::Ko8, window.arr[0]));
    EXPECT_FALSE(deleted.done);
    // The window's table and list are as they were, so nothing wrong is written later.
    EXPECT_EQ(window.session().find(QStringLiteral("KO_Hpt8_Tro8"))->recordCount(), 32);
    EXPECT_EQ(names(window.arr), QStringList{s("1 Jungen U15")});
    // A creation that had gone through would have made the new discipline 2 the current one.
    EXPECT_EQ(window.aktiv, 0);
    EXPECT_EQ(window.repaints, 0);
    EXPECT_FALSE(window.bracketChanged);
}
