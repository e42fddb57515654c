/*
 * Checks the three seeding tables that shell::createSeedingTables writes, which say for each draw
 * position and number of groups who starts there. column() turns one pair of text columns into a
 * list of Seat values, and forEveryColumn hands each such list to the rules that must hold
 * throughout: no qualifier placed twice, no empty match, and winner and runner-up of a group
 * apart. Further tests fix single columns, the stored text format and the sizes. The last one
 * makes sure that a table already in the folder is left as it is, byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/seeding_tables.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using store::Table;

namespace {

struct SeedingTable {
    const char* name;
    int positions;
    // The columns start at two groups, so 8 here means the seven pairs g2 to g8, and 16 means the
    // fifteen pairs g2 to g16.
    int maxGroups;
    int header;
    int record;
};

const SeedingTable kTables[] = {
    {tables::kG2_08er, 8, 8, 776, 32},
    {tables::kG8_16er, 16, 8, 776, 32},
    {tables::kG16_32er, 32, 16, 1320, 66},
};

// One draw position for a number of groups: place in the group and group order number
// (negative: any group but that one); place 0 for an empty position.
struct Seat {
    int place = 0;
    int group = 0;
    bool empty() const { return place == 0; }
    // Place and group both count, so an open position {2, -3} never equals the fixed seat {2, 3}.
    // Searches for a certain player rely on this.
    bool operator==(const Seat&) const = default;
};

QString pathOf(const TempFolder& tmp, const char* name) {
    return tmp.folder().tablePath(QLatin1String(name));
}

// One call creates the whole set of tables although a single one is returned. A test that needs
// another table can load it from the same folder afterwards.
Table created(const TempFolder& tmp, const char* name) {
    shell::createSeedingTables(tmp.folder());
    return Table::load(pathOf(tmp, name));
}

// The column pair of a number of groups, position by position.
std::vector<Seat> column(const Table& t, int groups) {
    const QString pl = QStringLiteral("g%1_pl").arg(groups);
    const QString gr = QStringLiteral("g%1_gr").arg(groups);
    std::vector<Seat> seats;
    for (int r = 0; r < t.recordCount(); ++r) {
        // Both cells must be blank or both filled. A blank place beside a group would otherwise be
        // read as an empty position and the error would go unnoticed.
        EXPECT_EQ(t.isBlank(r, pl), t.isBlank(r, gr)) << "position " << r + 1 << ", " << groups;
        // Blank text converts to 0, which is what Seat::empty() looks for; "2 " becomes 2 and "-3"
        // becomes -3.
        seats.push_back({t.trimmed(r, pl).toInt(), t.trimmed(r, gr).toInt()});
    }
    return seats;
}

// Runs a check over every column of every seeding table.
template <typename Check>
void forEveryColumn(Check check) {
    TempFolder tmp;
    shell::createSeedingTables(tmp.folder());
    for (const SeedingTable& def : kTables) {
        const Table t = Table::load(pathOf(tmp, def.name));
        for (int groups = 2; groups <= def.maxGroups; ++groups) {
            // The trace adds table and number of groups to each failure message, since the checks
            // themselves report just positions, places or groups.
            SCOPED_TRACE(std::string(def.name) + ", " + std::to_string(groups) + " groups");
            check(def, groups, column(t, groups));
        }
    }
}

}  // namespace

TEST(SeedingTables, HaveTheirSizesAndOneRowPerPositionInOrder) {
    TempFolder tmp;
    shell::createSeedingTables(tmp.folder());
    for (const SeedingTable& def : kTables) {
        SCOPED_TRACE(def.name);
        EXPECT_EQ(store::readHeaderSize(pathOf(tmp, def.name)), def.header);
        const Table t = Table::load(pathOf(tmp, def.name));
        EXPECT_EQ(t.recordLength(), def.record);
        ASSERT_EQ(t.recordCount(), def.positions);
        for (int r = 0; r < t.recordCount(); ++r) EXPECT_EQ(t.integer(r, "setznr"), r + 1);
        for (int groups = 2; groups <= def.maxGroups; ++groups) {
            EXPECT_TRUE(t.hasField(QStringLiteral("g%1_pl").arg(groups))) << groups;
            EXPECT_TRUE(t.hasField(QStringLiteral("g%1_gr").arg(groups))) << groups;
        }
    }
}

TEST(SeedingTables, EveryColumnPlacesEachGroupPlaceOnce) {
    forEveryColumn([](const SeedingTable& def, int groups, const std::vector<Seat>& seats) {
        // Fixed seats are told apart by place and group. Open seats are kept separately, because
        // the group they carry is the one they avoid, not the one the player comes from.
        std::set<std::pair<int, int>> fixed;
        std::map<int, int> perPlace;                  // qualifiers placed per group place
        std::map<int, std::set<int>> excludedGroups;  // of the open positions per place
        int lowestPlace = 0;
        for (const Seat& s : seats) {
            if (s.empty()) continue;
            EXPECT_GE(s.place, 1);
            EXPECT_TRUE(s.group != 0 && std::abs(s.group) <= groups) << s.group;
            // The lowest place is the one with the largest number, hence max: with winners and
            // runners-up in the draw it is 2.
            lowestPlace = std::max(lowestPlace, s.place);
            ++perPlace[s.place];
            if (s.group > 0)
                EXPECT_TRUE(fixed.insert({s.place, s.group}).second)
                    << s.place << "/" << s.group << " placed twice";
            else
                EXPECT_TRUE(excludedGroups[s.place].insert(-s.group).second)
                    << "two open positions of place " << s.place << " avoid group " << -s.group;
        }
        // Every group winner goes through, and a place is used only when all groups' players
        // of the better places are in.
        EXPECT_EQ(perPlace[1], groups);
        // Five groups into eight positions use 5 winners and 3 runners-up, so place 1 must be full
        // and place 2 may be partly used. A place skipped in between is read from the map as 0 and
        // fails.
        for (int p = 1; p <= lowestPlace; ++p) {
            if (p < lowestPlace)
                EXPECT_EQ(perPlace[p], groups) << "place " << p;
            else
                EXPECT_LE(perPlace[p], groups) << "place " << p;
        }
        // An empty position gives its partner a bye; two empty partners would be no match.
        for (int pos = 0; pos < def.positions; pos += 2)
            EXPECT_FALSE(seats[pos].empty() && seats[pos + 1].empty()) << "positions " << pos + 1;
    });
}

TEST(SeedingTables, NoFirstRoundMatchCanPairTwoPlayersOfOneGroup) {
    // These columns let a runner-up meet a group winner who may be his own; kept as they are,
    // because draws already made rely on them.
    const std::set<std::pair<std::string, int>> keptAsListed = {
        {tables::kG2_08er, 5},
        {tables::kG2_08er, 6},
    };
    forEveryColumn([&](const SeedingTable& def, int groups, const std::vector<Seat>& seats) {
        int doubtful = 0;
        for (int pos = 0; pos < def.positions; pos += 2) {
            const Seat& a = seats[pos];
            const Seat& b = seats[pos + 1];
            // A bye has no opponent to compare, and two open seats have no fixed group to check
            // against.
            if (a.empty() || b.empty() || (a.group < 0 && b.group < 0)) continue;
            if (a.group > 0 && b.group > 0) {
                EXPECT_NE(a.group, b.group) << "positions " << pos + 1 << " and " << pos + 2;
                continue;
            }
            // An open position must avoid the group of its fixed partner.
            const Seat& open = a.group < 0 ? a : b;
            const Seat& fixed = a.group < 0 ? b : a;
            // An open seat of -3 beside a fixed seat of group 3 is right. Beside a fixed seat of
            // group 1 it would still admit a player of group 1, and the match counts as doubtful.
            if (-open.group != fixed.group) ++doubtful;
        }
        // The list is checked in both directions: a listed column must still have a doubtful
        // match, so an entry cannot stay behind once its column has changed.
        if (keptAsListed.count({def.name, groups}))
            EXPECT_GT(doubtful, 0) << "no longer doubtful: update the list above";
        else
            EXPECT_EQ(doubtful, 0);
    });
}

TEST(SeedingTables, WinnerAndRunnerUpOfAGroupStartInOppositeHalves) {
    forEveryColumn([](const SeedingTable& def, int groups, const std::vector<Seat>& seats) {
        const int half = def.positions / 2;
        for (int g = 1; g <= groups; ++g) {
            int winner = -1;
            int runnerUp = -1;
            for (int pos = 0; pos < def.positions; ++pos) {
                // Only fixed seats can match, as g is positive. A runner-up who goes to an open
                // position is not found, and the group is then skipped below.
                if (seats[pos] == Seat{1, g}) winner = pos;
                if (seats[pos] == Seat{2, g}) runnerUp = pos;
            }
            if (winner < 0 || runnerUp < 0) continue;
            // In the eight-position table with two groups, winner 1 is at index 0 and runner-up 1
            // at index 4; with half = 4 the first comparison is true and the second false, so they
            // differ.
            EXPECT_NE(winner < half, runnerUp < half) << "group " << g;
        }
    });
}

TEST(SeedingTables, PlaceAndGroupAreLeftAlignedText) {
    TempFolder tmp;
    const Table small = created(tmp, tables::kG2_08er);
    // The raw bytes show the padding that trimmed() would hide: place and group start at the left
    // of their two bytes, while setznr is aligned to the right. An empty position holds blanks,
    // not a 0.
    EXPECT_EQ(small.raw(1, "g5_pl"), QByteArray("2 "));
    EXPECT_EQ(small.raw(1, "g5_gr"), QByteArray("-3"));
    EXPECT_EQ(small.raw(1, "setznr"), QByteArray("  2"));
    const Table middle = Table::load(pathOf(tmp, tables::kG8_16er));
    EXPECT_EQ(middle.raw(1, "g3_pl"), QByteArray("  "));
    EXPECT_EQ(middle.raw(1, "g3_gr"), QByteArray("  "));
    const Table large = Table::load(pathOf(tmp, tables::kG16_32er));
    // Two groups fill 32 positions with 16 places each, so place numbers need both bytes.
    EXPECT_EQ(large.raw(1, "g2_pl"), QByteArray("16"));
    EXPECT_EQ(large.raw(1, "g16_gr"), QByteArray("15"));
}

TEST(SeedingTables, TheSecondNumberOfTheLargeTableNamesEachPositionOnce) {
    TempFolder tmp;
    const Table t = created(tmp, tables::kG16_32er);
    std::set<long long> numbers;
    for (int r = 0; r < t.recordCount(); ++r) numbers.insert(t.intOr0(r, "sf0"));
    // 32 different whole numbers with smallest 1 and largest 32 can only be 1 to 32, each once.
    EXPECT_EQ(numbers.size(), 32u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 32);
}

TEST(SeedingTables, TwoGroupsIntoEightPositions) {
    TempFolder tmp;
    const auto seats = column(created(tmp, tables::kG2_08er), 2);
    EXPECT_EQ(seats[0], (Seat{1, 1}));
    EXPECT_EQ(seats[7], (Seat{1, 2}));
    // Four places of two groups fill the eight positions without a bye. In each match the places
    // add up to 5 and the groups differ.
    const std::vector<std::pair<Seat, Seat>> firstRound = {
        {{1, 1}, {4, 2}}, {{3, 1}, {2, 2}}, {{2, 1}, {3, 2}}, {{4, 1}, {1, 2}}};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(seats[2 * m], firstRound[m].first) << "match " << m + 1;
        EXPECT_EQ(seats[2 * m + 1], firstRound[m].second) << "match " << m + 1;
    }
}

TEST(SeedingTables, ThreeGroupsIntoSixteenPositionsGiveTheFirstWinnerABye) {
    TempFolder tmp;
    const auto seats = column(created(tmp, tables::kG8_16er), 3);
    EXPECT_EQ(seats[0], (Seat{1, 1}));
    EXPECT_TRUE(seats[1].empty());
    std::set<std::pair<int, int>> qualifiers;
    for (const Seat& s : seats) {
        if (!s.empty()) qualifiers.insert({s.place, s.group});
    }
    std::set<std::pair<int, int>> expected;
    for (int place = 1; place <= 5; ++place)
        for (int group = 1; group <= 3; ++group) expected.insert({place, group});
    // Five places of three groups make 15 qualifiers for 16 positions. With position 2 empty, each
    // of the other positions must hold a different one of them.
    EXPECT_EQ(qualifiers, expected);
}

TEST(SeedingTables, FiveGroupsIntoEightPositions) {
    TempFolder tmp;
    const auto seats = column(created(tmp, tables::kG2_08er), 5);
    std::set<int> winners;
    for (const Seat& s : seats) {
        if (s.place == 1 && s.group > 0) winners.insert(s.group);
    }
    EXPECT_EQ(winners, (std::set<int>{1, 2, 3, 4, 5}));
    // The five winners leave three positions, which go to runners-up. They are open, because which
    // three of the five runners-up get in is not fixed by the table; each just avoids one group.
    EXPECT_EQ(seats[1], (Seat{2, -3}));
    EXPECT_EQ(seats[2], (Seat{2, -1}));
    EXPECT_EQ(seats[6], (Seat{2, -2}));
}

TEST(SeedingTables, ElevenGroupsIntoThirtyTwoPositions) {
    TempFolder tmp;
    const auto seats = column(created(tmp, tables::kG16_32er), 11);
    std::map<int, std::set<int>> fixedGroups;
    for (const Seat& s : seats) {
        if (s.group > 0) fixedGroups[s.place].insert(s.group);
    }
    // The fixed seats are 11 + 11 + 8 = 30, and the two open third places checked below fill the
    // remaining positions of the 32. Open seats have a negative group and are left out of the
    // sets.
    EXPECT_EQ(fixedGroups[1].size(), 11u);
    EXPECT_EQ(fixedGroups[2].size(), 11u);
    EXPECT_EQ(fixedGroups[3].size(), 8u);
    EXPECT_EQ(seats[1], (Seat{3, -1}));
    EXPECT_EQ(seats[30], (Seat{3, -2}));
}

TEST(SeedingTables, AnExistingTableIsNeverRewritten) {
    for (const SeedingTable& def : kTables) {
        SCOPED_TRACE(def.name);
        TempFolder tmp;
        // Lower-case name, a changed cell and a missing row: still the operator's file.
        const QString own = tmp.file(QString::fromLatin1(def.name).toLower());
        {
            Table t = created(tmp, def.name);
            // The table under test is removed too, so that its changed copy under the lower-case
            // name is the one file left. The second creation then has to add the other two and
            // leave this one alone.
            for (const SeedingTable& other : kTables)
                tmp.folder().remove(QLatin1String(other.name));
            t.setPath(own);
            t.setText(0, "g2_gr", QStringLiteral("2"));
            // Deleting and packing the last row makes the table one row too short, so a creation
            // that judged a file by its row count would give itself away here.
            t.setDeleted(t.recordCount() - 1, true);
            t.pack();
            t.save();
        }
        const QByteArray before = readFile(own);
        shell::createSeedingTables(tmp.folder());
        EXPECT_EQ(readFile(own), before);
        // The search uses the original spelling and must find the lower-case file and no new one
        // beside it.
        EXPECT_EQ(tmp.folder().match(QString::fromLatin1(def.name)).size(), 1);
        for (const SeedingTable& other : kTables)
            EXPECT_TRUE(tmp.folder().tableExists(QLatin1String(other.name))) << other.name;
    }
}
