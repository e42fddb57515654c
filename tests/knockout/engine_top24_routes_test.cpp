#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/match_of.h"
#include "knockout/engine/top48_layout.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"
#include "top24_systems.h"

using namespace knockout::engine;
using bracket_golden::slot;

namespace {

// The layouts whose route tables the properties below hold for: the two variants and Top48.
struct Built {
    const char* name;
    const SystemLayout& (*layout)();
    store::Table (*build)(const QString& path);
};
const Built kBuilt[] = {
    {"Top24a_KO", top24aSystem, buildTop24aTable},
    {"Top24_KO", top24bSystem, buildTop24bTable},
    {"Top48", top48System, ko_feld_neu},
};

// A match is recorded in the row of its winner slot; it exists when neither that slot nor one
// of its two participants is blocked.
bool matchExists(const SystemLayout& L, const DrawDef& d, int setz) {
    if (setz >= d.size || L.isBlocked({&d, setz, Side::Winner})) return false;
    const auto [a, b] = participantsOfMatchRow(setz, mal(setz));
    const Side in = mal(setz) == 1 ? Side::Player : Side::Winner;
    return !L.isBlocked({&d, a, in}) && !L.isBlocked({&d, b, in});
}

// A slot only a loser route fills: a player slot outside the start draws, or a winner slot no
// match of its own draw feeds.
bool isEntry(const SystemLayout& L, const SlotRef& ref) {
    if (L.isBlocked(ref)) return false;
    if (ref.side == Side::Player)
        return L.rules.startLetters.find(ref.draw->letter) == std::string_view::npos;
    return !matchExists(L, *ref.draw, ref.setz);
}

using MatchKey = std::pair<const DrawDef*, int>;

std::vector<MatchKey> existingMatches(const SystemLayout& L) {
    std::vector<MatchKey> out;
    for (const DrawDef& d : L.draws)
        for (int s = 1; s < d.size; ++s)
            if (matchExists(L, d, s)) out.push_back({&d, s});
    return out;
}

// The matches a player reaches from match m: where its winner plays next and where its loser
// plays.
std::vector<MatchKey> followers(const SystemLayout& L, MatchKey m) {
    std::vector<MatchKey> out;
    const SlotName winner = L.slotOf(*m.first, m.second, Side::Winner);
    if (!L.isFinal({m.first, m.second, Side::Winner})) {
        const auto next = matchOf(L, winner);
        if (next) out.push_back({next->draw, next->matchSetz});
    }
    if (const RouteDef* r = L.routeFrom(winner)) {
        const auto next = matchOf(L, r->to);
        if (next) out.push_back({next->draw, next->matchSetz});
    }
    return out;
}

bool reachesItself(const SystemLayout& L, MatchKey m, std::map<MatchKey, int>& state) {
    int& s = state[m];
    if (s == 1) return true;  // on the current path
    if (s == 2) return false;
    s = 1;
    for (const MatchKey& n : followers(L, m))
        if (reachesItself(L, n, state)) return true;
    s = 2;
    return false;
}

// Every loser route starts at a match that exists and is no final, and ends in an open entry
// slot of a later draw; each entry slot takes exactly one route, every other match routes its
// loser, and no player can come back to a match he has left.
TEST(EngineTop24Routes, RouteGraphOfEveryLayout) {
    for (const auto& s : kBuilt) {
        SCOPED_TRACE(s.name);
        const SystemLayout& L = s.layout();
        std::map<std::string, int> targets;
        for (const RouteDef& r : L.routes) {
            SCOPED_TRACE(r.from.padded() + " > " + r.to.padded());
            const auto src = L.locate(r.from);
            ASSERT_TRUE(src);
            EXPECT_EQ(src->side, Side::Winner);
            EXPECT_TRUE(matchExists(L, *src->draw, src->setz));
            EXPECT_FALSE(L.isFinal(*src));
            const auto dst = L.locate(r.to);
            ASSERT_TRUE(dst);
            EXPECT_TRUE(isEntry(L, *dst));
            EXPECT_FALSE(L.isFinal(*dst));
            EXPECT_GT(dst->draw, src->draw) << "not a later draw";
            EXPECT_GT(dst->draw->d3, src->draw->d3);
            ++targets[r.to.padded()];
        }
        for (const auto& [name, count] : targets) EXPECT_EQ(count, 1) << name;
        int entries = 0;
        for (const DrawDef& d : L.draws)
            for (int setz = 1; setz <= d.size; ++setz)
                for (const Side side : {Side::Player, Side::Winner}) {
                    if (side == Side::Winner && setz == d.size) continue;
                    if (!isEntry(L, {&d, setz, side})) continue;
                    ++entries;
                    EXPECT_EQ(targets.count(L.slotOf(d, setz, side).padded()), 1u)
                        << L.slotOf(d, setz, side).padded() << " takes no loser";
                }
        EXPECT_EQ(entries, static_cast<int>(L.routes.size()));

        const auto matches = existingMatches(L);
        EXPECT_EQ(matches.size(), L.routes.size() + L.draws.size()) << "one final per draw";
        std::map<MatchKey, int> state;
        for (const MatchKey& m : matches) {
            const SlotRef w{m.first, m.second, Side::Winner};
            const SlotName name = L.slotOf(*m.first, m.second, Side::Winner);
            EXPECT_EQ(L.routeFrom(name) != nullptr, !L.isFinal(w)) << name.padded();
            EXPECT_FALSE(reachesItself(L, m, state)) << name.padded() << " lies on a cycle";
        }
    }
}

// In the built table each route's source and target lie in every partition at the rows the
// layout gives, looked up by name as the result entry does (player side first, then winner
// side), and the target starts empty.
TEST(EngineTop24Routes, RoutesStayInsideTheirPartition) {
    for (const auto& s : kBuilt) {
        SCOPED_TRACE(s.name);
        const SystemLayout& L = s.layout();
        const TempFolder tmp;
        const store::Table t =
            s.build(tmp.file(QString::fromLatin1(s.name) + QStringLiteral(".dbf")));
        ASSERT_EQ(t.recordCount(), L.totalRows());
        const auto rowNaming = [&](const PartitionDef& p, const SlotName& n, const char* field) {
            for (int r = p.first - 1; r < p.first - 1 + L.partitionRows; ++r)
                if (sameSlot(t.text(r, field).toStdString(), n.padded())) return r;
            return -1;
        };
        for (const PartitionDef& p : L.partitions) {
            for (const RouteDef& r : L.routes) {
                SCOPED_TRACE(std::string(p.key) + " " + r.from.padded() + " > " + r.to.padded());
                const auto src = L.locate(r.from);
                const auto dst = L.locate(r.to);
                ASSERT_TRUE(src && dst);
                EXPECT_EQ(rowNaming(p, r.from, "FD2"), p.first - 2 + src->row());
                int row = rowNaming(p, r.to, "FD1");
                const bool player = row >= 0;
                if (!player) row = rowNaming(p, r.to, "FD2");
                EXPECT_EQ(row, p.first - 2 + dst->row());
                EXPECT_EQ(player, dst->side == Side::Player);
                EXPECT_EQ(player, r.to.letter == 'P') << "P targets take the loser as player";
                if (row >= 0) {
                    EXPECT_EQ(t.intOr0(row, player ? "Lfd_nr" : "G_Nr1"), 0);
                }
            }
        }
    }
}

// The finals decide the places as transcribed, and each place of 1..2n once.
TEST(EngineTop24Routes, FinalsDecideThePlacesAsTranscribed) {
    for (const auto& s : top24_systems::kBoth) {
        const SystemLayout& L = s.layout();
        const TempFolder tmp;
        const store::Table t = s.built(tmp.path());
        std::set<int> places;
        for (const auto& g : s.places) {
            SCOPED_TRACE(testing::Message() << s.name << " " << g.finalSlot);
            const auto ref = L.locate(slot(g.finalSlot));
            ASSERT_TRUE(ref);
            EXPECT_TRUE(L.isFinal(*ref));
            EXPECT_EQ(ref->draw->finalPlace, g.winnerPlace);
            EXPECT_TRUE(places.insert(g.winnerPlace).second);
            for (const PartitionDef& p : L.partitions) {
                const int row = p.first - 2 + ref->row();
                EXPECT_EQ(t.text(row, "FD2"), QString::fromStdString(slot(g.finalSlot).padded()));
                EXPECT_EQ(t.intOr0(row, "P_Nr"), g.winnerPlace);
                EXPECT_EQ(p.placeOffset, 0);
            }
        }
        EXPECT_EQ(places.size(), L.draws.size()) << s.name;
        int next = 1;
        for (const int p : places) {
            EXPECT_EQ(p, next) << s.name;
            next += 2;
        }
    }
}

}  // namespace
