#include <gtest/gtest.h>

#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/print_writer.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "top24a_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// The women's draws played to the end: the three pages in order, the two-player draws of the
// semifinal losers by name on the first two, every placement draw on the third, the players of
// the four-player draws with their clubs.
TEST(Top24aPrint, ArraysOfTheWomen) {
    Top24aBench b;
    b.seedAll("D");
    b.seedAll("H");
    b.playAll(Winner::A, "D");
    const auto pictures = output::printPictures(top24a::top24aOutputs(), b.bracket, &b.players,
                                                {QStringLiteral("D")});
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].layout, "Top24a_8-16er");
    EXPECT_EQ(pictures[1].layout, "Top24a_c16er");
    EXPECT_EQ(pictures[2].layout, "Top24a_4_2er");

    const auto& first = pictures[0];
    EXPECT_EQ(first.array("at48").row(1)[1], QStringLiteral("Spieler 65,TTC 65"));
    EXPECT_TRUE(first.array("ct48").row(1)[1].isEmpty()) << "draw F comes with the second page";
    for (int r = 13; r <= 18; ++r) {
        EXPECT_FALSE(first.array("pt48").row(r)[1].isEmpty()) << r;
        EXPECT_FALSE(first.array("pt48").row(r)[1].contains(u',')) << "by name only, row " << r;
    }
    EXPECT_TRUE(first.array("pt48").row(1)[1].isEmpty())
        << "the four-player draws wait for page three";

    const auto& all = pictures[2];
    EXPECT_TRUE(all.array("pt48").row(1)[1].contains(QStringLiteral(",TTC ")))
        << all.array("pt48").row(1)[1].toStdString();
    EXPECT_FALSE(all.array("pt48").row(23)[1].contains(u','));
    EXPECT_EQ(all.array("pt48").row(21)[4], QStringLiteral("weiblich"));
    EXPECT_EQ(all.array("pt48").row(5)[4], QStringLiteral("Platz 13+14"));
    EXPECT_EQ(all.array("pt48").row(7)[4], QStringLiteral("Platz 9+10"));
    // Beside the draws, the captions come from the deciding rows.
    EXPECT_EQ(all.values[output::layouts::drawCaptionName(9)].toString(),
              QStringLiteral("Platz 15+16"));
    EXPECT_EQ(all.values[output::layouts::drawCaptionName(10)].toString(),
              QStringLiteral("Platz 11+12"));
    EXPECT_EQ(all.values[QStringLiteral("UESCHR0")].toString(), QStringLiteral("TOP 24"));

    EXPECT_EQ(output::printDocuments(top24a::top24aOutputs(), pictures).size(), 3u);
}

// A match still to play prints its planned table and time; an empty table prints nothing.
TEST(Top24aPrint, PlanOfAPendingMatchAndEmptyTable) {
    Top24aBench b;
    b.seedAll("H");
    b.bracket.setText(0, "T_1", QStringLiteral(" 7"));
    b.bracket.setText(0, "Z_1", QStringLiteral("1015"));
    const auto pictures = output::printPictures(top24a::top24aOutputs(), b.bracket, &b.players,
                                                {QStringLiteral("H")});
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].array("at48").row(1)[6], QStringLiteral("T 7"));
    EXPECT_EQ(pictures[0].array("at48").row(1)[7], QStringLiteral("10:15 Uhr"));

    store::Table empty(QStringLiteral("Top24a_KO.dbf"), b.bracket.layout());
    EXPECT_TRUE(
        output::printPictures(top24a::top24aOutputs(), empty, nullptr, {QStringLiteral("H")})
            .empty());
}

}  // namespace
