/*
 * Checks the score notation, in which a game is written as the loser's points and a minus sign
 * gives it to the second side: "8" is 11:8 and "-7" is 7:11. The functions work on plain strings
 * and values without shared state, so most tests are tables of cases. They follow an entry along
 * its road: keys build the text, normalise() tidies it, detectWinner() and validate() judge it,
 * and split() turns the stored form into points. The correction dialog has its own cleaning and
 * checking rules, tested apart.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "knockout/engine/score.h"
#include "support/qt_print.h"

using namespace knockout::engine;
using namespace knockout::engine::score;

namespace {

// The German messages contain umlauts and ß, which take two bytes each in UTF-8; fromLatin1(),
// used for the plain ASCII cases, would turn each into two wrong characters.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Games written as in the notation: "8" a game of the first side, "-7" one of the second.
Games games(std::initializer_list<const char*> written) {
    Games out;
    for (const char* w : written) {
        const QString s = QString::fromLatin1(w);
        // The sign is kept as a flag beside the number because an integer cannot hold "-0", a game
        // lost 0:11 by the first side.
        out.push_back({s.mid(s.startsWith(u'-') ? 1 : 0).toInt(), s.startsWith(u'-')});
    }
    return out;
}

// Keys as the operator strikes them: "8" left button, "-7" right button on 7, "," the comma.
QString strike(const std::vector<const char*>& keys, bool zeroStartsGame) {
    QString entry;
    for (const char* k : keys) {
        const QString s = QString::fromLatin1(k);
        if (s == QStringLiteral(",")) {
            entry = appendComma(entry);
            continue;
        }
        const bool right = s.startsWith(u'-');
        // Only the last character counts as the digit, so each key must be a single digit: "-7"
        // strikes 7, while "12" would strike just 2.
        entry = appendDigit(entry, s.right(1).toInt(), right, zeroStartsGame);
    }
    return entry;
}

}  // namespace

// The winner has 11 points, or two more than the loser once the loser has reached 10: 9 gives 11,
// 10 gives 12, 15 gives 17.
TEST(Score, WinnerPointsWithDeuce) {
    const std::pair<int, int> cases[] = {{0, 11}, {5, 11}, {9, 11}, {10, 12}, {12, 14}, {15, 17}};
    for (const auto& [loser, winner] : cases) EXPECT_EQ(winnerPoints(loser), winner) << loser;
}

TEST(Score, ParseReadsTheGamesFromTheLeft) {
    struct Case {
        const char* text;
        // With 0 there is no limit; 4 cuts "5,-6,7,-8,9" after the -8.
        int maxGames;
        Games expected;
    };
    const Case cases[] = {
        {"8,7,9", 0, games({"8", "7", "9"})},
        {"-5,8,-9,-7", 0, games({"-5", "8", "-9", "-7"})},
        {"0,-0", 0, games({"0", "-0"})},
        {"x", 0, games({"0"})},               // no number: 11:0 for the first side
        {"-x", 0, games({"-0"})},             // with the sign: for the second
        {"12,-10", 0, games({"12", "-10"})},  // deuce games
        {"8,,9", 0, games({"8", "0"})},       // an empty game ends the list
        {"8,7,", 0, games({"8", "7"})},       // so does a comma at the end
        {"5,-6,7,-8,9", 4, games({"5", "-6", "7", "-8"})},
        {" 7 , -8 ", 0, games({"7", "-8"})},  // blanks around a game do not count
        {"", 0, {}},
        {"  ", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(QString::fromLatin1(c.text), c.maxGames), c.expected) << c.text;
    }
    // The export's reading goes on after an empty game.
    EXPECT_EQ(parseAll(QStringLiteral("8,,9")), games({"8", "0", "9"}));
    // Reading on past an empty game does not turn a comma at the end into one: two games remain,
    // not three.
    EXPECT_EQ(parseAll(QStringLiteral("8,7,")), games({"8", "7"}));
}

// Every sign is reversed, also that of a zero, where "0" and "-0" are different results. Blanks
// are dropped on the way, so "8, 7,- 9" becomes "-8,-7,9".
TEST(Score, FlipSignsTurnsEveryGame) {
    const std::pair<const char*, const char*> cases[] = {
        {"8,-7,0", "-8,7,-0"},
        {"-8,-7,0", "8,7,-0"},
        {"5,-8,9,7", "-5,8,-9,-7"},
        {"8,7,9", "-8,-7,-9"},
        {"12,-10", "-12,10"},
        {"", ""},
        // A blank in front of a game must not keep it from its sign.
        {" 7", "-7"},
        {"8, 7,- 9", "-8,-7,9"},
    };
    for (const auto& [text, flipped] : cases) {
        EXPECT_EQ(flipSigns(QString::fromLatin1(text)), QString::fromLatin1(flipped)) << text;
        // The round trip starts from the flipped text, which has no blanks. Starting from " 7"
        // would give "7" back and fail although the signs are right.
        EXPECT_EQ(flipSigns(flipSigns(QString::fromLatin1(flipped))), QString::fromLatin1(flipped))
            << text;
    }
}

TEST(Score, KeypadCommaRule) {
    struct Case {
        std::vector<const char*> keys;
        // Matters for a right-clicked 0 after a lone 1: false gives "1-0", true gives "1,-0". A
        // left-clicked 0 still completes the 10 in both settings.
        bool zeroStartsGame;
        const char* entry;
    };
    const Case cases[] = {
        {{"8", "7", "9"}, false, "8,7,9"},
        {{"1", "2"}, false, "12"},         // a lone 1 waits for its second digit
        {{"1", "1", "5"}, false, "11,5"},  // a finished two-digit game closes itself
        {{"1", "-1"}, false, "1,-1"},
        {{"1", "-5"}, false, "1-5"},  // the take-over puts the comma in
        {{"-5", "-6", "-8", "7"}, false, "-5,-6,-8,7"},
        {{"0", "0"}, false, "0,0"},
        {{"1", ",", "8"}, false, "1,8"},
        {{"8", ",", "-1"}, false, "8,-1"},  // never a second comma after one
        {{"1", "-0"}, false, "1-0"},
        // The correction dialog: after a 1 a right-clicked 0 starts a new game.
        {{"1", "-0"}, true, "1,-0"},
        {{"1", "0"}, true, "10"},
        {{"8", ",", "-0"}, true, "8,-0"},
        {{"-0"}, true, "-0"},
    };
    for (const Case& c : cases) {
        // The entry is rebuilt from nothing key by key, so the commas in the expected text are
        // those the keypad rule sets by itself, apart from cases that strike the comma key.
        EXPECT_EQ(strike(c.keys, c.zeroStartsGame), QString::fromLatin1(c.entry)) << c.entry;
    }
}

// The key opens a new game for the second side. It sets a comma only where one is missing, none at
// the start of an entry, and repairs the text before it: " 8-7 " loses its blanks and gains the
// comma before -7.
TEST(Score, MinusKeyOfTheCorrection) {
    EXPECT_EQ(appendMinus(QStringLiteral("8")), QStringLiteral("8,-"));
    EXPECT_EQ(appendMinus(QStringLiteral("8,")), QStringLiteral("8,-"));
    EXPECT_EQ(appendMinus(QStringLiteral(" 8-7 ")), QStringLiteral("8,-7,-"));
    EXPECT_EQ(appendMinus(QString()), QStringLiteral("-"));
}

// The number of games is the commas plus one, and the minus signs among them belong to B:
// "-5,8,-9,-7" has three commas and three minus signs, so 1:3. Whether the order of the games
// makes sense is not judged here: "-5,-6,-8,7" still counts as a win for B, and validation refuses
// it later.
TEST(Score, WinnerDetectionByMinusSignsAndCommas) {
    struct Case {
        const char* entry;
        int w;
        std::optional<Winner> winner;
        Count count;
    };
    const Case cases[] = {
        {"8,7,9", 3, Winner::A, {3, 0}},
        {"-5,-6,-8", 3, Winner::B, {0, 3}},
        {"-5,-6,-8,7", 3, Winner::B, {1, 3}},
        {"-5,8,-9,-7", 3, Winner::B, {1, 3}},
        {"8,-7,9,5", 3, Winner::A, {3, 1}},
        {"8,7", 2, Winner::A, {2, 0}},
        {"8,-7,9,-6,5,10", 4, Winner::A, {4, 2}},
        {"8,7", 3, std::nullopt, {}},
        {"8.7.9", 3, std::nullopt, {}},  // points are no commas yet
        {"", 3, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto d = detectWinner(QString::fromLatin1(c.entry), c.w);
        ASSERT_EQ(d.has_value(), c.winner.has_value()) << c.entry;
        // Without a winner there is no count to compare, and the optional must not be
        // dereferenced.
        if (!d) continue;
        EXPECT_EQ(d->winner, *c.winner) << c.entry;
        EXPECT_EQ(d->count, c.count) << c.entry;
    }
}

// Points become commas, a leading separator and outer blanks go, a missing comma is put before a
// minus sign, and games beyond maxGames are cut off. This is where the keypad's "1-5" turns into
// "1,-5".
TEST(Score, NormaliseBeforeTheTakeOver) {
    struct Case {
        const char* entry;
        int maxGames;
        const char* normalised;
    };
    const Case cases[] = {
        {"8.7.9", 5, "8,7,9"},    {",8,7,9", 5, "8,7,9"},          {".8,7,9", 5, "8,7,9"},
        {"  8,7,9 ", 5, "8,7,9"}, {"5,-6,7,-8,9", 4, "5,-6,7,-8"}, {"1-5", 5, "1,-5"},
        {"8-7-9", 5, "8,-7,-9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalise(QString::fromLatin1(c.entry), c.maxGames),
                  QString::fromLatin1(c.normalised))
            << c.entry;
    }
    QStringList steps;
    // The callback receives the text after each inserted comma, working from the left, so two
    // missing commas give two steps.
    normalise(QStringLiteral("8-7-9"), 5, [&](const QString& s) { steps << s; });
    EXPECT_EQ(steps, QStringList({QStringLiteral("8,-7-9"), QStringLiteral("8,-7,-9")}));
    // A score of 0:0 says nothing about the length, so the longest possible match is expected, 2 *
    // 3 - 1 = 5 games. A shown 3:1 means exactly 4.
    EXPECT_EQ(expectedGames({0, 0}, 3), 5);
    EXPECT_EQ(expectedGames({3, 1}, 3), 4);
    EXPECT_EQ(expectedGames({0, 0}, 4), 7);
}

// One side must have exactly the needed number of games, the other fewer, and the last game must
// belong to the winner, since play stops there. In 8, 7, -9, 5, -6 with three needed, A had won
// after the fourth game, so a fifth one going to B cannot be right.
TEST(Score, ValidateAllowsOnlyFinishedMatches) {
    struct Case {
        Games games;
        int w;
        // The two last-game faults are named after the side that got the last game, which is the
        // loser of the match.
        Fault fault;
    };
    const Case cases[] = {
        {games({"8", "7", "9"}), 3, Fault::None},
        {games({"8", "-7", "9", "5"}), 3, Fault::None},
        {games({"-5", "8", "-9", "-7"}), 3, Fault::None},    // B with three games
        {games({"8", "-7", "9"}), 3, Fault::TooFewGames},    // 2:1 is no result at w = 3
        {games({"8", "7", "9", "5"}), 3, Fault::WouldMean},  // 4:0 neither
        {games({"8", "-7", "9", "-6", "5", "-10"}), 3, Fault::WouldMean},  // 3:3
        {games({"8", "7", "-9", "-5", "-6"}), 3, Fault::None},             // 2:3 for B
        {games({"8", "7", "-9", "5", "-6"}), 3, Fault::LastGameToSecond},
        {games({"-8", "-7", "9", "-5", "6"}), 3, Fault::LastGameToFirst},
        {games({"8", "7", "9", "5"}), 4, Fault::None},
        {games({"8", "-7", "9", "5", "6"}), 4, Fault::None},
        {games({"8", "-7", "9", "-5", "6", "11"}), 4, Fault::None},
        {games({"8", "-7", "9", "-5", "6", "-11", "9"}), 4, Fault::None},  // 4:3, seven games
        {games({"8", "7", "9"}), 4, Fault::TooFewGames},
        {games({"8", "7"}), 2, Fault::None},
        {games({"8", "7", "9"}), 2, Fault::WouldMean},
        {{}, 3, Fault::TooFewGames},
    };
    for (const Case& c : cases) {
        const Validation v = validate(c.games, c.w);
        EXPECT_EQ(v.fault, c.fault) << "case with " << c.games.size() << " games, w " << c.w;
        EXPECT_EQ(v.ok(), c.fault == Fault::None);
    }
}

TEST(Score, TakeOverComparesWithTheShownScore) {
    struct Case {
        const char* entry;  // normalised
        // The score in the boxes, which can be set by hand. The typed games have to agree with it:
        // "8,7,9" against a shown 2:1 is refused, and the message quotes the typed 3:0.
        Count shown;
        int w;
        const char* line;  // empty: accepted
    };
    const Case cases[] = {
        {"8,7,9", {3, 0}, 3, ""},
        {"5,-8,9,7", {3, 1}, 3, ""},
        {"-5,8,-9,-7", {1, 3}, 3, ""},
        // Typed and taken over without the Enter key: compared with 0:0, five games wanted.
        {"8,7,9", {0, 0}, 3, "Zu wenig Sätze eingegeben !"},
        {"5,-6,7,-8", {3, 1}, 3, " Eingabe würde 2:2  in Sätzen bedeuten."},
        {"-5,-6,-8,7", {1, 3}, 3, " Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !"},
        {"8,7,9,-5", {3, 1}, 3, " Spieler A  hat gewonnen. Letzter Satz muß positiv sein !"},
        // Score boxes changed by hand to something that is no result.
        {"8,-7,9", {2, 1}, 3, " Eingabe würde 2:1  in Sätzen bedeuten."},
        {"8,7,9,5", {4, 0}, 3, " Eingabe würde 4:0  in Sätzen bedeuten."},
        {"8,7,9,5", {4, 0}, 4, ""},
        {"8,7,-9,-5,6,-4,3", {4, 3}, 4, ""},
        {"8,7", {2, 0}, 2, ""},
        {"8,7,9", {2, 1}, 3, " Eingabe würde 3:0  in Sätzen bedeuten."},
        {"", {0, 0}, 3, "Zu wenig Sätze eingegeben !"},
    };
    for (const Case& c : cases) {
        const Count shown = c.shown;
        // The shown score fixes how many games are read and how many are demanded. For 0:0 with
        // three needed that is 5, so "8,7,9" has too few; for 3:0 it is 3 and the same entry
        // passes.
        const int n = expectedGames(shown, c.w);
        const Validation v = validateShown(parse(QString::fromLatin1(c.entry), n), shown, n, c.w);
        // The line is compared character by character, so its leading and doubled blanks belong to
        // the expected text.
        EXPECT_EQ(v.line(), u8(c.line)) << c.entry;
        EXPECT_EQ(v.ok(), *c.line == 0) << c.entry;
    }
}

TEST(Score, RefusalMessageNamesTheMatch) {
    // Three games against an expected five produce the too-few line, which refusalText() sets as
    // the last paragraph below the two names.
    const Validation v = validateShown(games({"8", "7", "9"}), {0, 0}, 5, 3);
    EXPECT_EQ(refusalText(QStringLiteral("Berger, Anna"), QStringLiteral("Roth, Lea"), v),
              u8("Spiel: Berger, Anna - Roth, Lea\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n"
                 "Zu wenig Sätze eingegeben !"));
}

// A correction is typed from the winner's side, so its last game has to be positive. An empty game
// counts as well, which makes "8,7,,9" one game too many at three. "-5,-6,-7" has enough games and
// fails on its last sign, while "8,-7" also ends in a minus but is reported as too short.
TEST(Score, CorrectionNeedsAFinishedMatchFromTheWinnersSide) {
    struct Case {
        const char* text;
        int w;
        CorrectionFault fault;
        const char* message;
    };
    const Case cases[] = {
        {"8,7,9", 3, CorrectionFault::None, ""},
        {"8,-7,9,5", 3, CorrectionFault::None, ""},
        {"8,7,-9,-5,6", 3, CorrectionFault::None, ""},
        {"8,7,9,5", 3, CorrectionFault::TooManyGames, "3-Satz Gewinneinstellung überschritten !!"},
        {"8,7,9", 2, CorrectionFault::TooManyGames, "2-Satz Gewinneinstellung überschritten !!"},
        {"8,7,,9", 3, CorrectionFault::TooManyGames, "3-Satz Gewinneinstellung überschritten !!"},
        {"8,7,9,5", 4, CorrectionFault::None, ""},
        {"-5,-6,-7", 3, CorrectionFault::LastGameMustBeWon,
         "Letzter Satz muß immer Positiv sein !"},
        {"8,7,5,-9", 3, CorrectionFault::LastGameMustBeWon,
         "Letzter Satz muß immer Positiv sein !"},
        {"8,-7", 3, CorrectionFault::TooFewGames, "Zu wenig Sätze eingegeben !"},
        {"8,-7,9", 3, CorrectionFault::TooFewGames, "Zu wenig Sätze eingegeben !"},
        {"", 3, CorrectionFault::TooFewGames, "Zu wenig Sätze eingegeben !"},
        {",", 3, CorrectionFault::TooFewGames, "Zu wenig Sätze eingegeben !"},
    };
    for (const Case& c : cases) {
        const CorrectionFault f = checkCorrection(QString::fromLatin1(c.text), c.w);
        EXPECT_EQ(f, c.fault) << c.text;
        // The text needs the number of winning games as well, because the too-many message quotes
        // it.
        EXPECT_EQ(correctionFaultText(f, c.w), u8(c.message)) << c.text;
    }
}

// One comma is removed at either end, but a lone comma stays as it is, while ",," loses both and
// ends up empty. checkCorrection() answers too few games for "," and for an empty text alike.
TEST(Score, CleanCorrection) {
    const std::pair<const char*, const char*> cases[] = {
        {"8,7,9,", "8,7,9"}, {",8,7,9", "8,7,9"},  {",8,7,9,", "8,7,9"}, {"8-7", "8,-7"},
        {"8.7.9", "8,7,9"},  {" 8,7,9 ", "8,7,9"}, {",", ","},           {"", ""},
        {"1-0", "1,-0"},     {",,", ""},
    };
    for (const auto& [entry, cleaned] : cases) {
        EXPECT_EQ(cleanCorrection(QString::fromLatin1(entry)), QString::fromLatin1(cleaned))
            << entry;
    }
}

// The stored text is seen from the winner, so it is flipped when A lost. Each field holds two
// right-aligned characters per side, A first: "-8" becomes " 811" and "-12" becomes "1214".
TEST(Score, SplitGivesGameScoresFromPlayerAsSide) {
    struct Case {
        const char* stored;
        bool aWon;
        const char* textA;
        std::vector<const char*> fields;
        // Absent when the text is empty, ends in a comma or has more than seven games; the games
        // themselves are still split, up to seven.
        std::optional<Count> totals;
    };
    const Case cases[] = {
        {"5,-8,9,7", true, "5,-8,9,7", {"11 5", " 811", "11 9", "11 7"}, Count{3, 1}},
        {"5,-8,9,7", false, "-5,8,-9,-7", {" 511", "11 8", " 911", " 711"}, Count{1, 3}},
        {"-12,10,11", true, "-12,10,11", {"1214", "1210", "1311"}, Count{2, 1}},
        {"0,-0,9", true, "0,-0,9", {"11 0", " 011", "11 9"}, Count{2, 1}},
        {"10,15,9", false, "-10,-15,-9", {"1012", "1517", " 911"}, Count{0, 3}},
        // An empty game counts for A with a blank loser.
        {"8,,9", true, "8,,9", {"11 8", "11  ", "11 9"}, Count{3, 0}},
        // A trailing comma: the games but no totals.
        {"8,7,9,", true, "8,7,9,", {"11 8", "11 7", "11 9"}, std::nullopt},
        // More than seven games: seven split, no totals.
        {"1,2,3,4,5,6,7,8",
         true,
         "1,2,3,4,5,6,7,8",
         {"11 1", "11 2", "11 3", "11 4", "11 5", "11 6", "11 7"},
         std::nullopt},
        // A blank in front of a game of a match that B won still flips it.
        {"8, 7,9", false, "-8,-7,-9", {" 811", " 711", " 911"}, Count{0, 3}},
        {"", true, "", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const Split s = split(QString::fromLatin1(c.stored), c.aWon);
        EXPECT_EQ(s.textA, QString::fromLatin1(c.textA)) << c.stored;
        QStringList fields;
        for (const GamePoints& g : s.games) fields << g.field;
        QStringList expected;
        for (const char* f : c.fields) expected << QString::fromLatin1(f);
        EXPECT_EQ(fields, expected) << c.stored;
        EXPECT_EQ(s.totals, c.totals) << c.stored;
    }
    // The numbers are checked apart from the text fields. A lost this match, so the stored 5 is
    // his 5:11, and the stored -8 is a game he won 11:8.
    const Split s = split(QStringLiteral("5,-8,9,7"), false);
    ASSERT_EQ(s.games.size(), 4u);
    EXPECT_EQ(s.games[1].a, 11);
    EXPECT_EQ(s.games[1].b, 8);
    EXPECT_EQ(s.games[0].a, 5);
    EXPECT_EQ(s.games[0].b, 11);
}
