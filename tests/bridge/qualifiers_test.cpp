// The qualifiers of a discipline collected from the standings by the groups' quotas, and the
// qualifier file they go into.
#include <gtest/gtest.h>

#include "bridge/qualifiers.h"
#include "ko_tables.h"
#include "shell/table_defs.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::ListedGroup;
using bridge::QualifierRow;

namespace {

// A group as the list holds it, all in text of fixed width: the code padded to four characters,
// "^" as the mark of a complete group, and the quota right-aligned in two, so that 2 becomes " 2"
// and -3 stays "-3".
ListedGroup listed(const char* code, int quota, bool complete = true) {
    ListedGroup g;
    g.code = s(code).leftJustified(4, u' ');
    g.mark = complete ? s("^") : s(" ");
    g.quota = QString::number(quota).rightJustified(2, u' ');
    return g;
}

// Puts each row into one short text, such as "A3-3 g2 p1" for the player A3-3 with group number 2
// and place 1, so that a failed comparison can be read at once.
QStringList taken(const std::vector<QualifierRow>& rows) {
    QStringList out;
    for (const QualifierRow& q : rows) {
        out << QStringLiteral("%1 g%2 p%3").arg(q.name.trimmed()).arg(q.gruppe00).arg(q.platz);
    }
    return out;
}

}  // namespace

TEST(Collection, QuotasTakeTheirPlacesAndTheReportSaysSo) {
    TempFolder tmp;
    // A2 gets no standings table on purpose; it is listed below all the same.
    for (const char* g : {"A1", "A3", "A4", "A5", "A6"})
        ko_tables::standingsOf(tmp.folder(), s(g), 6);
    // A positive quota takes that many places from the top. A negative one takes everybody from
    // that place on: of six players, -3 gives places 3 to 6, -1 gives all six, and -9 lies beyond
    // the last and gives nobody, as 0 does.
    const bridge::Collection c = bridge::collectQualifiers(
        tmp.folder(), {listed("A1", 2), listed("A2", 2), listed("A3", -3, false), listed("A4", -1),
                       listed("A5", -9), listed("A6", 0)});
    // A2 uses up no group number, so A3 is group 2. Places are counted anew among those taken: the
    // third of A3 becomes p1.
    EXPECT_EQ(taken(c.rows),
              (QStringList{s("A1-1 g1 p1"), s("A1-2 g1 p2"), s("A3-3 g2 p1"), s("A3-4 g2 p2"),
                           s("A3-5 g2 p3"), s("A3-6 g2 p4"), s("A4-1 g3 p1"), s("A4-2 g3 p2"),
                           s("A4-3 g3 p3"), s("A4-4 g3 p4"), s("A4-5 g3 p5"), s("A4-6 g3 p6")}));
    EXPECT_EQ(c.report(), s(" 'A1  '  erledigt !  ( 2 Tln.)\r"
                            " 'A2  '            ???\r"
                            " 'A3  '  -?- Sätze  ( 4 Tln.)\r"
                            " 'A4  '  erledigt !  ( 6 Tln.)\r"
                            " 'A5  '  erledigt !  ( 0 Tln.)\r"
                            " 'A6  '  erledigt !  ( 0 Tln.)\r"
                            "-?- = fehlende Ergebnisse !!"));
}

TEST(Collection, TwoGroupsWithoutStandingsGiveNobody) {
    TempFolder tmp;
    const bridge::Collection c =
        bridge::collectQualifiers(tmp.folder(), {listed("B1", 2), listed("B2", 2)});
    EXPECT_TRUE(c.rows.empty());
    // The lines hold one entry per group; the closing legend is added by report() and comes even
    // when nobody was collected.
    EXPECT_EQ(c.reportLines.size(), 2);
    EXPECT_TRUE(c.report().endsWith(s("-?- = fehlende Ergebnisse !!")));
}

TEST(Collection, ScoresAndTheGameDifferenceKeepTheirSignAndOrder) {
    TempFolder tmp;
    // Game differences: 12-10 = 2, 3-15 = -12, 9-12 = -3 and 8-8 = 0.
    ko_tables::standings(tmp.folder(), "A1", {{"Erster", 6, 2, 12, 10}, {"Zweiter", 2, 6, 3, 15}});
    ko_tables::standings(tmp.folder(), "A2", {{"Dritter", 4, 4, 9, 12}, {"Vierter", 4, 4, 8, 8}});
    const bridge::Collection c =
        bridge::collectQualifiers(tmp.folder(), {listed("A1", 2), listed("A2", 2)});
    ASSERT_EQ(c.rows.size(), 4u);
    EXPECT_EQ(c.rows[0].punkte, s(" 6:2"));
    EXPECT_EQ(c.rows[0].saetze, s("12:10"));
    EXPECT_EQ(c.rows[0].sDif, s("  2"));
    EXPECT_EQ(c.rows[1].sDif, s("-12")) << "three characters: the sign stays";
    EXPECT_EQ(c.rows[2].sDif, s(" -3"));
    // Second places: Vierter (4 points, 0) before Zweiter (2 points, -12); first places by points.
    EXPECT_EQ(taken(bridge::byPlatz(c.rows)),
              (QStringList{s("Erster g1 p1"), s("Dritter g2 p1"), s("Vierter g2 p2"),
                           s("Zweiter g1 p2")}));
    // The other order goes by place and then by group number, without a look at the points:
    // Zweiter of group 1 now stands before Vierter of group 2.
    EXPECT_EQ(taken(bridge::byPlGr(c.rows)), (QStringList{s("Erster g1 p1"), s("Dritter g2 p1"),
                                                          s("Zweiter g1 p2"), s("Vierter g2 p2")}));
    // A difference of -12 against -3 among equal points: the larger comes first.
    std::vector<QualifierRow> equal = c.rows;
    // Zweiter (-12) and Dritter (-3) are made equal in points and place, so the game difference
    // alone decides. They are passed in the wrong order, so the sort has to swap them. The values
    // must be compared as numbers: as text in descending order "-12" would come before " -3",
    // because a space sorts below a minus.
    equal[1].punkte = equal[2].punkte = s(" 4:4");
    equal[1].platz = equal[2].platz = 2;
    const auto order = bridge::byPlatz({equal[1], equal[2]});
    EXPECT_EQ(order[0].name.trimmed(), s("Dritter"));
}

TEST(Collection, TheQualifierFileHoldsTheRowsInTheTemplateLayout) {
    TempFolder tmp;
    ko_tables::standings(tmp.folder(), "A1",
                         {{"Abel, Anna", 6, 0, 9, 1, "NU1"}, {"Bode, Ben", 4, 2, 7, 4}});
    bridge::Collection c = bridge::collectQualifiers(tmp.folder(), {listed("A1", 2)});
    // Set by hand, since no seeding runs here; it shows that the draw position reaches the file.
    c.rows[0].setzNr = 1;
    bridge::writeQualifierFile(tmp.folder(), s("E_A"), tables::tqGnd(), c.rows);
    const store::Table t = store::Table::load(tmp.folder().find(s("TLN_E_A.dbf")));
    ASSERT_EQ(t.recordCount(), 2);
    // The file takes over the fields of the layout passed in.
    EXPECT_EQ(t.layout().size(), tables::tqGnd().size());
    EXPECT_EQ(t.trimmed(0, "name"), s("Abel, Anna"));
    EXPECT_EQ(t.trimmed(0, "gruppe"), s("A1"));
    // text() keeps the padding that trimmed() removes, so this also checks the alignment within
    // the field.
    EXPECT_EQ(t.text(0, "punkte"), s(" 6:0 "));
    EXPECT_EQ(t.text(0, "s_dif"), s("  8"));
    EXPECT_EQ(t.intOr0(0, "setz_nr"), 1);
    EXPECT_TRUE(t.isTrue(0, "erl_1"));
    EXPECT_EQ(t.intOr0(1, "platz"), 2);
    EXPECT_EQ(t.intOr0(1, "gruppe00"), 1);
    EXPECT_EQ(t.trimmed(0, "internalnr"), s("NU1"));
    // Writing again without rows must remove the file of the call before, or old qualifiers would
    // be read as current ones.
    bridge::writeQualifierFile(tmp.folder(), s("E_A"), tables::tqGnd(), {});
    EXPECT_FALSE(tmp.folder().tableExists(s("TLN_E_A"))) << "an empty collection leaves no file";
}
