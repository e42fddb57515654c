// Every loser route of every system, driven by a real result: the loser lands in exactly the
// route's target slot, ready, and no other row than the match's own changes.
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "shell/table_defs.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

struct System {
    const char* name;
    const SystemLayout& layout;
    // Called anew for each partition, so no partition starts from a table that another one has
    // already played on.
    store::Table (*build)();
    // A value above 0 also makes the test hand the bench its own table definition; the three Top
    // systems use 0 and do without.
    int d0;
    const char* feld816;
};

store::Table mainCons(const SystemLayout& l) {
    return *firstDisciplineTable(QStringLiteral("KO.dbf"), l, 4, QStringLiteral("Herren"),
                                 QStringLiteral("H"));
}

const System kSystems[] = {
    {"Top48", top48System(), [] { return ko_feld_neu(QStringLiteral("T.dbf")); }, 0, ""},
    {"Top24 A", top24aSystem(), [] { return buildTop24aTable(QStringLiteral("T.dbf")); }, 0, ""},
    {"Top24 B", top24bSystem(), [] { return buildTop24bTable(QStringLiteral("T.dbf")); }, 0, ""},
    {"sixteen", ko16System(), [] { return mainCons(ko16System()); }, 4, "16er"},
    {"eight", ko8System(), [] { return mainCons(ko8System()); }, 4, "8er"},
};

TEST(EngineRoutesDriven, EveryLoserRouteLandsInItsTargetAndNowhereElse) {
    for (const System& sys : kSystems) {
        for (const PartitionDef& ps : sys.layout.partitions) {
            SCOPED_TRACE(std::string(sys.name) + " " + std::string(ps.key));
            const bool main = sys.d0 > 0;
            Top48Bench b(sys.layout, sys.build(), sys.d0, main ? &tables::hptTroTisch() : nullptr,
                         QString::fromLatin1(sys.feld816));
            b.engine->setWinningGames(3);
            b.seedAll(ps.key);
            const PartitionRef p = b.part(ps.key);
            // SlotName gets its order from this function, by letter and then by number. The set
            // collects the slots whose loser route was taken, for the count at the end.
            std::set<SlotName, bool (*)(const SlotName&, const SlotName&)> routed(
                [](const SlotName& a, const SlotName& c) {
                    return a.letter != c.letter ? a.letter < c.letter : a.number < c.number;
                });
            // Play everything, B winning, each result checked on its own.
            for (bool again = true; again;) {
                // A result can make further matches ready, so the list is walked again until a
                // whole pass plays nothing. Clearing the flag first is what ends the loop.
                again = false;
                for (const MatchRef& m : b.engine->matches(p)) {
                    if (b.engine->readiness(m) != Readiness::Ready) continue;
                    // Each match is finished before the next one is called, so its table is free
                    // again and the first free one will do.
                    b.prompts.tables.push_back(b.engine->freeTables().front());
                    ASSERT_TRUE(b.engine->call(m, CallMode::Hand).changed());
                    // Copied after the call and before the result, so the comparison below sees
                    // only what entering the result changed.
                    const store::Table before = b.bracket;
                    // B wins every match, so the loser is the one in the upper row. His number is
                    // read now, while the match is still open, from Lfd_nr on the player side and
                    // from G_Nr1 otherwise.
                    const int loser =
                        b.bracket.intOr0(p.tableRow(m.match.upperRow()),
                                         m.match.side == Side::Player ? "Lfd_nr" : "G_Nr1");
                    // Three games fit the setting of three winning games. They carry no minus
                    // signs although B wins, because a stored result is written from the winner's
                    // side.
                    b.prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), Winner::B});
                    ASSERT_TRUE(b.engine->enterResult(m).changed());
                    // These are the rows a result may touch: the two opponents and the slot they
                    // play for. The target of the loser route joins them when the match has one.
                    std::set<int> allowed{p.tableRow(m.match.upperRow()),
                                          p.tableRow(m.match.lowerRow()),
                                          p.tableRow(m.match.matchRow())};
                    if (m.match.route) {
                        const SlotName to = m.match.route->to;
                        const int row = p.tableRow(sys.layout.locate(to)->row());
                        allowed.insert(row);
                        const bool playerSide = to.side() == Side::Player;
                        // The side of the target slot, not that of the match just played, decides
                        // which fields receive the loser, since a route can lead from one kind of
                        // slot to the other.
                        EXPECT_EQ(b.bracket.intOr0(row, playerSide ? "Lfd_nr" : "G_Nr1"), loser)
                            << to.padded();
                        EXPECT_EQ(b.bracket.trimmed(row, playerSide ? "Farb1" : "Farb2"), "g+");
                        // The target row has to carry its own slot name, which confirms
                        // independently that locate() led to the right row and not merely to some
                        // row that received the number.
                        EXPECT_EQ(b.bracket.trimmed(row, playerSide ? "FD1" : "FD2"),
                                  QString::fromStdString(to.padded()).trimmed());
                        routed.insert(m.match.route->from);
                    }
                    // Every field of every other row is compared in raw form, so even a change in
                    // padding counts as a stray write.
                    for (int r = 0; r < b.bracket.recordCount(); ++r) {
                        if (allowed.count(r)) continue;
                        for (int f = 0; f < b.bracket.fieldCount(); ++f)
                            ASSERT_EQ(b.bracket.raw(r, f), before.raw(r, f))
                                << "row " << r + 1 << " changed by " << m.match.upper.padded();
                    }
                    // Reached only after a match was really played, as the skipped ones leave
                    // through continue.
                    again = true;
                }
            }
            // Every route of the layout was driven.
            EXPECT_EQ(routed.size(), sys.layout.routes.size());
        }
    }
}

}  // namespace
