/*
 * Checks which two-digit scores the typed entry accepts for a given number of winning games, and
 * the notice shown for a refused one.
 */
#include <gtest/gtest.h>

#include <set>

#include "groupstage/score_entry.h"

using groupstage::acceptedTypedScore;

TEST(TypedScore, AcceptedScoresPerWinningGames) {
    // The tens digit holds the first player's games and the units digit the opponent's: 31 is 3:1,
    // 13 is 1:3 and 3 is 0:3. 0 is accepted under each setting from 2 to 5.
    const std::map<int, std::set<int>> accepted = {
        {2, {0, 20, 21, 12, 2}},
        {3, {0, 30, 31, 32, 3, 13, 23}},
        {4, {0, 40, 41, 42, 43, 4, 14, 24, 34}},
        {5, {0, 50, 51, 52, 53, 54, 5, 15, 25, 35, 45}},
        {0, {}},
        {1, {}},
        {6, {}},
    };
    for (const auto& [n, scores] : accepted) {
        for (int s = 0; s <= 55; ++s) {
            EXPECT_EQ(acceptedTypedScore(s, n), scores.count(s) == 1) << s << " under " << n;
        }
    }
}

TEST(TypedScore, RefusalNoticeNamesTheScoreAndTheSetting) {
    EXPECT_EQ(groupstage::typedScoreRefusal(41, 3),
              QStringLiteral("4:1 = falsche Eingabe:  3-Gewinnsätze eingestellt !"));
    EXPECT_EQ(groupstage::typedScoreRefusal(22, 2),
              QStringLiteral("2:2 = falsche Eingabe:  2-Gewinnsätze eingestellt !"));
    EXPECT_EQ(groupstage::typedScoreRefusal(5, 2),
              QStringLiteral("0:5 = falsche Eingabe:  2-Gewinnsätze eingestellt !"));
}
