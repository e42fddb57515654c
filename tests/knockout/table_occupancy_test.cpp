#include <gtest/gtest.h>

#include "knockout/engine/table_occupancy.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "support/temp_folder.h"

using namespace store;
using knockout::engine::OccupancyProgram;

namespace {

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
        t.setDateTime(r, "Aufruf_am",
                      QDateTime(QDate(2026, 12, 27), QTime(9, 0).addSecs(60 * n++), Qt::UTC));
    }
    t.save();
}

Table& emptyOccupancy(Session& s, const Layout& layout, int rows, const char* name = "Ziel") {
    Table& t = s.create(QString::fromLatin1(name), layout);
    for (int i = 1; i <= rows; ++i)
        t.setText(t.appendBlank(), "tisch", QString::number(i).rightJustified(2, u' '));
    return t;
}

const Layout& top48Layout() {
    static const Layout l = [] {
        Layout x = tables::koHptTro();
        x.push_back(field(QStringLiteral("D_2"), FieldType::Character, 2));
        return x;
    }();
    return l;
}

const Layout& top48Occupancy() {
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
    EXPECT_EQ(occ.integer(1, "spinr2"), 4);
    EXPECT_EQ(occ.trimmed(1, "d_2"), QStringLiteral("ob"));
    // Setz_Nr 2 in the second round: R2 with the winner slots of the rows above and below.
    EXPECT_EQ(occ.trimmed(3, "feldname"), QStringLiteral("R2"));
    EXPECT_EQ(occ.trimmed(3, "spieler1"), QStringLiteral("Adler"));
    EXPECT_EQ(occ.trimmed(3, "spieler2"), QStringLiteral("<Tisch: 2"));
    EXPECT_EQ(occ.dateTime(3, "aufruf_am"), ko.dateTime(1, "Aufruf_am"))
        << "call time of the match row";
    EXPECT_TRUE(occ.isBlank(0, "feldname"));
}

TEST(TableOccupancy, SlotLabelsPerDrawBlockAndProgram) {
    struct Case {
        OccupancyProgram prog;
        const char* size;
        int d3, setzNr;
        bool first;
        const char* label;  // "" = nothing written
    };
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
            c.prog == OccupancyProgram::Top48 ? top48Layout() : tables::koHptTro();
        if (c.first) {
            writeBracket(tmp, "KO", layout,
                         {{c.d3, c.setzNr, 1, 1, 7, 0, "A", "<Tisch: 1", " 1"},
                          {c.d3, c.setzNr + 1, 1, -1, 8, 0, "B", "", ""}});
        } else {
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

TEST(TableOccupancy, GrowsToTheCalledTableAndTheLaterCallOfOneTableWins) {
    TempFolder tmp;
    writeBracket(tmp, "KO_Hpt_Tro", tables::koHptTro(),
                 {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: 30", "30"},
                  {1, 2, 1, -1, 2, 0, "Berg", "<Tisch: 3", " 3"},
                  {1, 3, 1, 1, 3, 0, "Cramer", "<Tisch: 3", " 3"},
                  {1, 4, 1, -1, 4, 0, "Dorn", "", ""}});
    writeBracket(
        tmp, "KO_Hpt8_Tro8", tables::koHptTro(),
        {{1, 1, 1, 1, 1, 0, "Ernst", "<Tisch: 5", " 5"}, {1, 2, 1, -1, 2, 0, "Fuchs", "", ""}});
    Session s(tmp.folder());
    Table& occ = emptyOccupancy(s, tables::hptTroTisch(), 24);
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt_Tro"),
                                        QStringLiteral("16er"), QStringLiteral("JA"));
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt8_Tro8"),
                                        QStringLiteral("8er"), QStringLiteral("JA"));
    ASSERT_EQ(occ.recordCount(), 30);
    EXPECT_EQ(occ.text(29, "tisch"), QStringLiteral("30"));
    EXPECT_EQ(occ.trimmed(29, "spieler1"), QStringLiteral("Adler"));
    EXPECT_EQ(occ.trimmed(2, "spieler1"), QStringLiteral("Cramer")) << "later call in record order";
    EXPECT_EQ(occ.trimmed(2, "feldname"), QStringLiteral("R5"));
    EXPECT_EQ(occ.logical(2, "_8er"), false);
    EXPECT_EQ(occ.trimmed(4, "spieler1"), QStringLiteral("Ernst"));
    EXPECT_EQ(occ.logical(4, "_8er"), true);
    EXPECT_EQ(occ.trimmed(4, "feld_8_16"), QStringLiteral("8er"));
    EXPECT_EQ(occ.trimmed(4, "bemerkung"), QStringLiteral("Damen"));
}

TEST(TableOccupancy, NothingChangesWithoutBracketTableOrCalledMatches) {
    TempFolder tmp;
    writeBracket(tmp, "KO_Hpt_Tro", tables::koHptTro(),
                 {{1, 1, 1, 1, 1, 0, "Adler", "Adler", " 4"}});
    writeBracket(tmp, "Top48", top48Layout(), {{1, 1, 1, 1, 1, 0, "Adler", "<Tisch: 25", "25"}});
    Session s(tmp.folder());
    Table& occ = emptyOccupancy(s, tables::hptTroTisch(), 24);
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt8_Tro8"),
                                        QStringLiteral("8er"), QStringLiteral("JA"));
    knockout::engine::tischbelHptTroNeu(s, occ, QStringLiteral("KO_Hpt_Tro"),
                                        QStringLiteral("16er"), QStringLiteral("JA"));
    Table& occ48 = emptyOccupancy(s, top48Occupancy(), 24, "Ziel48");
    knockout::engine::rebuildOccupancy(OccupancyProgram::Top48, s, occ48, QStringLiteral("Top48"),
                                       QStringLiteral("16er"), false);
    EXPECT_EQ(occ48.recordCount(), 24) << "Top48 passes over a table beyond its 24";
    for (int r = 0; r < 24; ++r) {
        EXPECT_TRUE(occ.isBlank(r, "spieler1")) << r;
        EXPECT_TRUE(occ48.isBlank(r, "spieler1")) << r;
    }
}
