/*
 * Checks the layouts of the main and consolation systems for sixteen and eight players from three
 * sides. Routes and matches are compared with separately written golden tables; then the structure
 * is tested by rules worked out from draw sizes and blocked slots, so that a mistake shared with
 * the golden tables can still show. Finally a table built from the layout is read back to see that
 * slot names, halves and open slots land in the expected records. Row numbers within a half lead
 * from the layout to the table, and matchOf leads from a slot to its match, winner slot and loser
 * route.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/match_of.h"
#include "main_consolation_systems.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace knockout::engine;
namespace golden = main_consolation_golden;

namespace {

using golden::kSystems;

// The name has to parse, since the result is dereferenced at once. Parsing does not ask whether a
// layout has the slot: "F1" gets through here and is turned down later by matchOf.
SlotName slot(const char* s) {
    return *SlotName::parse(s);
}

// Writes the table of discipline 1 under a fixed file name, so each layout needs a folder of its
// own. The two texts are placeholders that no check reads.
store::Table built(const TempFolder& tmp, const SystemLayout& L) {
    return *firstDisciplineTable(tmp.file(QStringLiteral("t.dbf")), L, 1, QStringLiteral("x"),
                                 QStringLiteral("x"));
}

TEST(EngineMainConsolationRoutes, RoutesAreTheTranscribedOnes) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        // Both sides are brought to the padded spelling of the slot names, so the way a name is
        // written in the golden tables makes no difference.
        std::set<std::pair<std::string, std::string>> ours, theirs;
        for (const RouteDef& r : L.routes) {
            ours.insert({r.from.padded(), r.to.padded()});
            EXPECT_EQ(r.verl, 0);
        }
        for (const auto& g : sys.routes)
            theirs.insert({slot(g.from).padded(), slot(g.to).padded()});
        // A set swallows duplicates, so a route listed twice would leave ours equal to theirs; the
        // plain counts catch that.
        EXPECT_EQ(L.routes.size(), sys.routes.size());
        EXPECT_EQ(ours, theirs);
    }
}

// The slots that only a loser route fills: the player slots of draws without start slots and
// the winner slots whose own match cannot exist (a participant slot blocked).
std::set<std::string> entrySlots(const SystemLayout& L) {
    // Worked out from draw sizes, blocked slots and start letters without a look at L.routes,
    // which makes it an independent expectation for the routes.
    std::set<std::string> out;
    for (const DrawDef& d : L.draws)
        for (int s = 1; s <= d.size; ++s) {
            // A player slot in a draw with a start letter is filled by seeding, so it needs no
            // route; the player slots of the other draws have no other source.
            if (!L.isBlocked({&d, s, Side::Player}) &&
                L.rules.startLetters.find(d.letter) == std::string::npos)
                out.insert(L.slotOf(d, s, Side::Player).padded());
            // A draw of n rows has n - 1 matches, so its last row has a player slot but no winner
            // slot.
            if (s == d.size || L.isBlocked({&d, s, Side::Winner})) continue;
            // The match whose winner stands in row s takes its participants from rows a and b. In
            // the first round these are player slots, later the winner slots of earlier matches;
            // row 4, for instance, takes the winners in rows 2 and 6.
            const auto [a, b] = participantsOfMatchRow(s, mal(s));
            const Side in = mal(s) == 1 ? Side::Player : Side::Winner;
            // One blocked participant is enough: the match cannot be played, so nobody wins his
            // way into this slot and only a loser can be put there.
            if (L.isBlocked({&d, a, in}) || L.isBlocked({&d, b, in}))
                out.insert(L.slotOf(d, s, Side::Winner).padded());
        }
    return out;
}

// Each entry slot takes the loser of exactly one match, of an earlier draw of the same half;
// every match that decides no place sends its loser on, the finals send nobody.
TEST(EngineMainConsolationRoutes, EveryEntrySlotTakesOneLoserOfAnEarlierDraw) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        std::map<std::string, int> targets;
        for (const RouteDef& r : L.routes) {
            SCOPED_TRACE(r.from.padded() + " > " + r.to.padded());
            ++targets[r.to.padded()];
            const auto src = L.locate(r.from), dst = L.locate(r.to);
            // Guards the dereferences below; a route that names a slot outside the layout ends the
            // test here.
            ASSERT_TRUE(src && dst);
            EXPECT_EQ(src->side, Side::Winner);
            // The loser of a final already has his place, so no route may start there.
            EXPECT_FALSE(L.isFinal(*src));
            EXPECT_FALSE(L.isBlocked(*dst));
            EXPECT_FALSE(L.isFinal(*dst));
            // Strictly greater: a loser never stays in his draw and never goes back to an earlier
            // one.
            EXPECT_GT(dst->draw->d3, src->draw->d3);
        }
        std::set<std::string> targeted;
        for (const auto& [s, count] : targets) {
            EXPECT_EQ(count, 1) << s;
            targeted.insert(s);
        }
        // Equality works in both directions. It fails for an entry slot that no route reaches as
        // well as for a route into a slot that a match or a seeding already fills.
        EXPECT_EQ(targeted, entrySlots(L));

        int matches = 0;
        for (const DrawDef& d : L.draws)
            for (int s = 1; s < d.size; ++s) {
                const SlotName w = L.slotOf(d, s, Side::Winner);
                const auto [a, b] = participantsOfMatchRow(s, mal(s));
                const Side in = mal(s) == 1 ? Side::Player : Side::Winner;
                if (L.isBlocked({&d, a, in}) || L.isBlocked({&d, b, in})) {
                    EXPECT_FALSE(L.routeFrom(w)) << w.padded();  // no match decides into it
                    continue;
                }
                ++matches;
                // Compares two truths at once: a final must have no route, and a match that is not
                // a final must have one.
                EXPECT_EQ(L.routeFrom(w) == nullptr, L.isFinal({&d, s, Side::Winner}))
                    << w.padded();
            }
        // Each playable match either sends its loser on or is the one final of its draw, so the
        // number of matches is routes plus draws.
        EXPECT_EQ(matches, static_cast<int>(L.routes.size() + L.draws.size()));
    }
}

// No player can come back to a slot he has passed: slots and matches form no cycle.
TEST(EngineMainConsolationRoutes, RoutesAndWinnersFormNoCycle) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        // The graph has an edge from each participant slot to the slots a player can reach next,
        // the winner slot and, if there is one, the target of the loser route. Sets are used
        // because one target may be entered for the same slot more than once.
        std::map<std::string, std::set<std::string>> next;
        std::map<std::string, int> incoming;
        for (const DrawDef& d : L.draws)
            for (int s = 1; s <= d.size; ++s)
                for (Side side : {Side::Player, Side::Winner}) {
                    if (side == Side::Winner && s == d.size) continue;
                    const auto m = matchOf(L, L.slotOf(d, s, side));
                    // Finals and blocked slots have no match and so no edge going out; a final's
                    // slot still enters the graph as a target.
                    if (!m) continue;
                    const std::string from = L.slotOf(d, s, side).padded();
                    next[from].insert(m->winner.padded());
                    if (m->route) next[from].insert(m->route->to.padded());
                }
        for (const auto& [from, tos] : next) {
            // Brings in slots that nothing leads to, with count 0, and leaves counts already made
            // alone. Without it the start slots would be missing and the sort below would have
            // nothing to begin with.
            incoming.try_emplace(from, 0);
            for (const auto& to : tos) ++incoming[to];
        }
        std::vector<std::string> ready;
        for (const auto& [s, n] : incoming)
            if (n == 0) ready.push_back(s);
        std::size_t done = 0;
        // Topological sorting: a slot is taken once all slots leading to it have been taken. Slots
        // on a cycle wait for each other and never reach 0, so done falls short of the number of
        // slots.
        while (!ready.empty()) {
            const std::string s = ready.back();
            ready.pop_back();
            ++done;
            for (const auto& to : next[s])
                if (--incoming[to] == 0) ready.push_back(to);
        }
        EXPECT_EQ(done, incoming.size());
    }
}

// In the built table, both halves: a route's source and target lie in the same half, the
// target is open, and a losers' draw entry is a winner slot, a placement entry a player slot.
TEST(EngineMainConsolationRoutes, RoutesStayInTheirHalfAndMeetOpenSlots) {
    for (const auto& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        const SystemLayout& L = sys.layout();
        // A new folder for each system, because built always writes to the same file name.
        const TempFolder tmp;
        const store::Table t = built(tmp, L);
        for (const PartitionDef& half : L.partitions)
            for (const RouteDef& r : L.routes) {
                SCOPED_TRACE(testing::Message()
                             << half.d1 << " " << r.from.padded() << " > " << r.to.padded());
                const auto src = L.locate(r.from), dst = L.locate(r.to);
                ASSERT_TRUE(src && dst);
                EXPECT_EQ(dst->side, r.to.letter == 'P' ? Side::Player : Side::Winner);
                // Both first and row() count from 1 and records count from 0, hence the 2: with
                // first = 1, row 1 is record 0.
                const int from = half.first + src->row() - 2, to = half.first + dst->row() - 2;
                const bool player = dst->side == Side::Player;
                EXPECT_EQ(t.text(from, "FD2"), QString::fromStdString(r.from.padded()));
                EXPECT_EQ(t.text(to, player ? "FD1" : "FD2"),
                          QString::fromStdString(r.to.padded()));
                EXPECT_EQ(t.text(from, "D_1"), QString(QChar::fromLatin1(half.d1)));
                EXPECT_EQ(t.text(to, "D_1"), QString(QChar::fromLatin1(half.d1)));
                // Number 0 means nobody stands there yet. Player and winner slots share a record,
                // so the side decides which of its number fields is the one to read.
                EXPECT_EQ(t.intOr0(to, player ? "Lfd_nr" : "G_Nr1"), 0);
                EXPECT_EQ(t.trimmed(to, player ? "Farb1" : "Farb2"), QStringLiteral("g+"));
            }
    }
}

// Every match of the layout tables, from either of its slots: its pair, the winner slot, the
// match row (the result label's position) and the loser route.
TEST(EngineMainConsolationRoutes, MatchOfFollowsTheLayoutTables) {
    for (const auto& sys : kSystems) {
        const SystemLayout& L = sys.layout();
        for (const auto& g : sys.matches)
            for (const char* from : {g.upper, g.lower}) {
                SCOPED_TRACE(testing::Message() << sys.name << " " << from);
                const auto m = matchOf(L, slot(from));
                ASSERT_TRUE(m);
                EXPECT_EQ(m->upper, slot(g.upper));
                EXPECT_EQ(m->lower, slot(g.lower));
                EXPECT_EQ(m->winner, slot(g.winner));
                EXPECT_EQ(m->matchRow(), g.matchRow);
                // An empty loserTo in the golden table stands for a match without a loser route.
                if (*g.loserTo) {
                    ASSERT_TRUE(m->route);
                    EXPECT_EQ(m->route->to, slot(g.loserTo));
                } else {
                    EXPECT_FALSE(m->route);
                }
            }
    }
}

TEST(EngineMainConsolationRoutes, FinalsBlockedAndUnknownSlotsHaveNoMatch) {
    struct Case {
        const SystemLayout& (*layout)();
        std::vector<const char*> names;
    };
    // Row k has player slot 2k - 1 and winner slot 2k. In the sixteen-player R draw R16 is
    // therefore the winner of row 8, the final; R32 would belong to row 16, which has no winner
    // slot, and R33 to a row 17 that does not exist.
    const Case cases[] = {
        {ko16System,
         {"R16", "S16", "P28", "P36", "P2", "P6",  "P10", "P14", "S1",  "S3",  "S15", "S31",
          "R32", "R33", "S32", "P4",  "P8", "P12", "P16", "P24", "P32", "P40", "F1"}},
        {ko8System,
         {"R8", "P12", "P2", "P6", "R16", "R17", "S1", "S2", "P4", "P8", "P16", "P25", "F1"}},
    };
    for (const auto& c : cases)
        for (const char* s : c.names) EXPECT_FALSE(matchOf(c.layout(), slot(s))) << s;
}

// Seed position k is the draw's row k with slot R(2k-1) in both halves; the number of its
// player counts within the discipline (main 1-16 / 1-8, consolation from 49 / 17).
TEST(EngineMainConsolationRoutes, StartSlotsAreTheSeedPositions) {
    struct Case {
        const SystemLayout& (*layout)();
        int seeds;
        int consolationNumberOfSeed1;
    };
    const Case cases[] = {{ko16System, 16, 49}, {ko8System, 8, 17}};
    for (const auto& c : cases) {
        const SystemLayout& L = c.layout();
        SCOPED_TRACE(L.table.data());
        EXPECT_EQ(L.rules.startLetters, "R");
        // Asserted before the loop, which indexes starts by seed.
        ASSERT_EQ(static_cast<int>(L.starts.size()), c.seeds);
        const TempFolder tmp;
        const store::Table t = built(tmp, L);
        for (int k = 1; k <= c.seeds; ++k) {
            const StartDef& s = L.starts[k - 1];
            EXPECT_EQ(s.slot, (SlotName{'R', 2 * k - 1}));
            EXPECT_EQ(s.group, 0);
            const auto ref = L.locate(s.slot);
            ASSERT_TRUE(ref);
            EXPECT_EQ(ref->draw->d3, 1);
            EXPECT_EQ(ref->row(), k);
            EXPECT_EQ(ref->side, Side::Player);
            EXPECT_FALSE(L.isBlocked(*ref));
            // The base is 0 for the main half, so number and row agree there. For the consolation
            // half it is 48 or 16, which gives seed 1 the number 49 or 17.
            EXPECT_EQ(L.partitions[0].numberBase + ref->row(), k);
            EXPECT_EQ(L.partitions[1].numberBase + ref->row(), c.consolationNumberOfSeed1 + k - 1);
            // Both halves repeat the same slot names and seeds in their own records; the player
            // number stays 0 until somebody is placed.
            for (const PartitionDef& half : L.partitions) {
                EXPECT_EQ(t.text(half.first + k - 2, "FD1"),
                          QString::fromStdString(s.slot.padded()));
                EXPECT_EQ(t.intOr0(half.first + k - 2, "Setz_Nr"), k);
                EXPECT_EQ(t.intOr0(half.first + k - 2, "Lfd_nr"), 0);
            }
        }
    }
    // The player picker's example: the eight-player consolation R5 is seed 3, number 19.
    const SystemLayout& L = ko8System();
    // R5 is 2 * 3 - 1, so it is row 3, and 16 + 3 gives 19.
    const auto ref = L.locate(slot("R5"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(L.partitions[1].numberBase + ref->row(), 19);
}

}  // namespace
