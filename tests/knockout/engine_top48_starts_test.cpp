/*
 * Checks where the group places enter the Top48 draw and whom they meet first. One test takes each
 * group and place from a transcribed table, finds its start in the layout and follows the slot to
 * its row in all parts of a built table. The other starts from the layout's own list and looks up
 * the opponent of each start, so it needs no table on disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top48_layout.h"
#include "support/temp_folder.h"

using namespace knockout::engine;

namespace {

// The first-round slots by group, transcribed from the layout table: slot and part row per
// field (group place 1, 2, 3 in the upper half).
struct GroupCase {
    char group;
    const char* slot[3];
    // Rows count from 1 within a part, in the same order as `slot`: index 0 belongs to group place
    // 1.
    int row[3];
};
constexpr GroupCase kGroups[] = {
    {'A', {"R1", "S1", "F1"}, {1, 9, 25}},     {'H', {"R3", "S3", "F3"}, {2, 10, 26}},
    {'E', {"R5", "S13", "F29"}, {3, 15, 39}},  {'D', {"R7", "S15", "F31"}, {4, 16, 40}},
    {'C', {"R9", "S17", "F33"}, {5, 17, 41}},  {'F', {"R11", "S19", "F35"}, {6, 18, 42}},
    {'G', {"R13", "S29", "F61"}, {7, 23, 55}}, {'B', {"R15", "S31", "F63"}, {8, 24, 56}},
};

// Returns the first match, or null; repeated entries are not noticed here but by the count and the
// set in the test below.
const StartDef* startOf(const SystemLayout& L, char group, int place) {
    for (const StartDef& s : L.starts)
        if (s.group == group && s.groupPlace == place) return &s;
    return nullptr;
}

TEST(EngineTop48Starts, StartSlotsByGroupPlace) {
    const TempFolder tmp;
    const store::Table t = ko_feld_neu(tmp.file(QStringLiteral("Top48.dbf")));
    const SystemLayout& L = top48System();
    ASSERT_EQ(L.starts.size(), 24u);
    std::set<std::string> seen;
    for (const auto& g : kGroups) {
        for (int place = 1; place <= 3; ++place) {
            SCOPED_TRACE(testing::Message() << g.group << place);
            const StartDef* s = startOf(L, g.group, place);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->slot, *SlotName::parse(g.slot[place - 1]));
            // insert() reports false for a slot already seen. With 24 starts in the layout and 24
            // different slots found, no entry can be left over or doubled.
            EXPECT_TRUE(seen.insert(s->slot.padded()).second);
            const auto ref = L.locate(s->slot);
            ASSERT_TRUE(ref);
            EXPECT_EQ(ref->row(), g.row[place - 1]);
            EXPECT_EQ(ref->side, Side::Player);
            EXPECT_FALSE(L.isBlocked(*ref));
            EXPECT_NE(L.rules.startLetters.find(s->slot.letter), std::string_view::npos);
            for (const PartitionDef& p : L.partitions) {
                // In the part that begins at record 81, S1 on row 9 is record 89, which is row 88
                // for the table.
                const int record = p.first + ref->row() - 1;
                EXPECT_EQ(t.text(record - 1, "FD1"), QString::fromStdString(s->slot.padded()));
                EXPECT_EQ(t.intOr0(record - 1, "Lfd_nr"), 0);
            }
        }
    }
    // The second and fourth parts shift the group places by 3, so place 1 of a start stands for
    // place 4 there.
    EXPECT_EQ(L.partitions[1].groupPlaceOffset, 3);
    EXPECT_EQ(L.partitions[3].groupPlaceOffset, 3);
}

// Each first-round match of the three main draws pairs the same two groups.
TEST(EngineTop48Starts, FirstRoundsPairTheSameGroups) {
    const SystemLayout& L = top48System();
    // The group on the upper position comes first, so the order within a pair matters.
    const std::set<std::pair<char, char>> pairs{{'A', 'H'}, {'E', 'D'}, {'C', 'F'}, {'G', 'B'}};
    for (const StartDef& s : L.starts) {
        const auto ref = L.locate(s.slot);
        ASSERT_TRUE(ref);
        const int m = matchRowOfPlayerSlot(ref->setz);
        // The match row is the upper of the two positions: for position 6 it is 5, which is then
        // the opponent; for position 5 the opponent is 6.
        const int other = m == ref->setz ? m + 1 : m;
        const StartDef* partner = nullptr;
        for (const StartDef& o : L.starts)
            if (o.slot == L.slotOf(*ref->draw, other, Side::Player)) partner = &o;
        ASSERT_TRUE(partner) << s.slot.padded();
        EXPECT_EQ(partner->groupPlace, s.groupPlace);
        // Puts the pair in upper-first order whichever side `s` is on, as each match is visited
        // from both.
        const auto key = m == ref->setz ? std::pair{s.group, partner->group}
                                        : std::pair{partner->group, s.group};
        EXPECT_TRUE(pairs.count(key)) << s.slot.padded();
    }
}

}  // namespace
