#include "upload/knockout_collector.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A knock-out row's result, stored from the winner's view, turned to A's view.
TEST(KnockOutRows, ResultStringsFromTheWinnersView) {
    struct Case {
        const char* stored;
        bool bWon;
        int ok;  // after the split, from 3
        int saetze;
        int punktA;
        const char* games;  // satz_1.. joined by "|"
    } cases[] = {
        {"5,-8,9,7", false, 3, 31, 1, "11 5| 811|11 9|11 7"},
        {"5,-8,9,7", true, 3, 13, 0, " 511|11 8| 911| 711"},
        {"0,0,0", false, 3, 30, 1, "11 0|11 0|11 0"},
        {"-0,-0,-0", false, 3, 3, 0, " 011| 011| 011"},
        {"0,0,0", true, 3, 3, 0, " 011| 011| 011"},
        // Two games: left out, whoever won.
        {"5,7", false, 0, 0, 0, ""},
        {"5,7", true, 0, 0, 0, ""},
        {"5,7,9", false, 3, 30, 1, "11 5|11 7|11 9"},
        // A game with a blank in front still belongs to the match winner.
        {" 5, 7,-3,8 ", true, 3, 13, 0, " 511| 711|11 3| 811"},
        // Games beyond the seventh: seven written, no totals, still ready.
        {"1,2,3,4,5,6,7,8", false, 3, 0, 0, "11 1|11 2|11 3|11 4|11 5|11 6|11 7"},
        {"5,6,7,", false, 3, 0, 0, "11 5|11 6|11 7"},
        // A called match has no result yet.
        {"", false, 3, 0, 0, ""},
        // Only numbers make games: a text holding anything else is no result at all, since
        // the games that are numbers would make a score that was not played.
        {"5,-8,9,7\"", false, 0, 0, 0, ""},
        {"5,-8,9,7&x", true, 0, 0, 0, ""},
        {"5,ab,7", false, 0, 0, 0, ""},
        {"5,<8,9,>", false, 0, 0, 0, ""},
        {"5,-8,9,7\x01", false, 0, 0, 0, ""},
        {"5,\t8,9", true, 0, 0, 0, ""},
        {"x7,8,9", false, 0, 0, 0, ""},
        {"5,-,9", false, 0, 0, 0, ""},
        {"5,8-,9", false, 0, 0, 0, ""},
        // The winner's points must fit the two places of a game's half.
        {"98,5,6", false, 0, 0, 0, ""},
        {"97,5,6", false, 3, 30, 1, "9997|11 5|11 6"},
        {"-97,5,6", true, 3, 12, 0, "9997| 511| 611"},
    };
    for (const Case& c : cases) {
        upload::UploadRow row;
        row.ok = 3;
        upload::applyResult(row, QString::fromLatin1(c.stored), c.bWon);
        QStringList games;
        for (const QString& g : row.satz) {
            if (!g.isEmpty()) games << g;
        }
        const std::string what = std::string(c.stored) + (c.bWon ? " B" : " A");
        EXPECT_EQ(row.ok, c.ok) << what;
        EXPECT_EQ(row.saetze, c.saetze) << what;
        EXPECT_EQ(row.punktA, c.punktA) << what;
        EXPECT_EQ(row.punktB, c.saetze == 0 ? 0 : 1 - c.punktA) << what;
        EXPECT_EQ(games.join(u'|').toStdString(), c.games) << what;
    }
}

TEST(KnockOutRows, ReadinessNumbersOnlyTheRowsThatCanGoUp) {
    struct Case {
        const char *a, *b, *akA, *akB;
        int ok, spiel;
    } cases[] = {{"P1", "P2", "Herren", "Herren", 3, 1},
                 {"P1", "P2", "Herren", "Damen", 8, 0},
                 {"P1", "", "Herren", "Herren", 0, 0},
                 {"P3", "P4", "Damen", "Damen", 3, 2}};
    int number = 1;
    for (const Case& c : cases) {
        upload::UploadRow row;
        row.playerA = QString::fromLatin1(c.a);
        row.playerB = QString::fromLatin1(c.b);
        row.ageGroupA = QString::fromLatin1(c.akA);
        row.ageGroupB = QString::fromLatin1(c.akB);
        upload::markReadiness(row, 8, number);
        EXPECT_EQ(row.ok, c.ok) << c.a << c.b << c.akB;
        EXPECT_EQ(row.spiel, c.spiel) << c.a << c.b << c.akB;
    }
}

}  // namespace
