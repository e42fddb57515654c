/*
 * Runs a three-stage follow-up round for 16 players end to end on tables in a test folder. Each
 * stage ranks the results of the one before, so a test builds a stage, plays its groups, clears
 * the recorded messages and only then builds the next. Expected groups are written as
 * player@position plus the number of games, n * (n - 1) / 2 for n players, or -1 where the build
 * reports a failure.
 */
#include <gtest/gtest.h>

#include "followup/top/top_builders.h"
#include "top_fixture.h"

using followup::TopSystem;

namespace {

followup::PageState page() {
    return pageWith(TopSystem::Top16Spezial, kPrelims + kEtoH + kItoP + kPlaces16);
}

// Codes for which exists() is false are skipped, so one list serves both tests: with short groups
// J15O and J15P fail to build.
void playAll(const TopFolder& f, const QStringList& codes) {
    for (const QString& c : codes) {
        if (f.exists(c)) playGroup(f.work(), c);
    }
}

}  // namespace

TEST(Top16Spezial, ThreeStagesFromFullGroups) {
    TopFolder f;
    prelims(f, {4, 4, 4, 4});

    ASSERT_TRUE(followup::t16z_erstellen(page(), f.ctx).run);
    expectGroups(f, {{"J15E", {"A1@01", "B1@02", "C1@03", "D1@04"}, 6},
                     {"J15F", {"A2@01", "B2@02", "C2@03", "D2@04"}, 6},
                     {"J15G", {"A3@01", "B3@02", "C3@03", "D3@04"}, 6},
                     {"J15H", {"A4@01", "B4@02", "C4@03", "D4@04"}, 6}});
    EXPECT_EQ(f.messages.texts(), builtAll(kEtoH) << kPrintSheets);

    playAll(f, kEtoH);
    f.messages.clear();
    ASSERT_TRUE(followup::t16e_erstellen(page(), f.ctx).run);
    // Ranks are crossed: J15I takes the first of J15E and the second of J15F, J15J the second of
    // J15E and the first of J15F; thirds meet fourths the same way.
    expectGroups(f, {{"J15I", {"A1@01", "B2@02"}, 1},
                     {"J15J", {"B1@01", "A2@02"}, 1},
                     {"J15K", {"C1@01", "D2@02"}, 1},
                     {"J15L", {"D1@01", "C2@02"}, 1},
                     {"J15M", {"A3@01", "B4@02"}, 1},
                     {"J15N", {"B3@01", "A4@02"}, 1},
                     {"J15O", {"C3@01", "D4@02"}, 1},
                     {"J15P", {"D3@01", "C4@02"}, 1}});
    // The semifinal stage ends without a message of its own.
    EXPECT_EQ(f.messages.texts(), builtAll(kItoP));

    playAll(f, kItoP);
    f.messages.clear();
    ASSERT_TRUE(followup::t16p_erstellen(page(), f.ctx).run);
    // Winners of two neighbouring semifinals meet, then their losers: J15I and J15J give 5J01 and
    // 5J03.
    expectGroups(f, {{"5J01", {"A1@01", "B1@02"}, 1},
                     {"5J03", {"B2@01", "A2@02"}, 1},
                     {"5J05", {"C1@01", "D1@02"}, 1},
                     {"5J07", {"D2@01", "C2@02"}, 1},
                     {"5J09", {"A3@01", "B3@02"}, 1},
                     {"5J11", {"B4@01", "A4@02"}, 1},
                     {"5J13", {"C3@01", "D3@02"}, 1},
                     {"5J15", {"D4@01", "C4@02"}, 1}});
    EXPECT_EQ(f.messages.texts(), builtAll(kPlaces16));
    // An offset counts the places above a group: 5J03=2 plays for places 3 and 4. 5J01 starts at
    // place 1 and has no row.
    EXPECT_EQ(offsetRows(f), (QStringList{"5J03=2", "5J05=4", "5J07=6", "5J09=8", "5J11=10",
                                          "5J13=12", "5J15=14"}));
    // Each stage took free rows before copies: one row per player and group.
    EXPECT_EQ(f.ttAlle().recordCount(), 16 * 4);
}

// Two groups of three and two of four: the lower half runs short, and the single players of O
// and P go straight to the final for places 13 and 14.
TEST(Top16Spezial, ShortGroupsAndSinglePlayers) {
    TopFolder f;
    prelims(f, {3, 3, 4, 4});

    followup::t16z_erstellen(page(), f.ctx);
    expectGroups(
        f, {{"J15G", {"A3@01", "B3@02", "C3@03", "D3@04"}, 6}, {"J15H", {"C4@03", "D4@04"}, 1}});
    EXPECT_EQ(f.messages.texts(), (QStringList{"Nur  3 aktivierte Spieler in Gruppe: J15A",
                                               "Nur  3 aktivierte Spieler in Gruppe: J15B"}
                                   << builtAll(kEtoH) << kPrintSheets));

    playAll(f, kEtoH);
    f.messages.clear();
    followup::t16e_erstellen(page(), f.ctx);
    // J15H held only C4 and D4, so they rank first and second there. D4 takes the place B4 has
    // with full groups, while J15O and J15P lack their opponents, the fourth and third of J15H.
    expectGroups(f, {{"J15M", {"A3@01", "D4@02"}, 1},
                     {"J15N", {"B3@01", "C4@02"}, 1},
                     {"J15O", {"C3@01"}, -1},
                     {"J15P", {"D3@01"}, -1}});
    EXPECT_EQ(f.messages.texts(),
              (QStringList{"Nur  2 aktivierte Spieler in Gruppe: J15H"}
               << builtAll(kItoP.mid(0, 6)) << failed("J15O") << failed("J15P")));

    playAll(f, kItoP);
    f.messages.clear();
    followup::t16p_erstellen(page(), f.ctx);
    // 5J15 needs the losers of J15O and J15P. Neither had a game, so it gets no players and fails.
    expectGroups(f, {{"5J09", {"A3@01", "B3@02"}, 1},
                     {"5J11", {"D4@01", "C4@02"}, 1},
                     {"5J13", {"C3@01", "D3@02"}, 1},
                     {"5J15", {}, -1}});
    EXPECT_EQ(f.messages.texts(), builtAll(kPlaces16.mid(0, 7)) << failed("5J15"));
    // The single players keep their semifinal rows; they were copied, not moved.
    EXPECT_EQ(members(f.ttAlle(), QStringLiteral("J15O")), QStringList{"C3@01"});
    EXPECT_EQ(members(f.ttAlle(), QStringLiteral("J15P")), QStringList{"D3@01"});

    // Built again, the single players are found again.
    f.messages.clear();
    followup::t16p_erstellen(page(), f.ctx);
    expectGroups(f, {{"5J13", {"C3@01", "D3@02"}, 1}});
}
