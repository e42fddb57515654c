// The player tables of the sixteen- and eight-player main and consolation systems under the
// engine's player registry.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <functional>
#include <vector>

#include "knockout/common/player_tables.h"
#include "knockout/engine/main_consolation_players.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "support/temp_folder.h"

using namespace knockout::engine;

namespace {

// One row of a player table as the cases write and expect it.
struct Row {
    // Compared with the trimmed field, so the cases write "1" although the table pads the value to
    // the column's width.
    const char* disz;
    const char* hptTro;  // eight-player only
    // The number counts within the discipline while setz counts within one draw, so the two must
    // fit: sixteen-player consolation numbers start at 49, which makes 51 seed 3; in the
    // eight-player system they start at 17, which makes 19 seed 3.
    int lfd;
    int setz;
    const char* name;
    // A deleted row still counts as a record, so the expected rows have to list it; one that was
    // freed is listed blank as well.
    bool deleted = false;
    const char* gruppe = "";
};

// Builds the table in memory with the layout of the chosen system. The flag has to match the draws
// the registry gets later, because only the eight-player layout has the Hpt_Tro column.
store::Table table(bool eight, const std::vector<Row>& rows) {
    store::Table t(QStringLiteral("players.dbf"),
                   eight ? knockout::tlnHpt8Tro8Record() : knockout::tlnHauptTrostRecord());
    for (const Row& r : rows) {
        const int i = t.appendBlank();
        t.setText(i, "Disz", QString::fromLatin1(r.disz));
        if (eight) t.setText(i, "Hpt_Tro", QString::fromLatin1(r.hptTro));
        // A row with neither number, seed nor name keeps both integers as appendBlank left them. A
        // named row without a slot, such as "Ohne Platz", gets zeros written, so the registry
        // meets a stored number 0 there.
        if (r.lfd || r.setz || *r.name) {
            t.setInteger(i, "Lfd_Nr", r.lfd);
            t.setInteger(i, "Setz_Nr", r.setz);
        }
        t.setText(i, "Name", QString::fromUtf8(r.name));
        t.setText(i, "Gruppe", QString::fromLatin1(r.gruppe));
        // Marking comes last and takes nothing away: the deleted row "Weg" still carries number 6,
        // and the registry has to pass it over because of the mark alone.
        t.setDeleted(i, r.deleted);
    }
    return t;
}

// Everything but the name is fixed, so a test can compare each written column with a constant. The
// discipline's name is not part of the person; it comes from the registry.
PlayerData person(const char* name) {
    PlayerData p;
    p.name = QString::fromUtf8(name);
    p.club = QStringLiteral("TTC Mitte");
    p.district = QStringLiteral("Nord");
    p.internalNr = QStringLiteral("NU4711");
    p.ageGroup = QStringLiteral("Jungen U15");
    p.player = QStringLiteral("P1");
    p.birthYear = QStringLiteral("2011");
    return p;
}

// One operation on one table: before is filled in, op runs once, and after must then describe the
// whole table, row by row and in order.
struct Case {
    const char* what;
    bool eight;
    std::vector<Row> before;
    // The table is taken by reference, and the placeholders of std::bind pass it on as such, so a
    // bound enter changes the same table that is checked afterwards.
    std::function<void(const MainConsolationPlayers&, store::Table&)> op;
    std::vector<Row> after;
};

void expectRows(const store::Table& t, bool eight, const std::vector<Row>& rows) {
    // Stops this function on a wrong count, since the loop below indexes rows by the table's
    // record number and would otherwise run past its end.
    ASSERT_EQ(t.recordCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < t.recordCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        const Row& r = rows[i];
        EXPECT_EQ(t.isDeleted(i), r.deleted);
        EXPECT_EQ(t.trimmed(i, "Disz"), QString::fromLatin1(r.disz));
        // The sixteen-player layout has no such column, so its cases leave hptTro empty and it is
        // not read.
        if (eight) {
            EXPECT_EQ(t.trimmed(i, "Hpt_Tro"), QString::fromLatin1(r.hptTro));
        }
        // Read through intOr0, so the blanked numbers of a freed row are expected as 0; a blank
        // and a stored 0 cannot be told apart here.
        EXPECT_EQ(t.intOr0(i, "Lfd_Nr"), r.lfd);
        EXPECT_EQ(t.intOr0(i, "Setz_Nr"), r.setz);
        EXPECT_EQ(t.trimmed(i, "Name"), QString::fromUtf8(r.name));
        EXPECT_EQ(t.trimmed(i, "Gruppe"), QString::fromLatin1(r.gruppe));
    }
}

// Number and name stand first so that std::bind can fix them and leave registry and table open, in
// the order in which Case::op passes them.
void enter(int n, const char* name, const MainConsolationPlayers& reg, store::Table& t) {
    reg.enter(t, n, person(name));
}

using std::placeholders::_1;
using std::placeholders::_2;

TEST(MainConsolationPlayers, RowsByDisciplineDrawAndNumber) {
    // The order of the rows matters. A row that is used again keeps its place, while a new one is
    // appended at the end. In the case with "Fremd" the row of discipline 2 comes first and has
    // the same number 3, so a search by number alone would overwrite the wrong person. In the case
    // with "Doppelt" the second row has number 5 but seed 0, so rows are found by number and not
    // by seed.
    const Case cases[] = {
        {"a consolation player of the sixteen-player system: seed 3, number 51",
         false,
         {},
         std::bind(enter, 51, "Neu", _1, _2),
         {{"1", "", 51, 3, "Neu"}}},
        {"an eight-player consolation player is marked TROST",
         true,
         {},
         std::bind(enter, 19, "Neu", _1, _2),
         {{"1", "TROST", 19, 3, "Neu"}}},
        {"the slot's former row is emptied and used again; other disciplines stay",
         false,
         {{"2", "", 3, 3, "Fremd"}, {"1", "", 3, 3, "Alt", false, "A1"}},
         std::bind(enter, 3, "Neu", _1, _2),
         {{"2", "", 3, 3, "Fremd"}, {"1", "", 3, 3, "Neu"}}},
        {"the other eight-player draw keeps its row of the same seed",
         true,
         {{"1", "HAUPT", 3, 3, "Haupt"}},
         std::bind(enter, 19, "Neu", _1, _2),
         {{"1", "HAUPT", 3, 3, "Haupt"}, {"1", "TROST", 19, 3, "Neu"}}},
        {"a second row under the number goes: one row per slot",
         false,
         {{"1", "", 5, 5, "Alt"}, {"1", "", 5, 0, "Doppelt"}},
         std::bind(enter, 5, "Neu", _1, _2),
         {{"1", "", 5, 5, "Neu"}, {"", "", 0, 0, "", true}}},
        {"a qualifier without slot (number 0) is nobody's row",
         false,
         {{"1", "", 0, 0, "Ohne Platz"}},
         std::bind(enter, 4, "Neu", _1, _2),
         {{"1", "", 0, 0, "Ohne Platz"}, {"1", "", 4, 4, "Neu"}}},
        {"number 0 enters nobody",
         false,
         {{"1", "", 0, 0, "Ohne Platz"}},
         std::bind(enter, 0, "Neu", _1, _2),
         {{"1", "", 0, 0, "Ohne Platz"}}},
        {"a deleted row is never used again",
         false,
         {{"1", "", 6, 6, "Weg", true}},
         std::bind(enter, 6, "Neu", _1, _2),
         {{"1", "", 6, 6, "Weg", true}, {"1", "", 6, 6, "Neu"}}},
        {"freeing blanks and marks deleted, in the discipline only",
         false,
         {{"1", "", 7, 7, "Frei"}, {"2", "", 7, 7, "Bleibt"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.free(t, 7); },
         {{"", "", 0, 0, "", true}, {"2", "", 7, 7, "Bleibt"}}},
        {"freeing number 0 frees nobody",
         false,
         {{"1", "", 0, 0, "Ohne Platz"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.free(t, 0); },
         {{"1", "", 0, 0, "Ohne Platz"}}},
        {"a move in the consolation draw: 51 becomes 53, seed 3 becomes 5",
         false,
         {{"1", "", 51, 3, "Zieht"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.renumber(t, 51, 53); },
         {{"1", "", 53, 5, "Zieht"}}},
        {"a move onto a number still held frees that row first",
         false,
         {{"1", "", 1, 1, "Zieht"}, {"1", "", 9, 9, "Alt"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.renumber(t, 1, 9); },
         {{"1", "", 9, 9, "Zieht"}, {"", "", 0, 0, "", true}}},
        {"a move between the eight-player draws takes the draw mark along",
         true,
         {{"1", "HAUPT", 3, 3, "Zieht"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.renumber(t, 3, 19); },
         {{"1", "TROST", 19, 3, "Zieht"}}},
        {"renumbering from 0 moves nobody",
         false,
         {{"1", "", 0, 0, "Ohne Platz"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.renumber(t, 0, 2); },
         {{"1", "", 0, 0, "Ohne Platz"}}},
        {"a swap in the main draw: 1 and 7 exchange number and seed",
         false,
         {{"1", "", 1, 1, "Eins"}, {"1", "", 7, 7, "Sieben"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.swap(t, 1, 7); },
         {{"1", "", 7, 7, "Eins"}, {"1", "", 1, 1, "Sieben"}}},
        {"a swap between the eight-player draws: 2 and 20, positions 2 and 4",
         true,
         {{"1", "HAUPT", 2, 2, "Haupt"}, {"1", "TROST", 20, 4, "Trost"}},
         [](const MainConsolationPlayers& reg, store::Table& t) { reg.swap(t, 2, 20); },
         {{"1", "TROST", 20, 4, "Haupt"}, {"1", "HAUPT", 2, 2, "Trost"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store::Table t = table(c.eight, c.before);
        // One flag picks both the table's layout and the registry's draws, which keeps the two in
        // step. The registry works for discipline 1, so rows with Disz "2" must come through each
        // case untouched.
        const MainConsolationPlayers reg(c.eight ? kEightPlayerDraws : kSixteenPlayerDraws, 1,
                                         QStringLiteral("Jungen U15"));
        c.op(reg, t);
        expectRows(t, c.eight, c.after);
    }
}

// Everything a placement writes, and the fields a seeding wrote before are emptied.
TEST(MainConsolationPlayers, EnterWritesThePerson) {
    // Number 17 is the first of the eight-player consolation draw, hence TROST and seed 1. The row
    // already belongs to that slot and carries a group, so the placement has to use it again and
    // clear what it held.
    store::Table t = table(true, {{"3", "TROST", 17, 1, "Alt", false, "B2"}});
    // Set separately because Row has no member for this field.
    t.setInteger(0, "Platz", 2);
    const MainConsolationPlayers reg(kEightPlayerDraws, 3, QStringLiteral("Mädchen U13"));
    reg.enter(t, 17, person("Jäger"));
    // Still one record: the old row was used again and nothing was appended. The checks below all
    // read row 0.
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.text(0, "Disz"), QStringLiteral("3  "));  // left-aligned
    EXPECT_EQ(t.trimmed(0, "Hpt_Tro"), QStringLiteral("TROST"));
    EXPECT_EQ(t.intOr0(0, "Setz_Nr"), 1);
    EXPECT_EQ(t.intOr0(0, "Lfd_Nr"), 17);
    EXPECT_EQ(t.trimmed(0, "Name"), QStringLiteral("Jäger"));
    EXPECT_EQ(t.trimmed(0, "Verein"), QStringLiteral("TTC Mitte"));
    EXPECT_EQ(t.trimmed(0, "Bezirk"), QStringLiteral("Nord"));
    EXPECT_EQ(t.trimmed(0, "InternalNr"), QStringLiteral("NU4711"));
    // Age group and discipline have different values in this test, so a registry that wrote one
    // into the other's column would fail here or at Disziplin.
    EXPECT_EQ(t.trimmed(0, "Age_Group"), QStringLiteral("Jungen U15"));
    EXPECT_EQ(t.trimmed(0, "Player"), QStringLiteral("P1"));
    EXPECT_EQ(t.trimmed(0, "Geb_Jahr"), QStringLiteral("2011"));
    EXPECT_EQ(t.trimmed(0, "Disziplin"), QStringLiteral("Mädchen U13"));
    EXPECT_TRUE(t.trimmed(0, "Gruppe").isEmpty());
    // The field must be blank and not merely 0, so this asks integer() for a missing value; intOr0
    // would give 0 in both cases.
    EXPECT_FALSE(t.integer(0, "Platz").has_value());
}

TEST(MainConsolationPlayers, LayoutsOfThePlayerTables) {
    const store::Layout& sixteen = knockout::tlnHauptTrostRecord();
    const store::Layout& eight = knockout::tlnHpt8Tro8Record();
    // Both sizes are asserted first because the checks below index up to the last field, 40 and
    // 41.
    ASSERT_EQ(sixteen.size(), 41u);
    ASSERT_EQ(eight.size(), 42u);
    EXPECT_EQ(sixteen[39].name, QStringLiteral("Disziplin"));
    EXPECT_EQ(sixteen[39].width, 20);
    EXPECT_EQ(sixteen[40].name, QStringLiteral("Geb_Jahr"));
    EXPECT_EQ(sixteen[40].width, 4);
    // The additional field sits before the last two, not at the end, so Disziplin moves from 39 to
    // 40 and Geb_Jahr from 40 to 41.
    EXPECT_EQ(eight[39].name, QStringLiteral("Hpt_Tro"));
    EXPECT_EQ(eight[39].width, 5);
    EXPECT_EQ(eight[40].name, QStringLiteral("Disziplin"));
    EXPECT_EQ(eight[41].name, QStringLiteral("Geb_Jahr"));
    // Only the spelling counts here, as upper and lower case are levelled first.
    EXPECT_EQ(sixteen[0].name.toLower(), QStringLiteral("disz"));
}

}  // namespace

namespace {

// A missing player table is created before a placement writes into it; the sixteen-player
// system creates both of its tables together; a table that exists keeps its rows.
TEST(MainConsolationPlayers, MissingPlayerTablesAreCreated) {
    const TempFolder tmp;
    // Declared after the folder it works in, so it is destroyed before the folder is.
    store::Session session(tmp.folder());
    {
        store::Table trost(tmp.file(QStringLiteral("tln_trost.dbf")),
                           knockout::tlnHauptTrostRecord());
        trost.setText(trost.appendBlank(), "Name", QStringLiteral("Bleibt"));
        trost.save();
    }
    // The bytes are kept, not the rows, so a table written anew with the same content but a
    // different header would also be noticed.
    const QByteArray trostBefore = readFile(tmp.file(QStringLiteral("tln_trost.dbf")));
    knockout::createMissingPlayerTables(session,
                                        knockout::callerTraits(knockout::PickerCaller::Ko16));
    const store::Table haupt = store::Table::load(tmp.file(QStringLiteral("TLN_Haupt.dbf")));
    // A DBF header holds 32 bytes for each field, so the size shows the number of fields: 296 + 32
    // * 41 = 1608.
    EXPECT_EQ(haupt.headerSize(), 296 + 32 * 41);
    EXPECT_EQ(haupt.recordCount(), 0);
    EXPECT_EQ(readFile(tmp.file(QStringLiteral("tln_trost.dbf"))), trostBefore);
    // Each caller creates the tables of its own system only, so the eight-player table must still
    // be absent at this point.
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Tln_Hpt8_Tro8")));

    knockout::createMissingPlayerTables(session,
                                        knockout::callerTraits(knockout::PickerCaller::Ko8));
    const store::Table eight = store::Table::load(tmp.file(QStringLiteral("Tln_Hpt8_Tro8.dbf")));
    EXPECT_EQ(eight.headerSize(), 296 + 32 * 42);
    // Field names come back from the file in upper case, while the layout in memory spells this
    // one Hpt_Tro.
    EXPECT_EQ(eight.layout()[39].name, QStringLiteral("HPT_TRO"));

    knockout::createMissingPlayerTables(session,
                                        knockout::callerTraits(knockout::PickerCaller::Top24A));
    // By the same sum, 712 = 296 + 32 * 13, which makes thirteen fields.
    EXPECT_EQ(store::Table::load(tmp.file(QStringLiteral("Top24aSpieler.dbf"))).headerSize(), 712);
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Top24Spieler")));
}

}  // namespace
