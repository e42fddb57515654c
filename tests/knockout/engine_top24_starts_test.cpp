/*
 * Checks where the group places enter the two bracket layouts in kBoth, holding each layout's
 * start list against transcribed seeds. The first test follows a seed from its start definition
 * through locate() to its row in the built table, once per partition. The other two need only the
 * layout: one rebuilds the set of open player slots from the draws, the other turns first-round
 * slots back into group places. Between them, a start that is missing, misplaced or wrongly paired
 * shows up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "store/dbf_table.h"
#include "support/temp_folder.h"
#include "top24_systems.h"

using namespace knockout::engine;
using bracket_golden::slot;
using top24_systems::kBoth;

namespace {

// Walks all starts instead of stopping at the first hit, so that a group place listed twice is
// reported. The report does not end the test: the later entry is returned, or null when there is
// none.
const StartDef* startOf(const SystemLayout& L, char group, int place) {
    const StartDef* found = nullptr;
    for (const StartDef& s : L.starts)
        if (s.group == group && s.groupPlace == place) {
            EXPECT_FALSE(found) << group << place << " starts twice";
            found = &s;
        }
    return found;
}

// Each group place starts in its slot, on its row of both sex blocks, where the player gets the
// row's record number (women 64 or 48 higher).
TEST(EngineTop24Starts, StartSlotsByGroupPlace) {
    for (const auto& sys : kBoth) {
        const SystemLayout& L = sys.layout();
        const TempFolder tmp;
        const store::Table t = sys.built(tmp.path());
        ASSERT_EQ(L.starts.size(), sys.seeds.size()) << sys.name;
        for (const auto& g : sys.seeds) {
            SCOPED_TRACE(testing::Message() << sys.name << " " << g.group << g.place);
            const StartDef* s = startOf(L, g.group, g.place);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->slot, slot(g.slot));
            const auto ref = L.locate(s->slot);
            ASSERT_TRUE(ref);
            EXPECT_EQ(ref->row(), g.row);
            EXPECT_EQ(ref->side, Side::Player);
            EXPECT_FALSE(L.isBlocked(*ref));
            for (const PartitionDef& p : L.partitions) {
                // `first` and the part row both count from 1, hence the minus 1; the table's rows
                // count from 0, hence `record - 1` below. With `numberBase` 64 and `first` 65, row
                // 34 is record 98.
                const int record = p.first + g.row - 1;
                EXPECT_EQ(p.numberBase + g.row, record);
                EXPECT_EQ(t.intOr0(record - 1, "RNO"), record);
                EXPECT_EQ(t.text(record - 1, "FD1"), QString::fromStdString(s->slot.padded()));
                EXPECT_EQ(t.intOr0(record - 1, "Lfd_nr"), 0);
                EXPECT_EQ(p.groupPlaceOffset, 0);
            }
        }
    }
    // Variant A: the women's A1 and D6 get numbers 65 and 98.
    const SystemLayout& a = top24aSystem();
    EXPECT_EQ(a.partitions[1].numberBase + a.locate(slot("R1"))->row(), 65);
    EXPECT_EQ(a.partitions[1].numberBase + a.locate(slot("F19"))->row(), 98);
}

bool isStartDraw(const SystemLayout& L, const DrawDef& d) {
    return L.rules.startLetters.find(d.letter) != std::string_view::npos;
}

// The start slots are exactly the open player slots of the start draws.
TEST(EngineTop24Starts, EveryOpenSlotOfTheStartDrawsIsAStart) {
    for (const auto& sys : kBoth) {
        const SystemLayout& L = sys.layout();
        std::set<std::string> starts;
        for (const StartDef& s : L.starts) starts.insert(s.slot.padded());
        std::set<std::string> open;
        // Positions run up to and including `size`, because the last one still has a player side.
        for (const DrawDef& d : L.draws)
            for (int setz = 1; setz <= d.size && isStartDraw(L, d); ++setz)
                if (!L.isBlocked({&d, setz, Side::Player}))
                    open.insert(L.slotOf(d, setz, Side::Player).padded());
        EXPECT_EQ(starts, open) << sys.name;
    }
}

// The first rounds pair the group places as the seeding tables say; no two players of one group
// meet there.
TEST(EngineTop24Starts, FirstRoundsPairTheTranscribedGroupPlaces) {
    for (const auto& sys : kBoth) {
        const SystemLayout& L = sys.layout();
        // Gives "A1" for the slot where the first of group A starts; the place must be a single
        // digit. A slot without a start gives "?", which then shows in the pair.
        const auto label = [&](const DrawDef& d, int setz) {
            for (const StartDef& s : L.starts)
                if (s.slot == L.slotOf(d, setz, Side::Player))
                    return std::string{s.group, static_cast<char>('0' + s.groupPlace)};
            return std::string("?");
        };
        std::set<std::string> pairs;
        for (const DrawDef& d : L.draws) {
            // Steps by two, since positions 1 and 2, then 3 and 4, meet in the first round.
            for (int setz = 1; setz < d.size && isStartDraw(L, d); setz += 2) {
                if (L.isBlocked({&d, setz, Side::Player})) continue;
                const std::string a = label(d, setz), b = label(d, setz + 1);
                EXPECT_NE(a[0], b[0]) << sys.name << " " << a << "-" << b;
                pairs.insert(a + "-" + b);
            }
        }
        EXPECT_EQ(pairs, std::set<std::string>(sys.firstRounds.begin(), sys.firstRounds.end()))
            << sys.name;
    }
}

}  // namespace
