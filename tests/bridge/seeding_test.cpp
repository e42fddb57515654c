// Draw positions for the qualifiers: the size of the draw, the fixed seeding tables of the draws
// of 16 and 32, and the code table of the larger draws.
#include <gtest/gtest.h>

#include <map>

#include "bridge/seeding.h"
#include "shell/seeding_tables.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

using bridge::QualifierRow;

namespace {

// Qualifiers of groups 1, 2, ... with that many each, in collection order, all equal.
std::vector<QualifierRow> groupsOf(std::initializer_list<int> counts) {
    // A count of 0 uses up a group number without adding a row. Points and differences are the
    // same everywhere, so the positions depend only on group, place and order.
    std::vector<QualifierRow> out;
    int group = 0;
    for (int n : counts) {
        ++group;
        for (int p = 1; p <= n; ++p) {
            QualifierRow q;
            // The index in collection order, starting at 0.
            q.order = static_cast<int>(out.size());
            q.name = QStringLiteral("G%1-%2").arg(group).arg(p);
            q.gruppe00 = group;
            q.platz = p;
            q.punkte = QStringLiteral(" 2:2");
            q.sDif = QStringLiteral("  0");
            out.push_back(q);
        }
    }
    return out;
}

// The draw position of one qualifier, or -1 if the group has nobody on that place. That differs
// from 0, which the tests read as "not placed".
int positionOf(const std::vector<QualifierRow>& rows, int group, int platz) {
    for (const QualifierRow& q : rows) {
        if (q.gruppe00 == group && q.platz == platz) return q.setzNr;
    }
    return -1;
}

// The positions of all players with the same place, ordered by group: element 0 belongs to group
// 1.
std::vector<int> positionsOfPlace(const std::vector<QualifierRow>& rows, int platz, int groups) {
    std::vector<int> out;
    for (int g = 1; g <= groups; ++g) out.push_back(positionOf(rows, g, platz));
    return out;
}

// Puts the seeding tables into the work folder before each test, because seedQualifiers is given
// that folder to work from. seed() writes the positions into the rows it is given and returns the
// size of the draw, so a test reads the result from its own rows.
class Seeding : public ::testing::Test {
  protected:
    Seeding() { shell::createSeedingTables(tmp.folder()); }
    int seed(std::vector<QualifierRow>& rows) {
        int size = 0;
        const platform::Outcome out = bridge::seedQualifiers(tmp.folder(), rows, &size);
        EXPECT_TRUE(out.done);
        return size;
    }
    static std::map<int, int> taken(const std::vector<QualifierRow>& rows) {
        std::map<int, int> out;  // position -> number of qualifiers on it
        // A missing key starts at 0, so each row simply adds one. A value above 1 means two
        // players on one position, and a key 0 means somebody was left without one.
        for (const QualifierRow& q : rows) ++out[q.setzNr];
        return out;
    }
    TempFolder tmp;
};

}  // namespace

// Up to 16 players play in a draw of 16; each further sixteen begun doubles it. 49 players are in
// the fourth sixteen and get 16 * 2 * 2 * 2 = 128, although they would fit into 64.
TEST(DrawSize, DoublesWithEveryFurtherSixteen) {
    const std::pair<int, int> cases[] = {{1, 16},   {13, 16},  {16, 16},  {17, 32},
                                         {32, 32},  {33, 64},  {48, 64},  {49, 128},
                                         {64, 128}, {65, 256}, {81, 512}, {96, 512}};
    for (const auto& [n, size] : cases) EXPECT_EQ(bridge::drawSize(n), size) << n;
}

TEST(DrawSize, TheCodeTablesOfDoubling) {
    // Each table follows from the one half its size: a position p becomes the pair p and size + 1
    // - p, and every second pair is turned round. From 1, 4, 3, 2 come 1-8, 5-4, 3-6 and 7-2; from
    // 1, 8, 5, 4 of this table come 1-16, 9-8, 5-12 and 13-4 of the next.
    EXPECT_EQ(bridge::seedingCodeTable(8), (std::vector<int>{1, 8, 5, 4, 3, 6, 7, 2}));
    EXPECT_EQ(bridge::seedingCodeTable(16),
              (std::vector<int>{1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2}));
    const std::vector<int> t64 = bridge::seedingCodeTable(64);
    EXPECT_EQ(std::vector<int>(t64.begin(), t64.begin() + 16),
              (std::vector<int>{1, 64, 33, 32, 17, 48, 49, 16, 9, 56, 41, 24, 25, 40, 57, 8}));
    for (int size : {64, 128, 512}) {
        const std::vector<int> t = bridge::seedingCodeTable(size);
        ASSERT_EQ(static_cast<int>(t.size()), size);
        // Neighbours in the table make up a pair, so their sum is the same throughout: 65 in a
        // draw of 64.
        for (int k = 0; k < size; k += 2) EXPECT_EQ(t[k] + t[k + 1], size + 1) << size << " " << k;
    }
}

TEST_F(Seeding, FourGroupsOfFourShareTheNegativeSlotsByPoints) {
    std::vector<QualifierRow> rows = groupsOf({4, 4, 4, 4});
    EXPECT_EQ(seed(rows), 16);
    // Winners are checked first: groups 1 to 4 stand on 1, 16, 9 and 8, the first four entries of
    // the code table for 16.
    EXPECT_EQ(positionsOfPlace(rows, 1, 4), (std::vector<int>{1, 16, 9, 8}));
    EXPECT_EQ(positionsOfPlace(rows, 2, 4), (std::vector<int>{12, 5, 4, 13}));
    EXPECT_EQ(positionsOfPlace(rows, 3, 4), (std::vector<int>{6, 11, 14, 3}));
    EXPECT_EQ(positionsOfPlace(rows, 4, 4), (std::vector<int>{7, 10, 15, 2}));
    // Group 4's fourth has the most points: it passes over the slot that refuses group 4.
    rows = groupsOf({4, 4, 4, 4});
    // Row 15 is the fourth of group 4: three groups of four before it, then the fourth row of its
    // own.
    rows[15].punkte = QStringLiteral(" 4:0");
    seed(rows);
    // Against the equal case groups 2 and 4 have changed places on 10 and 2; groups 1 and 3 keep 7
    // and 15.
    EXPECT_EQ(positionsOfPlace(rows, 4, 4), (std::vector<int>{7, 2, 15, 10}));
}

TEST_F(Seeding, TableSeedingLeavesByesWhereNobodyIsNamed) {
    struct Case {
        std::vector<int> counts;
        int size;
        std::vector<int> byes;  // some positions that must stay empty
    };
    const Case cases[] = {
        {{5, 5, 5}, 16, {2}},                      // position 2 has no entry for three groups
        {{2, 2, 2, 2, 2, 2}, 16, {2, 7, 10, 15}},  // the negative rows stay empty
    };
    for (const Case& c : cases) {
        // Built here because groupsOf takes an initializer_list and cannot be given a vector.
        // Points and difference stay unset.
        std::vector<QualifierRow> rows;
        int group = 0;
        for (int n : c.counts) {
            ++group;
            for (int p = 1; p <= n; ++p) {
                QualifierRow q;
                q.order = static_cast<int>(rows.size());
                q.gruppe00 = group;
                q.platz = p;
                rows.push_back(q);
            }
        }
        EXPECT_EQ(seed(rows), c.size);
        const auto on = taken(rows);
        EXPECT_EQ(on.count(0), 0u) << "every qualifier placed";
        // Together with the check for 0 this shows that each qualifier has a position of its own.
        for (const auto& [position, n] : on) EXPECT_EQ(n, 1) << "position " << position;
        for (int bye : c.byes) EXPECT_EQ(on.count(bye), 0u) << "bye " << bye;
    }
}

TEST_F(Seeding, ThirtyTwoFromTheirColumn) {
    std::vector<QualifierRow> rows = groupsOf({6, 6, 6});
    // 18 players are more than 16, so the draw of 32 is used.
    EXPECT_EQ(seed(rows), 32);
    EXPECT_EQ(positionsOfPlace(rows, 2, 3), (std::vector<int>{17, 9, 24}));
    EXPECT_EQ(taken(rows).count(0), 0u);
    // 11, 11 and 10: the two eleventh share the slots 2 (not group 1) and 31 (not group 2).
    rows = groupsOf({11, 11, 10});
    // 11 + 11 + 10 = 32 fills the draw to the last position, so no bye is left to dodge a refused
    // slot.
    EXPECT_EQ(seed(rows), 32);
    EXPECT_EQ(positionOf(rows, 1, 11), 31);
    EXPECT_EQ(positionOf(rows, 2, 11), 2);
}

TEST_F(Seeding, TheLastGroupWithNobodyChoosesTheColumn) {
    // The third group with standings gave nobody: its order number is not the last one seen.
    std::vector<QualifierRow> two = groupsOf({4, 4});
    std::vector<QualifierRow> threeColumn = groupsOf({4, 4, 0});
    seed(two);
    seed(threeColumn);
    for (std::size_t i = 0; i < two.size(); ++i) EXPECT_EQ(two[i].setzNr, threeColumn[i].setzNr);
}

TEST_F(Seeding, TheCodeTableKeepsAGroupsQualifiersInAlternatingHalves) {
    std::vector<QualifierRow> rows = groupsOf({5, 5, 5, 5, 5, 5, 5, 5});
    // 40 players are more than 32, so the draw has 64 positions and is seeded from the code table.
    EXPECT_EQ(seed(rows), 64);
    // The eight winners take the first eight entries of the code table of 64, in the order of
    // their groups.
    EXPECT_EQ(positionsOfPlace(rows, 1, 8), (std::vector<int>{1, 64, 33, 32, 17, 48, 49, 16}));
    // The seconds take the next eight entries, 9, 56, 41, 24, 25, 40, 57, 8, with the two of each
    // pair exchanged. Group 1 gets 1 and 56, group 2 gets 64 and 9: one position up to 32 and one
    // above it, so the two can meet only in the final.
    EXPECT_EQ(positionsOfPlace(rows, 2, 8), (std::vector<int>{56, 9, 24, 41, 40, 25, 8, 57}));
    const auto on = taken(rows);
    EXPECT_EQ(on.count(0), 0u);
    for (const auto& [position, n] : on) EXPECT_EQ(n, 1) << "position " << position;
}

TEST_F(Seeding, DrawsBeyondTheTablesAreRefused) {
    struct Case {
        std::vector<QualifierRow> rows;
        const char* begins;
    };
    // Nine players would fit into a draw of 16; it is the number of groups that the table for it
    // cannot serve.
    std::vector<QualifierRow> nine = groupsOf({1, 1, 1, 1, 1, 1, 1, 1, 1});
    std::vector<QualifierRow> many;
    // Here g counts players, six to a group: g = 7 is the first of group 2, and g = 97 the first
    // of group 17. One player fewer would still get a draw of 512.
    for (int g = 1; g <= 97; ++g) {
        QualifierRow q;
        q.order = g - 1;
        q.gruppe00 = (g - 1) / 6 + 1;
        q.platz = (g - 1) % 6 + 1;
        many.push_back(q);
    }
    for (auto& [rows, begins] : {Case{nine, "Für 9 Gruppen enthält die Setz-Tabelle  'G8_16ER'"},
                                 Case{many, "97 qualifizierte Spieler sind zu viele"}}) {
        // A copy, because the elements of the list in the loop head are const and seedQualifiers
        // takes rows it can change.
        std::vector<QualifierRow> r = rows;
        int size = 0;
        const platform::Outcome out = bridge::seedQualifiers(tmp.folder(), r, &size);
        EXPECT_FALSE(out.done);
        // Stops here if there is no message, since the next line reads the first one.
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_TRUE(out.messages[0].text.startsWith(QString::fromUtf8(begins)))
            << out.messages[0].text.toStdString();
    }
}
