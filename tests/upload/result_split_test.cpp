#include "upload/result_split.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Game scores as "A:B" joined by blanks, read back from the split's fields.
QString scores(const upload::SplitResult& s) {
    QStringList out;
    for (const QString& g : s.games) {
        if (g.isEmpty()) break;
        out << g.left(2).trimmed() + u':' + g.mid(2).trimmed();
    }
    return out.join(u' ');
}

TEST(ResultSplit, TurnsTheWinnersStringToAsViewAndSplitsIt) {
    struct Case {
        const char* stored;
        bool bWon;
        const char* result;  // from A's view
        const char* games;
        bool totals;
        int a, b;
    } cases[] = {
        {"5,-8,9,7", false, "5,-8,9,7", "11:5 8:11 11:9 11:7", true, 3, 1},
        {"5,-8,9,7", true, "-5,8,-9,-7", "5:11 11:8 9:11 7:11", true, 1, 3},
        {"-12,10,11", false, "-12,10,11", "12:14 12:10 13:11", true, 2, 1},
        {"0,0,0", false, "0,0,0", "11:0 11:0 11:0", true, 3, 0},
        {"-0,-0,-0", false, "-0,-0,-0", "0:11 0:11 0:11", true, 0, 3},
        {"0,0,0", true, "-0,-0,-0", "0:11 0:11 0:11", true, 0, 3},
        // Deuce: a loser's 10 and 15 give 12 and 17, a loser's 9 still 11.
        {"10,15,9", false, "10,15,9", "12:10 17:15 11:9", true, 3, 0},
        // Two games cannot be told from an unfinished match.
        {"5,7", false, "5,7", "", false, 0, 0},
        {"5,7", true, "5,7", "", false, 0, 0},
        {"5,7,9", false, "5,7,9", "11:5 11:7 11:9", true, 3, 0},
        // An entry with a blank in front still belongs to the match winner.
        {"5, 7,-3,8", true, "-5,-7,3,-8", "5:11 7:11 11:3 8:11", true, 1, 3},
        {" 5,-8,9,7 ", false, "5,-8,9,7", "11:5 8:11 11:9 11:7", true, 3, 1},
        // Games beyond the seventh are not written, and no totals.
        {"1,2,3,4,5,6,7,8", false, "1,2,3,4,5,6,7,8", "11:1 11:2 11:3 11:4 11:5 11:6 11:7", false,
         0, 0},
        // A trailing comma: the games, but no totals.
        {"5,6,7,", false, "5,6,7,", "11:5 11:6 11:7", false, 0, 0},
        {"", false, "", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.bWon ? " B" : " A"));
        const upload::KoScore s = upload::koScore(QString::fromLatin1(c.stored), c.bWon);
        EXPECT_EQ(s.result, QString::fromLatin1(c.result));
        EXPECT_EQ(scores(s.split), QString::fromLatin1(c.games));
        EXPECT_EQ(s.split.totals, c.totals);
        EXPECT_EQ(s.split.gamesA, c.a);
        EXPECT_EQ(s.split.gamesB, c.b);
        if (c.totals) {
            EXPECT_EQ(s.split.matchScore(), c.a * 10 + c.b);
            EXPECT_EQ(s.split.aWon(), c.a > c.b);
        } else {
            EXPECT_EQ(s.split.matchScore(), 0);
        }
    }
}

TEST(ResultSplit, EmptyEntryCountsAsAGameOfAWithNoPointsForB) {
    const upload::SplitResult s = upload::splitResult(u"5,,7");
    EXPECT_EQ(s.games[1], QStringLiteral("11  "));
    EXPECT_TRUE(s.totals);
    EXPECT_EQ(s.gamesA, 3);
}

}  // namespace
