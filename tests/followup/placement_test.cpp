/*
 * Checks how a qualifier gets a seat in the participant table. t24e_1erzeugen looks for a row of
 * his, reuses it if it is free, copies it if it already belongs to a group and otherwise appends a
 * bare row; the group code and position then go into the row found. releaseGroup goes the other
 * way and empties both fields. The last test runs a Placer over a whole stage beside single calls,
 * since each placement changes the rows the next one searches.
 */
#include <gtest/gtest.h>

#include "followup/top/placement.h"
#include "prelim_fixture.h"

using followup::StandingsPlace;

namespace {

// The cases fill this by position, so the order of the fields must stay. An empty gruppe makes the
// row free.
struct Row {
    const char* gruppe;
    const char* lfdnr;
    const char* name;
    const char* club;
    const char* district;
    const char* internalNr;
    const char* ageGroup;
};

store::Table participants(std::initializer_list<Row> rows) {
    // The table lives in memory only and is never saved, so the path need not exist.
    store::Table t(QStringLiteral("/nonexistent/tt_alle.dbf"), tables::ttAlle());
    for (const Row& r : rows) {
        const int i = t.appendBlank();
        t.setText(i, "gruppe", QString::fromUtf8(r.gruppe));
        t.setText(i, "lfdnr", QString::fromUtf8(r.lfdnr));
        t.setText(i, "name", QString::fromUtf8(r.name));
        t.setText(i, "verein", QString::fromUtf8(r.club));
        t.setText(i, "bezirk", QString::fromUtf8(r.district));
        t.setText(i, "internalnr", QString::fromUtf8(r.internalNr));
        t.setText(i, "age_group", QString::fromUtf8(r.ageGroup));
        // Every row gets a player id, so an empty player field afterwards can only mean a bare new
        // row.
        t.setText(i, "player", QStringLiteral("P%1").arg(i));
    }
    return t;
}

StandingsPlace qualifier(const char* name, const char* club, const char* district,
                         const char* internalNr) {
    return {1,
            QString::fromUtf8(name),
            QString::fromUtf8(club),
            QString::fromUtf8(district),
            QString::fromUtf8(internalNr),
            QStringLiteral("Jungen 15")};
}

}  // namespace

// Blanks around the value do not count, as table fields come padded; a lone hyphen is a
// placeholder and no identity.
TEST(Placement, HasIdentity) {
    EXPECT_TRUE(followup::hasIdentity(u"NU123"));
    EXPECT_FALSE(followup::hasIdentity(u""));
    EXPECT_FALSE(followup::hasIdentity(u"    "));
    EXPECT_FALSE(followup::hasIdentity(u"-"));
    EXPECT_FALSE(followup::hasIdentity(u"  -   "));
}

// Which row takes the qualifier, and what the table holds afterwards.
TEST(Placement, QualifierFindsHisRow) {
    const char* J = "Jungen 15";
    // With an identity, number and age group must both match; NU1 in Jungen 13 is passed over.
    // Without one, the name is searched, and a free namesake counts only if club and district
    // match. Just one further free namesake is tried, and only when the first is of another club:
    // with SV, TV and TTC in rows 0 to 2 the matching row 2 is not reached and a bare row 3 is
    // appended.
    const struct {
        const char* what;
        std::initializer_list<Row> rows;
        StandingsPlace q;
        // Counted from 0. If it equals the number of rows before, the row was appended: one row
        // before, placedRow 1 and rowsAfter 2. With two rows before, the same numbers mean that
        // row 1 was reused.
        int placedRow;  // the row that holds him afterwards
        int rowsAfter;
        bool bare;  // the placed row is a new row with only the six fields
    } cases[] = {
        {"free row of the same identity and age group is reused",
         {{"J15A", "01", "Max", "TTC", "B1", "NU1", J}, {"", "", "Max", "TTC", "B1", "NU1", J}},
         qualifier("Max", "TTC", "B1", "NU1"),
         1,
         2,
         false},
        {"only the preliminary row: a copy is appended",
         {{"J15A", "01", "Max", "TTC", "B1", "NU1", J}},
         qualifier("Max", "TTC", "B1", "NU1"),
         1,
         2,
         false},
        {"same identity of another age group does not count",
         {{"", "", "Max", "TTC", "B1", "NU1", "Jungen 13"}},
         qualifier("Max", "TTC", "B1", "NU1"),
         1,
         2,
         true},
        {"no identity: free namesake of the same club and district",
         {{"J15A", "01", "Max", "TTC", "B1", "", J}, {"", "", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         1,
         2,
         false},
        {"first free namesake of another club, the second matches",
         {{"", "", "Max", "SV", "B1", "", J}, {"", "", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         1,
         2,
         false},
        {"two free namesakes of other clubs: a third is never tried",
         {{"", "", "Max", "SV", "B1", "", J},
          {"", "", "Max", "TV", "B1", "", J},
          {"", "", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         3,
         4,
         true},
        {"free namesake of the same club in another district: no second try",
         {{"", "", "Max", "TTC", "B2", "", J}, {"", "", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         2,
         3,
         true},
        {"namesake only in a group: his row is copied",
         {{"J15A", "03", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         1,
         2,
         false},
        {"namesakes in groups, the second of his club",
         {{"J15A", "03", "Max", "SV", "B1", "", J}, {"J15B", "02", "Max", "TTC", "B1", "", J}},
         qualifier("Max", "TTC", "B1", ""),
         2,
         3,
         false},
        {"\"-\" is no identity: the other \"-\" player is not taken",
         {{"", "", "Moritz", "SV", "B1", "-", J}, {"", "", "Max", "TTC", "B1", "-", J}},
         qualifier("Max", "TTC", "B1", "-"),
         1,
         2,
         false},
        {"\"-\" and nobody of the name: a bare row",
         {{"", "", "Moritz", "SV", "B1", "-", J}},
         qualifier("Max", "TTC", "B1", "-"),
         1,
         2,
         true},
    };
    for (const auto& c : cases) {
        store::Table t = participants(c.rows);
        std::vector<QByteArray> before;
        // Kept as raw bytes, so that a change in padding would be noticed too.
        for (int r = 0; r < t.recordCount(); ++r) before.push_back(t.raw(r, "gruppe"));
        // Returns the index of the row that now holds the seat, whether reused, copied or bare.
        const int placed =
            followup::t24e_1erzeugen(t, c.q, QStringLiteral("J15E"), QStringLiteral("02"));
        EXPECT_EQ(placed, c.placedRow) << c.what;
        EXPECT_EQ(t.recordCount(), c.rowsAfter) << c.what;
        EXPECT_EQ(t.text(placed, "gruppe"), QStringLiteral("J15E")) << c.what;
        EXPECT_EQ(t.text(placed, "lfdnr"), QStringLiteral("02")) << c.what;
        EXPECT_EQ(t.trimmed(placed, "name"), c.q.name) << c.what;
        EXPECT_EQ(t.trimmed(placed, "verein"), c.q.club) << c.what;
        EXPECT_EQ(t.trimmed(placed, "bezirk"), c.q.district) << c.what;
        EXPECT_EQ(t.trimmed(placed, "age_group"), c.q.ageGroup.trimmed()) << c.what;
        // A bare row carries no identity; a reused or copied row keeps every field of his.
        EXPECT_EQ(t.trimmed(placed, "player").isEmpty(), c.bare) << c.what;
        // The number is left out even if the qualifier has one: in the Jungen 13 case he comes
        // with NU1, yet his new row stays without it.
        if (c.bare) {
            EXPECT_TRUE(t.trimmed(placed, "internalnr").isEmpty()) << c.what;
        }
        // Every other row keeps its group.
        for (int r = 0; r < static_cast<int>(before.size()); ++r) {
            // Only the placed row may change its group. When a row is copied, the source has to
            // stay in J15A, or the preliminary group would lose its player.
            if (r != placed) {
                EXPECT_EQ(t.raw(r, "gruppe"), before[r]) << c.what << " row " << r;
            }
        }
    }
}

TEST(Placement, ReleaseFreesOnlyTheExactCode) {
    store::Table t = participants({{"J15E", "01", "A", "", "", "", ""},
                                   {"J15", "02", "B", "", "", "", ""},
                                   {"J15E", "02", "C", "", "", "", ""}});
    // A deleted row of the same group has to be left alone; it is not counted and keeps its code,
    // so the result is 1 and not 2.
    t.setDeleted(2, true);
    EXPECT_EQ(followup::releaseGroup(t, QStringLiteral("J15E")), 1);
    // Both fields are emptied, which makes the row free to be reused by a later placement.
    EXPECT_EQ(t.trimmed(0, "gruppe"), QString());
    EXPECT_EQ(t.trimmed(0, "lfdnr"), QString());
    // J15 is the beginning of J15E but another group, so its row keeps the code.
    EXPECT_EQ(t.trimmed(1, "gruppe"), QStringLiteral("J15"));
    EXPECT_EQ(t.trimmed(2, "gruppe"), QStringLiteral("J15E"));
}

// The seats of a stage placed by one placer end as they end when each is placed on its own: the
// rows placed, copied and appended meanwhile count for the next seats.
TEST(Placement, OnePlacerForAStageFindsWhatEachSeatAloneFinds) {
    const char* J = "Jungen 15";
    // NU1 is the beginning of NU10, so a search that compares only beginnings would mix up Max and
    // Moritz. The free row of Max is of another age group and must not be taken.
    const std::initializer_list<Row> rows = {{"J15A", "01", "Max", "TTC", "B1", "NU1", J},
                                             {"J15A", "02", "Moritz", "SV", "B1", "NU10", J},
                                             {"", "", "Max", "TTC", "B1", "NU1", "Jungen 13"},
                                             {"J15B", "01", "Paul", "TV", "B2", "", J},
                                             {"", "", "Moritz", "SV", "B1", "NU10", J},
                                             {"J15B", "02", "Erik", "TV", "B2", "NU3", J}};
    // The same players come back so that earlier placements matter. Moritz first takes the free
    // row 4; for J15G that row is in J15E, so a copy is needed. Max has no free row and is copied
    // each time. Lars is in no row at first, and his second seat meets the bare row that the first
    // one appended.
    const std::vector<std::pair<StandingsPlace, const char*>> seats = {
        {qualifier("Max", "TTC", "B1", "NU1"), "J15E"},
        {qualifier("Moritz", "SV", "B1", "NU10"), "J15E"},
        {qualifier("Max", "TTC", "B1", "NU1"), "J15F"},
        {qualifier("Paul", "TV", "B2", ""), "J15F"},
        {qualifier("Moritz", "SV", "B1", "NU10"), "J15G"},
        {qualifier("Lars", "TV", "B2", "NU9"), "J15G"},
        {qualifier("Lars", "TV", "B2", "NU9"), "J15H"},
        {qualifier("Erik", "TV", "B2", "NU3"), "J15H"},
        {qualifier("Max", "TTC", "B1", "NU1"), "J15K"}};
    store::Table alone = participants(rows);
    store::Table together = participants(rows);
    // Made once before the loop and used for all seats, so whatever it remembers of the table has
    // to keep up with its own changes.
    followup::Placer placer(together);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const QString code = QString::fromLatin1(seats[i].second);
        const QString pos = QString::number(i + 1).rightJustified(2, u'0');
        const int a = followup::t24e_1erzeugen(alone, seats[i].first, code, pos);
        // Comparing the row at each seat shows where the two ways part; the tables at the end
        // would only show that they did.
        EXPECT_EQ(placer.place(seats[i].first, code, pos), a) << "seat " << i;
    }
    // Must hold before the loop, which reads both tables by the row numbers of the first.
    ASSERT_EQ(together.recordCount(), alone.recordCount());
    for (int r = 0; r < alone.recordCount(); ++r) {
        for (int f = 0; f < alone.fieldCount(); ++f)
            EXPECT_EQ(together.raw(r, f), alone.raw(r, f)) << "row " << r << " field " << f;
    }
}
