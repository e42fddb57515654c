/*
 * Writes small bracket tables into a temporary folder, lets the engine derive the table occupancy
 * from them and compares the result row by row. A bracket row counts as a call when its Gew holds
 * a "<Tisch:" text, and its T_1 then names the table, which is record number T_1 - 1 of the
 * occupancy. The first tests use hand-made rows and an occupancy created in the session; the later
 * ones use the built Top48 bracket and the entry points, which find their tables by name. Files
 * have to be saved before a session can open them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_work_tables.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "support/temp_folder.h"

using namespace store;
using knockout::engine::OccupancyProgram;

namespace {

// One bracket row in the order of the fields written below. A called match has "<Tisch: n" in gew
// and the number, right-aligned to two characters, in t1; a decided one has the winner's name in
// gew.
struct Row {
    int d3, setzNr, mal, skp, lfdNr, gNr1;
    const char* spi;
    const char* gew;
    const char* t1;
};

// A bracket table with the given rows; D_1 "H", D_0 2 throughout.
void writeBracket(const TempFolder& tmp, const char* name, const Layout& layout,
                  std::initializer_list<Row> rows) {
    Table t(tmp.file(QString::fromLatin1(name) + QStringLiteral(".dbf")), layout);
    int n = 0;
    for (const auto& x : rows) {
        const int r = t.appendBlank();
        t.setInteger(r, "D_0", 2);
        t.setText(r, "D_1", QStringLiteral("H"));
        // Only the Top48 layout has D_2, so the check lets one helper write both kinds of bracket.
        if (t.hasField("D_2")) t.setText(r, "D_2", QStringLiteral("ob"));
        t.setInteger(r, "D_3", x.d3);
        t.setInteger(r, "Setz_Nr", x.setzNr);
        t.setInteger(r, "Mal", x.mal);
        t.setInteger(r, "Skp", x.skp);
        t.setInteger(r, "Lfd_nr", x.lfdNr);
        t.setInteger(r, "G_Nr1", x.gNr1);
        t.setText(r, "Spi", QString::fromUtf8(x.spi));
        t.setText(r, "Gew", QString::fromUtf8(x.gew));
        t.setText(r, "T_1", QString::fromLatin1(x.t1));
        t.setText(r, "Bemerkung", QStringLiteral("Damen"));
        // Each row gets its own minute, 09:00 for the first and 09:01 for the second, so a call
        // time in the occupancy shows which row it was taken from.
        t.setDateTime(r, "Aufruf_am",
                      QDateTime(QDate(2026, 12, 27), QTime(9, 0).addSecs(60 * n++), Qt::UTC));
    }
    // The tests read the bracket through a session on the folder, so it has to be on disk before
    // they go on.
    t.save();
}

// Creates the occupancy inside the session, with the tables numbered from 1 in record order.
// Record r therefore stands for table r + 1, which the index arithmetic of the tests relies on.
Table& emptyOccupancy(Session& s, const Layout& layout, int rows, const char* name = "Ziel") {
    Table& t = s.create(QString::fromLatin1(name), layout);
    for (int i = 1; i <= rows; ++i)
        t.setText(t.appendBlank(), "tisch", QString::number(i).rightJustified(2, u' '));
    return t;
}

// The common bracket record with D_2 added at its end, which tells the two halves of a Top48
// discipline apart. The static is built on the first call, and the reference stays valid for the
// rest of the run.
const Layout& top48Layout() {
    static const Layout l = [] {
        Layout x = knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
        x.push_back(field(QStringLiteral("D_2"), FieldType::Character, 2));
        return x;
    }();
    return l;
}

const Layout& top48Occupancy() {
    // The field names are lower case here and mixed case in other layouts; the tests read them in
    // either spelling, so the lookup has to ignore case.
    static const Layout l = parseLayout(QStringLiteral(R"(
        tisch     C 2
        spieler1  C 22
        spieler2  C 22
        spinr1    N 3
        spinr2    N 3
        d_1       C 1
        d_2       C 2
        feldname  C 3
        aufruf_am T
    )"));
    return l;
}

}  // namespace

// Two calls in one draw, to tables 4 and 2. The first-round match takes its players from Spi, the
// second-round match from the Gew of the rows around it.
TEST(TableOccupancy, FirstAndSecondRoundCallsGetTheirSlotLabelsAndPlayers) {
    TempFolder tmp;
    writeBracket(tmp, "Top48", top48Layout(),
                 {{1, 1, 1, 1, 1, 0, "Adler", "Adler", ""},
                  {1, 2, 2, 2, 0, 0, "", "<Tisch: 4", " 4"},
                  {1, 3, 1, -1, 3, 0, "Berg", "<Tisch: 2", " 2"},
                  {1, 4, 3, 4, 4, 0, "Cramer", "", ""}});
    Session s(tmp.folder());
    // Row 2 (Setz_Nr 2) waits for the winners of rows 1 and 3; put one in row 3 for the test.
    Table& ko = s.open(QStringLiteral("Top48"));
    ko.setText(2, "Gew", QStringLiteral("<Tisch: 2"));
    ko.setInteger(2, "G_Nr1", 0);
    Table& occ = emptyOccupancy(s, top48Occupancy(), 24);
    knockout::engine::rebuildOccupancy(OccupancyProgram::Top48, s, occ, QStringLiteral("Top48"),
                                       QStringLiteral("16er"), false);

    // Setz_Nr 3 in the first round: R5, the players of that row and the next.
    EXPECT_EQ(occ.trimmed(1, "feldname"), QStringLiteral("R5"));
    EXPECT_EQ(occ.trimmed(1, "spieler1"), QStringLiteral("Berg"));
    EXPECT_EQ(occ.trimmed(1, "spieler2"), QStringLiteral("Cramer"));
    // In the first round the number comes from Lfd_nr, here that of Cramer's row.
    EXPECT_EQ(occ.integer(1, "spinr2"), 4);
    EXPECT_EQ(occ.trimmed(1, "d_2"), QStringLiteral("ob"));
    // Setz_Nr 2 in the second round: R2 with the winner slots of the rows above and below.
    EXPECT_EQ(occ.trimmed(3, "feldname"), QStringLiteral("R2"));
    // Row 0 is decided, so its Gew gives the name Adler. Row 2 is itself still called, and its
    // call text is carried over as it stands in place of a winner.
    EXPECT_EQ(occ.trimmed(3, "spieler1"), QStringLiteral("Adler"));
    EXPECT_EQ(occ.trimmed(3, "spieler2"), QStringLiteral("<Tisch: 2"));
    EXPECT_EQ(occ.dateTime(3, "aufruf_am"), ko.dateTime(1, "Aufruf_am"))
        << "call time of the match row";
    // No row calls table 1, so its record has to stay as it was created.
    EXPECT_TRUE(occ.isBlank(0, "feldname"));
}

// The label depends on the block in D_3, the Setz_Nr, the round, the program and the draw size
// together. Each case writes a bracket with one call to table 1 and reads the label from record 0.
TEST(TableOccupancy, SlotLabelsPerDrawBlockAndProgram) {
    struct Case {
        OccupancyProgram prog;
        const char* size;
        int d3, setzNr;
        bool first;
        const char* label;  // "" = nothing written
    };
    // The same position can differ by program or by size: D_3 2 with Setz_Nr 3 gives S5 in Top24a
    // and nothing in HptTro, and D_3 4 with Setz_Nr 1 gives P25 for "16er" and P9 for "8er". A
    // block that a program does not place leaves the record blank.
    const Case cases[] = {
        {OccupancyProgram::HptTro, "16er", 2, 3, true, ""},
        {OccupancyProgram::Top24a, "16er", 2, 3, true, "S5"},
        {OccupancyProgram::HptTro, "8er", 2, 1, false, "S2"},
        {OccupancyProgram::HptTro, "16er", 3, 1, true, ""},
        {OccupancyProgram::Top48, "16er", 3, 2, true, "F3"},
        {OccupancyProgram::HptTro, "16er", 4, 1, true, "P25"},
        {OccupancyProgram::HptTro, "8er", 4, 1, true, "P9"},
        {OccupancyProgram::Top24a, "8er", 4, 2, false, "P12"},
        {OccupancyProgram::HptTro, "16er", 5, 2, true, "P35"},
        {OccupancyProgram::HptTro, "8er", 5, 2, true, ""},
        {OccupancyProgram::HptTro, "16er", 6, 1, true, ""},
        {OccupancyProgram::Top24a, "16er", 6, 1, false, "P42"},
        {OccupancyProgram::HptTro, "8er", 7, 1, false, "P1"},
        {OccupancyProgram::HptTro, "8er", 8, 1, true, "P5"},
        {OccupancyProgram::HptTro, "16er", 9, 1, true, "P9"},
        {OccupancyProgram::HptTro, "8er", 10, 1, true, ""},
        {OccupancyProgram::Top48, "8er", 11, 1, true, "P17"},
        {OccupancyProgram::HptTro, "16er", 12, 1, true, ""},
        {OccupancyProgram::Top24a, "16er", 12, 1, true, "P21"},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        const Layout& layout =
            c.prog == OccupancyProgram::Top48
                ? top48Layout()
                : knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
        // A first-round match needs two rows, the called one and its opponent's right below, both
        // with the player in Spi.
        if (c.first) {
            writeBracket(tmp, "KO", layout,
                         {{c.d3, c.setzNr, 1, 1, 7, 0, "A", "<Tisch: 1", " 1"},
                          {c.d3, c.setzNr + 1, 1, -1, 8, 0, "B", "", ""}});
        } else {
            // For a later round setzNr names the row above the called one. The case with D_3 2 and
            // Setz_Nr 1 therefore calls Setz_Nr 2 and expects S2, with the winners A and B in the
            // rows on either side.
            writeBracket(tmp, "KO", layout,
                         {{c.d3, c.setzNr, 1, 1, 7, 7, "A", "A", ""},
                          {c.d3, c.setzNr + 1, 2, 2, 0, 0, "", "<Tisch: 1", " 1"},
                          {c.d3, c.setzNr + 2, 1, -1, 8, 8, "B", "B", ""}});
        }
        Session s(tmp.folder());
        Table& occ = emptyOccupancy(
            s, c.prog == OccupancyProgram::Top48 ? top48Occupancy() : tables::hptTroTisch(), 2);
        knockout::engine::rebuildOccupancy(c.prog, s, occ, QStringLiteral("KO"),
                                           QString::fromLatin1(c.size),
                                           c.prog == OccupancyProgram::HptTro);
        EXPECT_EQ(occ.trimmed(0, "feldname"), QString::fromLatin1(c.label))
            << "D_3 " << c.d3 << " Setz_Nr " << c.setzNr << " " << c.size;
    }
}

// Both brackets are written into one occupancy, the sixteen-player one first. Table 30 makes it
// grow from 24 records, and two rows of the first bracket name table 3.
TEST(TableOccupancy, GrowsToTheCalledTableAndTheLaterCallOfOneTableWins) {
    TempFolder tmp;
    writeBracket(tmp, "KO_Hpt_Tro",
                 knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
                 {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: 30", "30"},
                  {1, 2, 1, -1, 2, 0, "Berg", "<Tisch: 3", " 3"},
                  {1, 3, 1, 1, 3, 0, "Cramer", "<Tisch: 3", " 3"},
                  {1, 4, 1, -1, 4, 0, "Dorn", "", ""}});
    writeBracket(
        tmp, "KO_Hpt8_Tro8",
        knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
        {{1, 1, 1, 1, 1, 0, "Ernst", "<Tisch: 5", " 5"}, {1, 2, 1, -1, 2, 0, "Fuchs", "", ""}});
    Session s(tmp.folder());
    Table& occ = emptyOccupancy(s, tables::hptTroTisch(), 24);
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt_Tro"),
                                        QStringLiteral("16er"), QStringLiteral("JA"));
    // The second run must add to the table and not start it afresh: Adler at table 30 and Cramer
    // at table 3 come from the first run and are checked after this one.
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt8_Tro8"),
                                        QStringLiteral("8er"), QStringLiteral("JA"));
    // The checks below read record 29, which exists only after the growth, so a smaller count has
    // to stop the test.
    ASSERT_EQ(occ.recordCount(), 30);
    EXPECT_EQ(occ.text(29, "tisch"), QStringLiteral("30"));
    EXPECT_EQ(occ.trimmed(29, "spieler1"), QStringLiteral("Adler"));
    EXPECT_EQ(occ.trimmed(2, "spieler1"), QStringLiteral("Cramer")) << "later call in record order";
    EXPECT_EQ(occ.trimmed(2, "feldname"), QStringLiteral("R5"));
    // _8er and feld_8_16 tell which of the two brackets a match came from, false for Cramer from
    // the "16er" and true for Ernst from the "8er".
    EXPECT_EQ(occ.logical(2, "_8er"), false);
    EXPECT_EQ(occ.trimmed(4, "spieler1"), QStringLiteral("Ernst"));
    EXPECT_EQ(occ.logical(4, "_8er"), true);
    EXPECT_EQ(occ.trimmed(4, "feld_8_16"), QStringLiteral("8er"));
    EXPECT_EQ(occ.trimmed(4, "bemerkung"), QStringLiteral("Damen"));
}

// Covers three ways to write nothing: the bracket table does not exist, its only row names a table
// but is already decided, and a Top48 call lies beyond the last table.
TEST(TableOccupancy, NothingChangesWithoutBracketTableOrCalledMatches) {
    TempFolder tmp;
    // T_1 still holds table 4, but Gew has the winner's name in place of a "<Tisch:" text, so the
    // row is no call.
    writeBracket(tmp, "KO_Hpt_Tro",
                 knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
                 {{1, 1, 1, 1, 1, 0, "Adler", "Adler", " 4"}});
    writeBracket(tmp, "Top48", top48Layout(), {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: 25", "25"}});
    Session s(tmp.folder());
    Table& occ = emptyOccupancy(s, tables::hptTroTisch(), 24);
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt8_Tro8"),
                                        QStringLiteral("8er"), QStringLiteral("JA"));
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt_Tro"),
                                        QStringLiteral("16er"), QStringLiteral("JA"));
    // The second occupancy needs a name of its own because "Ziel" is already taken in this
    // session.
    Table& occ48 = emptyOccupancy(s, top48Occupancy(), 24, "Ziel48");
    knockout::engine::rebuildOccupancy(OccupancyProgram::Top48, s, occ48, QStringLiteral("Top48"),
                                       QStringLiteral("16er"), false);
    EXPECT_EQ(occ48.recordCount(), 24) << "Top48 passes over a table beyond its 24";
    for (int r = 0; r < 24; ++r) {
        EXPECT_TRUE(occ.isBlank(r, "spieler1")) << r;
        EXPECT_TRUE(occ48.isBlank(r, "spieler1")) << r;
    }
}

// ---------------------------------------------------------------------------------------------
// The rebuild on the built Top48 bracket, its three entry points and the copy to compare with.

namespace {

using knockout::engine::OccupancySource;
namespace engine = knockout::engine;

const QDateTime kCalled(QDate(2026, 12, 28), QTime(14, 30, 15), Qt::UTC);

// One quarter of the Top48 bracket: the record where it starts and the D_1 and D_2 values its rows
// carry.
struct PartCase {
    int offset;
    const char* d1;
    const char* d2;
};
// The parts follow each other in steps of 80 records, so row 58 of the D/un part is record 240 +
// 58 - 1 = 297.
constexpr PartCase kParts[] = {{0, "H", "ob"}, {80, "H", "un"}, {160, "D", "ob"}, {240, "D", "un"}};

const Layout& top24aOccupancy() {
    static const Layout l = parseLayout(QStringLiteral(R"(
        Tisch     C 2
        Spieler1  C 22
        Spieler2  C 22
        SpiNr1    N 3
        SpiNr2    N 3
        D_1       C 1
        Feldname  C 3
        Aufruf_am T
    )"));
    return l;
}

// A table of the layout with n free tables, saved under name.
void writeOccupancy(const TempFolder& tmp, const char* name, const Layout& layout, int n) {
    // Unlike emptyOccupancy this goes to disk, so that a session can open the table under the name
    // an entry point looks for.
    Table t(tmp.file(QString::fromLatin1(name) + QStringLiteral(".dbf")), layout);
    for (int i = 1; i <= n; ++i)
        t.setText(t.appendBlank(), "Tisch", QString::number(i).rightJustified(2, u' '));
    t.save();
}

// Marks the match recorded in the row as called to the table.
void call(Table& ko, int row, int table) {
    // Sets the fields that make a row a call and leaves the players alone. The moment is kCalled
    // plus the record number in seconds, which makes it different for every row.
    ko.setText(row, "Gew", QStringLiteral("<Tisch: %1").arg(table));
    ko.setText(row, "T_1", QString::number(table).rightJustified(2, u' '));
    ko.setDateTime(row, "Aufruf_am", kCalled.addSecs(row));
}

}  // namespace

// Places one call to table 7 in the built bracket, for each position in each of the four parts,
// and expects it in record 6 with its label, players, numbers, part and time.
TEST(TableOccupancy, Top48CallsOfTheBuiltDrawGetTheirSlotInEveryPart) {
    struct Case {
        int matchRow;  // rows within the part
        bool firstRound;
        const char* label;
        int upper, lower;
    };
    // Rows count from 1 within the part. In the first round the opponents are the called row and
    // the next; in the second round they are one row above and one below, and in the third two
    // rows away, as with 26 and 30 around row 28.
    const Case cases[] = {
        {3, true, "R5", 3, 4},      // Setz_Nr 3 of the R draw: its players and the next row's
        {2, false, "R2", 1, 3},     // Setz_Nr 2: the winners in R2 and R6
        {28, false, "F4", 26, 30},  // third round of the F draw: F4 against F12
        {57, true, "P25", 57, 58}, {58, false, "P26", 57, 59},
        {69, true, "P1", 69, 70},  {79, true, "P21", 79, 80},
    };
    for (const auto& part : kParts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << part.d1 << part.d2 << " row " << c.matchRow);
            TempFolder tmp;
            Table ko = engine::ko_feld_neu(tmp.file(QStringLiteral("Top48.dbf")));
            // Turns the part's row numbers into record numbers. For row 58 of D/un, upper is 240 +
            // 57 - 1 = 296 and lower is 240 + 59 - 1 = 298.
            const int upper = part.offset + c.upper - 1, lower = part.offset + c.lower - 1;
            // First-round players stand in Spi with their number in Lfd_nr; the players of later
            // rounds are winners, in Gew with their number in G_Nr1.
            const char* name = c.firstRound ? "Spi" : "Gew";
            const char* number = c.firstRound ? "Lfd_nr" : "G_Nr1";
            ko.setText(upper, name, QStringLiteral("Adler"));
            // The number is taken from the record, so it is unique in the bracket, and players
            // read from the wrong part would show up in SpiNr1 or SpiNr2.
            ko.setInteger(upper, number, upper + 1);
            ko.setText(lower, name, QStringLiteral("Berg"));
            ko.setInteger(lower, number, lower + 1);
            // This has to leave the names set above intact. In the first round the called row is
            // also the upper one, but its name is in Spi while the call goes into Gew.
            call(ko, part.offset + c.matchRow - 1, 7);
            ko.save();
            engine::blankTop48Tisch(tmp.file(QStringLiteral("Top48Tisch.dbf"))).save();

            Session s(tmp.folder());
            // Only the occupancy is opened here; the entry point gets nothing but the session and
            // has to find the Top48 bracket by itself.
            Table& occ = s.open(QStringLiteral("Top48Tisch"));
            engine::tischbelTop48Neu(s);
            ASSERT_EQ(occ.recordCount(), 24);
            EXPECT_EQ(occ.trimmed(6, "Feldname"), QString::fromLatin1(c.label));
            EXPECT_EQ(occ.trimmed(6, "Spieler1"), QStringLiteral("Adler"));
            EXPECT_EQ(occ.trimmed(6, "Spieler2"), QStringLiteral("Berg"));
            EXPECT_EQ(occ.intOr0(6, "SpiNr1"), upper + 1);
            EXPECT_EQ(occ.intOr0(6, "SpiNr2"), lower + 1);
            EXPECT_EQ(occ.text(6, "D_1"), QString::fromLatin1(part.d1));
            EXPECT_EQ(occ.text(6, "D_2"), QString::fromLatin1(part.d2));
            EXPECT_EQ(occ.dateTime(6, "Aufruf_am"), kCalled.addSecs(part.offset + c.matchRow - 1))
                << "call time of the match row";
            // A single call may touch a single record, so the other 23 tables must still be blank.
            for (int r = 0; r < 24; ++r) {
                if (r != 6) {
                    EXPECT_TRUE(occ.isBlank(r, "Spieler1")) << "table " << r + 1;
                }
            }
        }
    }
}

// A first-round pair called to the given table, in record order, for each program.
TEST(TableOccupancy, LaterCallOfOneTableWinsAndOnlyTop48KeepsItsRows) {
    struct Case {
        OccupancyProgram prog;
        const char* table;  // T_1 of both calls
        int rowsAfter;      // of a table with 24
        int filled;         // table holding the later pair; 0: none
    };
    // Table 30 is passed over by Top48, which keeps its 24 records, while the other two programs
    // grow to it, and 99 is the highest number that fits the two characters. " 0" and an empty T_1
    // name no table, so nothing is written and nothing grows.
    const Case cases[] = {
        {OccupancyProgram::Top48, " 9", 24, 9},   {OccupancyProgram::Top24a, " 9", 24, 9},
        {OccupancyProgram::HptTro, " 9", 24, 9},  {OccupancyProgram::Top48, "30", 24, 0},
        {OccupancyProgram::Top24a, "30", 30, 30}, {OccupancyProgram::HptTro, "99", 99, 99},
        {OccupancyProgram::HptTro, " 0", 24, 0},  {OccupancyProgram::Top24a, "", 24, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.prog) << " '" << c.table << "'");
        TempFolder tmp;
        const Layout& layout =
            c.prog == OccupancyProgram::Top48
                ? top48Layout()
                : knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
        // Gew says "<Tisch: x" without a number, so the table can only come from T_1. Both pairs
        // name the same one, and the pair of Cramer and Dorn comes later in record order.
        writeBracket(tmp, "KO", layout,
                     {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: x", c.table},
                      {1, 2, 1, -1, 2, 0, "Berg", "", ""},
                      {1, 3, 1, 1, 3, 0, "Cramer", "<Tisch: x", c.table},
                      {1, 4, 1, -1, 4, 0, "Dorn", "", ""}});
        Session s(tmp.folder());
        Table& occ = emptyOccupancy(
            s, c.prog == OccupancyProgram::Top48 ? top48Occupancy() : tables::hptTroTisch(), 24);
        knockout::engine::rebuildOccupancy(c.prog, s, occ, QStringLiteral("KO"),
                                           QStringLiteral("16er"), false);
        ASSERT_EQ(occ.recordCount(), c.rowsAfter);
        for (int r = 0; r < occ.recordCount(); ++r) {
            // Records added by the growth have to continue the numbering, so that after a call to
            // table 30 the records 24 to 29 read "25" to "30".
            EXPECT_EQ(occ.text(r, "tisch"), QString::number(r + 1).rightJustified(2, u' '));
            if (r + 1 == c.filled) {
                EXPECT_EQ(occ.trimmed(r, "spieler1"), QStringLiteral("Cramer"));
                EXPECT_EQ(occ.trimmed(r, "spieler2"), QStringLiteral("Dorn"));
                EXPECT_EQ(occ.trimmed(r, "feldname"), QStringLiteral("R5"));
            } else {
                EXPECT_TRUE(occ.isBlank(r, "spieler1")) << "table " << r + 1;
            }
        }
    }
}

// Each program fills the table its arguments name, open under its own name beside the other
// occupancy tables, and writes the discipline fields only with "JA".
TEST(TableOccupancy, EntryPointsFillTheTableTheirArgumentsName) {
    // One call to table 3 per case, with the entry point, its last argument, the occupancy it has
    // to fill and the expected label.
    struct Case {
        const char* entry;
        const char* ja;
        const char* target;
        int d3;
        const char* label;  // "" = nothing written
    };
    // "JA" leads both Top24a and Hpt to Hpt_Tro_Tisch, while "NEIN" leads them to Top24aTisch and
    // Top24Tisch. Hpt writes nothing for D_3 2, where Top24a gives S1.
    const Case cases[] = {
        {"Top24a", "NEIN", "Top24aTisch", 3, "F1"}, {"Top24a", "JA", "Hpt_Tro_Tisch", 3, "F1"},
        {"Hpt", "NEIN", "Top24Tisch", 1, "R1"},     {"Hpt", "JA", "Hpt_Tro_Tisch", 1, "R1"},
        {"Hpt", "JA", "Hpt_Tro_Tisch", 2, ""},      {"Top24a", "NEIN", "Top24aTisch", 2, "S1"},
        {"Top48", "", "Top48Tisch", 2, "S1"},
    };
    struct Occ {
        const char* name;
        const Layout& layout;
    };
    const Occ occupancies[] = {{"Top48Tisch", top48Occupancy()},
                               {"Top24aTisch", top24aOccupancy()},
                               {"Top24Tisch", top24aOccupancy()},
                               {"Hpt_Tro_Tisch", tables::hptTroTisch()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.ja << " D_3 " << c.d3);
        const bool top48 = QLatin1String(c.entry) == QLatin1String("Top48");
        TempFolder tmp;
        writeBracket(
            tmp, top48 ? "Top48" : "KO",
            top48 ? top48Layout()
                  : knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
            {{c.d3, 1, 1, 1, 5, 0, "Adler", "<Tisch: 3", " 3"},
             {c.d3, 2, 1, -1, 6, 0, "Berg", "", ""}});
        Session s(tmp.folder());
        // All four occupancies are open in every case, so a program that filled the wrong one
        // would be noticed below.
        for (const auto& o : occupancies) {
            writeOccupancy(tmp, o.name, o.layout, 24);
            s.open(QString::fromLatin1(o.name));
        }
        const QString ko = QStringLiteral("KO");
        if (top48) {
            engine::tischbelTop48Neu(s);
        } else if (QLatin1String(c.entry) == QLatin1String("Top24a")) {
            engine::tischbelTop24aNeu(s, ko, QStringLiteral("16er"), QString::fromLatin1(c.ja));
        } else {
            engine::tischbelHptTroNeu(s, ko, QStringLiteral("16er"), QString::fromLatin1(c.ja));
        }
        for (const auto& o : occupancies) {
            Table& occ = s.get(QString::fromLatin1(o.name));
            if (QLatin1String(o.name) != QLatin1String(c.target)) {
                // Being unmodified is a stronger check than a blank record 2, since it covers
                // every field of the table.
                EXPECT_FALSE(occ.isModified()) << o.name;
                continue;
            }
            EXPECT_EQ(occ.trimmed(2, "Feldname"), QString::fromLatin1(c.label));
            if (!*c.label) continue;
            // 6 is the Lfd_nr of Berg's row, the second player of the pair.
            EXPECT_EQ(occ.intOr0(2, "SpiNr2"), 6);
            // Only this layout has the discipline fields, and in these cases it is filled only
            // with "JA". They repeat what writeBracket put into each row, and the size that was
            // passed in.
            if (QLatin1String(o.name) == QLatin1String("Hpt_Tro_Tisch")) {
                EXPECT_EQ(occ.intOr0(2, "D_0"), 2);
                EXPECT_EQ(occ.trimmed(2, "Bemerkung"), QStringLiteral("Damen"));
                EXPECT_EQ(occ.trimmed(2, "Feld_8_16"), QStringLiteral("16er"));
                EXPECT_EQ(occ.logical(2, "_8er"), false);
            }
        }
    }
}

// The folder holds two occupancies and no bracket, so the entry points have nothing to derive from
// and must leave the tables alone, both in memory and on disk.
TEST(TableOccupancy, EntryPointsChangeNothingWithoutTheirBracketTable) {
    TempFolder tmp;
    writeOccupancy(tmp, "Top48Tisch", top48Occupancy(), 24);
    writeOccupancy(tmp, "Top24aTisch", top24aOccupancy(), 24);
    const QByteArray before48 = readFile(tmp.file(QStringLiteral("Top48Tisch.dbf")));
    const QByteArray before24 = readFile(tmp.file(QStringLiteral("Top24aTisch.dbf")));
    {
        // The session ends with this block, so the files are read again only after its destructor
        // has run.
        Session s(tmp.folder());
        s.open(QStringLiteral("Top48Tisch"));
        s.open(QStringLiteral("Top24aTisch"));
        engine::tischbelTop48Neu(s);
        engine::tischbelTop24aNeu(s, QStringLiteral("Top24a_KO"), QStringLiteral("16er"),
                                  QStringLiteral("NEIN"));
        EXPECT_FALSE(s.get(QStringLiteral("Top48Tisch")).isModified());
        EXPECT_FALSE(s.get(QStringLiteral("Top24aTisch")).isModified());
    }
    EXPECT_EQ(readFile(tmp.file(QStringLiteral("Top48Tisch.dbf"))), before48);
    EXPECT_EQ(readFile(tmp.file(QStringLiteral("Top24aTisch.dbf"))), before24);
}

// The copy the engine's invariant compares with: equal to the rebuilt table, and the first
// table where a live occupancy went wrong.
TEST(TableOccupancy, DerivedCopyNamesTheFirstTableWhereTheLiveOccupancyDiffers) {
    TempFolder tmp;
    // The calls stand at tables 7, 3 and 5, so the order in the brackets differs from the order of
    // the tables, and the first difference has to go by table number.
    writeBracket(tmp, "KO_Hpt_Tro",
                 knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
                 {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: 7", " 7"},
                  {1, 2, 1, -1, 2, 0, "Berg", "", ""},
                  {1, 3, 1, 1, 3, 0, "Cramer", "<Tisch: 3", " 3"},
                  {1, 4, 1, -1, 4, 0, "Dorn", "", ""}});
    writeBracket(
        tmp, "KO_Hpt8_Tro8",
        knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
        {{1, 1, 1, 1, 1, 0, "Ernst", "<Tisch: 5", " 5"}, {1, 2, 1, -1, 2, 0, "Fuchs", "", ""}});
    writeOccupancy(tmp, "Hpt_Tro_Tisch", tables::hptTroTisch(), 24);
    Session s(tmp.folder());
    Table& live = s.open(QStringLiteral("Hpt_Tro_Tisch"));
    engine::rebuildHptTroOccupancy(s, live);
    // The brackets are fetched after the rebuild, as the test does not open them itself. The
    // sources keep pointers to them, so a later change to ko16 enters the next derivation.
    Table& ko16 = s.get(QStringLiteral("KO_Hpt_Tro"));
    Table& ko8 = s.get(QStringLiteral("KO_Hpt8_Tro8"));
    const OccupancySource sources[] = {
        {OccupancyProgram::HptTro, &ko16, QStringLiteral("16er"), true},
        {OccupancyProgram::HptTro, &ko8, QStringLiteral("8er"), true},
    };
    EXPECT_EQ(engine::firstOccupancyDifference(live, engine::derivedOccupancy(live, sources)),
              std::nullopt);

    // A change to a correct occupancy and the number of the first table expected to differ,
    // counted from 1; nullopt means that the change must go unnoticed.
    struct Case {
        const char* what;
        std::function<void(Table&)> change;
        std::optional<int> first;
    };
    const Case cases[] = {
        {"a call left behind at table 11",
         [](Table& t) { t.setText(10, "Spieler1", QStringLiteral("Gast")); }, 11},
        {"the match at table 3 missing",
         [](Table& t) {
             // Record 2 is table 3, where the sixteen-player bracket has Cramer against Dorn. The
             // live table has lost the match, while the derivation still puts it there.
             for (const char* f : {"spieler1", "spieler2", "spinr1", "spinr2", "feldname"})
                 t.setBlank(2, f);
         },
         3},
        {"another call moment at table 5", [](Table& t) { t.setDateTime(4, "aufruf_am", kCalled); },
         5},
        {"an umpire at table 4, which no derivation writes",
         [](Table& t) { t.setText(3, "schiri_na", QStringLiteral("Huber")); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so each case starts from the correct occupancy and differs from it by
        // one change.
        Table changed = live;
        c.change(changed);
        // The derivation takes the changed table as its model but must not keep its matches: Gast
        // at table 11 is found only because the derived copy has no player there.
        const Table derived = engine::derivedOccupancy(changed, sources);
        EXPECT_EQ(engine::firstOccupancyDifference(changed, derived), c.first);
        EXPECT_TRUE(derived.path().isEmpty()) << "a copy with no file to be saved over";
    }

    // A called match beyond the live table's last row: the derivation grows, the live table
    // lacks the row.
    Table short24 = live;
    // Record 1 is Berg's row, which was not called before. The live copy still ends at table 24,
    // while the derivation has to reach table 30.
    call(ko16, 1, 30);
    const Table grown = engine::derivedOccupancy(short24, sources);
    EXPECT_EQ(grown.recordCount(), 30);
    // The first record that the live table lacks is that of table 25, so this is the answer and
    // not 30, where the new call stands.
    EXPECT_EQ(engine::firstOccupancyDifference(short24, grown), 25);
    // With sources[1] alone, tables 3 and 7 both lose their match; 3 is reported although Adler's
    // call to table 7 comes first in the bracket.
    EXPECT_EQ(
        engine::firstOccupancyDifference(short24, engine::derivedOccupancy(short24, sources[1])), 3)
        << "the sixteen-player calls are missing when only the eight-player bracket is derived";
}
