/*
 * Table-driven tests for how one game and a whole match are typed, read, stored and checked. The
 * typed notation names just the loser's points and a sign, "8,-7" being 11:8 and 7:11, and
 * entry::read turns it into GameScore values plus a fault. MatchScore::of counts those values into
 * games won per side, which the two check functions compare with an expected score. Where text
 * needs tidying, entry::clean runs before entry::read, so the later tests walk the same chain:
 * clean, read, check, reason. The tests share no state beyond two small string helpers.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "groupstage/game_score.h"
#include "support/qt_print.h"

using groupstage::DetectedWinner;
using groupstage::EntryFault;
using groupstage::GameFault;
using groupstage::GameScore;
using groupstage::MatchScore;
using groupstage::PointSystem;
using groupstage::Side;
namespace entry = groupstage::entry;

namespace {

// Turns games into their four-character stored fields, so one list comparison covers the number of
// games, their order and their padding.
QStringList stored(const std::vector<GameScore>& games) {
    QStringList out;
    for (const GameScore& g : games) out << g.stored();
    return out;
}

// The expected texts hold umlauts and ß, so the bytes of a literal are decoded as UTF-8 explicitly
// before they are compared with a QString.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

// The typed number is the loser's points and a minus gives the game to side B. To 11, the winner
// gets 11 for a number up to 9 and two more than the number above that: 9 gives 11:9, 10 gives
// 12:10 and -13 gives 13:15. To 15 there is no two-point lead, so 14 gives 15:14 and 15 is already
// a fault. A zero keeps its sign, as "-0" is 0:11.
TEST(GameNotation, ReadsTypedGamesInBothPointSystems) {
    struct Case {
        const char* typed;
        PointSystem system;
        // Games past this number are dropped without a fault: "8,7,9,5" with 3 gives three games
        // and GameFault::None.
        int maxGames;
        QStringList games;
        GameFault fault;
    };
    const auto To11 = PointSystem::To11;
    const auto To15 = PointSystem::To15;
    const Case cases[] = {
        {"8,-7,9,5", To11, 9, {"11 8", " 711", "11 9", "11 5"}, GameFault::None},
        {"10", To11, 9, {"1210"}, GameFault::None},
        {"-13", To11, 9, {"1315"}, GameFault::None},
        {"11", To11, 9, {"1311"}, GameFault::None},
        {"0,-0", To11, 9, {"11 0", " 011"}, GameFault::None},
        {"1,8", To11, 9, {"11 1", "11 8"}, GameFault::None},
        {"9", To11, 9, {"11 9"}, GameFault::None},
        // A game to nil between two commas ends the reading; a trailing comma adds nothing.
        {"8,,9", To11, 9, {"11 8", "11 0"}, GameFault::None},
        {"8,-7,", To11, 9, {"11 8", " 711"}, GameFault::None},
        // Without the split a minus sign after a digit belongs to the game before it.
        {"8-7,9,5", To11, 9, {"11 8", "11 9", "11 5"}, GameFault::None},
        {"8,7,9,5", To11, 3, {"11 8", "11 7", "11 9"}, GameFault::None},
        {"97", To11, 9, {"9997"}, GameFault::None},
        {"-97", To11, 9, {"9799"}, GameFault::None},
        {"98", To11, 9, {}, GameFault::Above97},
        {"8,-98", To11, 9, {"11 8"}, GameFault::BelowMinus97},
        {"8,-13,9", To15, 9, {"15 8", "1315", "15 9"}, GameFault::None},
        {"0,-0", To15, 9, {"15 0", " 015"}, GameFault::None},
        {"14,-14", To15, 9, {"1514", "1415"}, GameFault::None},
        {"15", To15, 9, {}, GameFault::Above14},
        {"-15", To15, 9, {}, GameFault::BelowMinus14},
        {"", To11, 9, {}, GameFault::None},
    };
    for (const Case& c : cases) {
        const entry::Read r = entry::read(u8(c.typed), c.maxGames, c.system);
        // The games are compared even when a fault is expected, because reading stops at the bad
        // number and keeps what came before: "8,-98" still returns 11:8.
        EXPECT_EQ(stored(r.games), c.games) << c.typed;
        EXPECT_EQ(r.fault, c.fault) << c.typed;
    }
}

// The two texts for games to 15 are compared whole, line breaks and spelling included. Those for
// games to 11 are held only to their opening words with the limit, so the rest of them may change
// without failing here.
TEST(GameNotation, GameFaultsExplainTheLimit) {
    EXPECT_EQ(groupstage::gameFaultText(GameFault::Above14),
              u8("Eingabe Satz max = 14  (wegen 15:14 , die 15 wird autom. zugefügt !\n\n"
                 "Mit Button 'Clear' löschen und Eingabe wiederhohlen !"));
    EXPECT_EQ(groupstage::gameFaultText(GameFault::BelowMinus14),
              u8("Eingabe Satz max = -14  (wegen 14:15 , die 15 wird autom. zugefügt !\n\n"
                 "Mit Button 'Clear' löschen und Eingabe wiederhohlen !"));
    EXPECT_TRUE(
        groupstage::gameFaultText(GameFault::Above97).startsWith(u8("Eingabe Satz max = 97")));
    EXPECT_TRUE(groupstage::gameFaultText(GameFault::BelowMinus97)
                    .startsWith(u8("Eingabe Satz max = -97")));
}

// A stored game is four characters, two for each side. Reading takes a blank or a zero as padding,
// so " 711" and "0711" are both 7:11, while an empty or all-blank field is no game at all. Writing
// pads with a blank only, so a field read as "0711" goes back as " 711".
TEST(GameField, StoredFormReadsBothWaysAndWritesRightAligned) {
    struct Case {
        const char* field;
        std::optional<GameScore> game;
    };
    const Case cases[] = {
        {"11 8", GameScore{11, 8}}, {"1108", GameScore{11, 8}},  {" 711", GameScore{7, 11}},
        {"0711", GameScore{7, 11}}, {"1513", GameScore{15, 13}}, {"11 0", GameScore{11, 0}},
        {"    ", std::nullopt},     {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GameScore::fromStored(u8(c.field)), c.game) << c.field;

    EXPECT_EQ((GameScore{11, 8}).stored(), u8("11 8"));
    EXPECT_EQ((GameScore{7, 11}).stored(), u8(" 711"));
    EXPECT_EQ((GameScore{0, 11}).stored(), u8(" 011"));
    EXPECT_EQ((GameScore{99, 97}).stored(), u8("9997"));
    // halves differs from fromStored on a blank field: it yields 0:0 where fromStored yields no
    // value, so a caller that must tell an unplayed game apart needs fromStored.
    EXPECT_EQ(GameScore::halves(u8("    ")), (GameScore{0, 0}));
    EXPECT_EQ((GameScore{11, 8}).cell(), u8("11: 8"));
}

// The way back from points to notation needs no point system, since the loser's points and the
// side that lost say it all: 15:13 becomes 13 and 7:11 becomes -7. No games give an empty string.
TEST(GameField, StoredGamesGiveTheNotationBack) {
    EXPECT_EQ(entry::fromGames({{11, 8}, {7, 11}, {15, 13}}), u8("8,-7,13"));
    EXPECT_EQ(entry::fromGames({{11, 8}, {7, 11}, {13, 11}}), u8("8,-7,11"));
    EXPECT_EQ(entry::fromGames({{11, 0}, {0, 11}}), u8("0,-0"));
    EXPECT_EQ(entry::fromGames({}), QString());
}

// A cell may hold two numbers around a colon, padded or not, or the four-character stored form.
// Without a colon the length decides where the sides part, so "1108" is 11:8 but "118" is refused.
// A missing side, a letter or a three-digit side is refused too.
TEST(GameField, CellsOfTheGameList) {
    struct Case {
        const char* cell;
        std::optional<GameScore> game;
    };
    const Case cases[] = {
        {"11:8", GameScore{11, 8}},  {"11: 8", GameScore{11, 8}}, {"11:08", GameScore{11, 8}},
        {" 7:11", GameScore{7, 11}}, {"1108", GameScore{11, 8}},  {"11 8", GameScore{11, 8}},
        {"11:", std::nullopt},       {"a:8", std::nullopt},       {"111:8", std::nullopt},
        {"118", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GameScore::fromCell(u8(c.cell)), c.game) << c.cell;
}

// To 11, a game ends at 11 with the loser on 9 or less, or beyond 11 with a lead of exactly two,
// so 12:10 counts while 11:10 and 13:10 do not. To 15, the winner has exactly 15 and the loser 0
// to 14. That makes 15:13 valid in both systems and 16:14 valid only to 11.
TEST(GameField, WhichGamesCanEndSo) {
    struct Case {
        GameScore game;
        bool to11;
        bool to15;
    };
    const Case cases[] = {
        {{11, 8}, true, false},
        {{12, 10}, true, false},
        {{11, 10}, false, false},
        {{13, 10}, false, false},
        {{9, 11}, true, false},
        {{15, 8}, false, true},
        {{14, 15}, false, true},
        {{15, 13}, true, true},
        {{16, 14}, true, false},
        {{11, 11}, false, false},
        {{101, 99}, false, false},
        // The highest game a field holds, and nothing with a negative side.
        {{99, 97}, true, false},
        {{97, 99}, true, false},
        {{100, 98}, false, false},
        {{11, -1}, false, false},
        {{-1, 11}, false, false},
        {{15, -3}, false, false},
    };
    for (const Case& c : cases) {
        // Both systems are asked about each score, so a rule that leaks from one into the other
        // shows up as a failure.
        EXPECT_EQ(c.game.isFinished(PointSystem::To11), c.to11) << c.game.a << ":" << c.game.b;
        EXPECT_EQ(c.game.isFinished(PointSystem::To15), c.to15) << c.game.a << ":" << c.game.b;
    }
}

// One side must have exactly the winning games and the other fewer, but not below zero. With 3
// winning games 4:1 fails for having too many and 3:3 for having two winners; 2:-2 shows that a
// matching winner does not excuse a negative loser.
TEST(MatchScore, FinalWhenTheWinnerHasExactlyTheWinningGames) {
    struct Case {
        int a, b, winningGames;
        bool final;
    };
    const Case cases[] = {
        {3, 1, 3, true},   {1, 3, 3, true},   {0, 3, 3, true},   {5, 4, 5, true},
        {3, 3, 3, false},  {4, 1, 3, false},  {2, 1, 3, false},  {0, 0, 3, false},
        {3, -1, 3, false}, {-1, 3, 3, false}, {2, -2, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((MatchScore{c.a, c.b}.isFinal(c.winningGames)), c.final)
            << c.a << ":" << c.b << " of " << c.winningGames;
    }
}

// After a 1 the game stays open, because a second digit can make it 10 to 19: 1, 3, 2 gives
// "13,2". After another digit the number is complete, so the next digit starts a new game and 2,
// 1, 1 gives "2,11". A comma key closes an open 1 by hand, which is how 1 followed by 8 becomes
// "1,8" rather than 18.
TEST(Keypad, DigitsCloseTheirGamesByThemselves) {
    // Each key: a digit, "-d" for the right mouse button, or ",".
    struct Case {
        QStringList keys;
        const char* entry;
    };
    const Case cases[] = {
        {{"8", "-7", "9", "5"}, "8,-7,9,5"},
        {{"-5", "-6", "-8"}, "-5,-6,-8"},
        {{"1", "1"}, "11"},
        {{"1", "1", "5"}, "11,5"},
        {{"1", "3", "2"}, "13,2"},
        {{"1", ",", "8"}, "1,8"},
        {{"1", "0", "3"}, "10,3"},
        {{"0"}, "0"},
        {{"-0", "4"}, "-0,4"},
        {{"8", ",", "-1"}, "8,-1"},
        {{"1", "-1"}, "1,-1"},
        {{"1", "-7"}, "1-7"},
        {{"-1", "-2"}, "-1-2"},
        {{"2", "1", "1"}, "2,11"},
    };
    for (const Case& c : cases) {
        QString e;
        for (const QString& k : c.keys) {
            // The sign is taken from the key's text and not from its number, because "-0" converts
            // to plain 0 and would lose the right mouse button.
            e = k == u',' ? entry::appendComma(e)
                          : entry::appendDigit(e, std::abs(k.toInt()), k.startsWith(u'-'));
        }
        EXPECT_EQ(e, u8(c.entry)) << c.keys.join(u' ').toStdString();
    }
    // The minus is added alone and waits for its digit. Removing the last game takes the comma
    // before it as well, so no separator is left dangling, and removing the only game leaves an
    // empty entry.
    EXPECT_EQ(entry::appendMinus(u8("8,")), u8("8,-"));
    EXPECT_EQ(entry::removeLastGame(u8("8,-7,9")), u8("8,-7"));
    EXPECT_EQ(entry::removeLastGame(u8("8")), QString());
}

// Cleaning turns dots into commas, drops a leading separator and cuts the games beyond maxGames.
// With split set it also puts a comma before a minus that follows a digit, so "8-7,9,5" becomes
// "8,-7,9,5"; without it that text stays as typed.
TEST(EntryCleaning, SeparatorsCutAndMissingCommas) {
    struct Case {
        const char* entry;
        int maxGames;
        bool split;
        const char* cleaned;
        int splits;
    };
    const Case cases[] = {
        {"8.-7.9.5", 4, true, "8,-7,9,5", 0}, {",8,7,9", 3, true, "8,7,9", 0},
        {".8,7", 3, true, "8,7", 0},          {"8,7,9,5", 3, true, "8,7,9", 0},
        {"8-7,9,5", 4, true, "8,-7,9,5", 1},  {"8-7-9", 5, true, "8,-7,-9", 2},
        {"8-7,9,5", 4, false, "8-7,9,5", 0},  {"8,7,9,5,6", 4, false, "8,7,9,5", 0},
    };
    for (const Case& c : cases) {
        // The callback counts the inserted commas, one call for each: "8-7-9" needs two. The
        // counter starts again for each entry, and cases that only swap dots or cut games must
        // leave it at zero.
        int splits = 0;
        const QString cleaned =
            entry::clean(u8(c.entry), c.maxGames, c.split, [&](const QString&) { ++splits; });
        EXPECT_EQ(cleaned, u8(c.cleaned)) << c.entry;
        EXPECT_EQ(splits, c.splits) << c.entry;
    }
}

// The winner comes from the entry's signs and separators, without reading points. "8,-7,9,5" has
// three commas, so four games, and one minus, so 3:1 for A. A side must have exactly n games:
// "8,7,9,5" with n = 3 would be 4:0 and gives no winner, just like an unfinished 2:1.
TEST(WinnerDetection, CountsMinusSignsAndCommas) {
    struct Case {
        const char* entry;
        int n;
        std::optional<Side> winner;
        MatchScore score;
    };
    const Case cases[] = {
        {"8,-7,9,5", 3, Side::A, {3, 1}},   {"-5,-6,-8", 3, Side::B, {0, 3}},
        {"-8,7,-9,-5", 3, Side::B, {1, 3}}, {"8,7", 2, Side::A, {2, 0}},
        {"8,-7,9", 3, std::nullopt, {}},    {"8,-7", 2, std::nullopt, {}},
        {"1,2,3,4,5", 5, Side::A, {5, 0}},  {"8,7,9,5", 3, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto w = entry::detectWinner(u8(c.entry), c.n);
        // This has to be an ASSERT: the lines below dereference both optionals, which is valid
        // only once they are known to agree. A mismatch ends the test, so later cases do not run.
        ASSERT_EQ(w.has_value(), c.winner.has_value()) << c.entry;
        if (!w) continue;
        EXPECT_EQ(w->winner, *c.winner) << c.entry;
        EXPECT_EQ(w->score, c.score) << c.entry;
    }
}

// Zero changes sign like any other number, "0" to "-0", otherwise a game to nil would stay with
// the same side. Mirroring twice must give the entry back.
TEST(Mirroring, FlipsTheSignOfEveryGame) {
    EXPECT_EQ(entry::mirrored(u8("8,-7,0")), u8("-8,7,-0"));
    EXPECT_EQ(entry::mirrored(u8("8,-7,9,5")), u8("-8,7,-9,-5"));
    EXPECT_EQ(entry::mirrored(entry::mirrored(u8("8,-7,9,5"))), u8("8,-7,9,5"));
    EXPECT_EQ(entry::mirrored(u8("13,-1")), u8("-13,1"));
}

// An entry passes when the score fields form a finished match, the typed games add up to that
// score and the last game goes to the winner. "8,9,5,-7" does give 3:1, yet it is refused because
// A had already won after three games.
TEST(ExactEntryCheck, TheLastGameGoesToAMatchWinnerWithExactlyTheWinningGames) {
    struct Case {
        int n;
        MatchScore fields;
        const char* typed;
        PointSystem system;
        const char* reason;  // empty: accepted
    };
    const auto To11 = PointSystem::To11;
    const Case cases[] = {
        {3, {3, 1}, "8,-7,9,5", To11, ""},
        {3, {0, 3}, "-5,-6,-8", To11, ""},
        {3, {3, 0}, "8,7,9,5", To11, ""},  // the fourth game is cut off
        {3, {3, 1}, "8,9,5,-7", To11, " Spieler A  hat gewonnen. Letzter Satz muß positiv sein !"},
        {3,
         {1, 3},
         "-8,-9,-5,7",
         To11,
         " Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !"},
        {3, {3, 1}, "8,-7,9", To11, "Zu wenig Sätze eingegeben !"},
        {3, {3, 1}, "8,-7,-9,5", To11, " Eingabe würde 2:2  in Sätzen bedeuten."},
        {3, {3, 1}, "-8,-7,5,-9", To11, " Eingabe würde 1:3  in Sätzen bedeuten."},
        // Score fields overwritten by hand to something that is no finished match.
        {3, {2, 1}, "8,-7,9", To11, " Ergebnis 2:1  ist bei 3 Gewinnsätzen nicht möglich !"},
        {3, {4, 0}, "1,2,3,4", To11, " Ergebnis 4:0  ist bei 3 Gewinnsätzen nicht möglich !"},
        {3,
         {3, 3},
         "1,2,3,-4,-5,-6",
         To11,
         " Ergebnis 3:3  ist bei 3 Gewinnsätzen nicht möglich !"},
        {2, {2, 1}, "8,-7,9", To11, ""},
        {4, {4, 0}, "1,2,3,4", To11, ""},
        {5, {5, 4}, "1,-2,3,-4,5,-6,7,-8,9", To11, ""},
        {2, {2, 1}, "8,-13,9", PointSystem::To15, ""},
        {2, {0, 2}, "-14,-0", PointSystem::To15, ""},
    };
    for (const Case& c : cases) {
        int games = c.fields.games();
        // A 0:0 score says nothing about how many games to expect, so the longest possible match
        // is used instead: 2 * 3 - 1 = 5 games for three winning games.
        if (games == 0) games = 2 * c.n - 1;
        // The number of games comes from the score fields, so the cut happens before the check:
        // "8,7,9,5" against 3:0 loses its fourth game here and is accepted.
        const QString cleaned = entry::clean(u8(c.typed), games, true);
        const entry::Read r = entry::read(cleaned, games, c.system);
        const EntryFault f = groupstage::checkExactEntry(r.games, c.fields, games, c.n);
        // The reason is built from both scores, the one counted from the typed games and the one
        // in the fields. "8,-7,-9,5" against 3:1 is reported with its own 2:2, whereas an
        // impossible 4:0 is reported from the fields.
        EXPECT_EQ(groupstage::entryFaultReason(f, MatchScore::of(r.games), c.fields, c.n),
                  u8(c.reason))
            << c.typed;
    }
}

// Here the score is already stored and the games must fit it. Equal totals are not enough:
// "8,9,5,-7" counts 3:1 like the stored score but is refused for its last game. No games fit only
// a stored 0:0.
TEST(StoredResultCheck, GamesMustGiveTheStoredScore) {
    struct Case {
        MatchScore stored;
        const char* typed;
        std::optional<MatchScore> refusedAs;
    };
    const Case cases[] = {
        {{3, 1}, "8,-7,9,5", std::nullopt},
        {{3, 1}, "8,-7,9,5,6", std::nullopt},
        {{1, 3}, "8,-7,9,5", MatchScore{3, 1}},
        {{3, 1}, "8,9,5,-7", MatchScore{3, 1}},
        {{3, 1}, "8-7,9,5", MatchScore{3, 0}},
        {{2, 0}, "", MatchScore{0, 0}},
        {{0, 0}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Split is off, so a missing comma is not repaired. In "8-7,9,5" the reader takes the
        // first part as a single 8, which leaves three games and 3:0 instead of the stored 3:1.
        const QString cleaned = entry::clean(u8(c.typed), c.stored.games(), false);
        const entry::Read r = entry::read(cleaned, c.stored.games(), PointSystem::To11);
        const EntryFault f = groupstage::checkAgainstResult(r.games, c.stored);
        EXPECT_EQ(f == EntryFault::None, !c.refusedAs) << c.typed;
        if (c.refusedAs) {
            EXPECT_EQ(MatchScore::of(r.games), *c.refusedAs) << c.typed;
        }
    }
}

// The names arrive padded to 20 characters and go into the text unchanged, so the expected string
// keeps the blanks after each name, even those before the line break.
TEST(Refusal, NamesTheGameAndBothPlayers) {
    const QString a = u8("Müller, Jörg").leftJustified(20);
    const QString b = u8("Weiß, Anna").leftJustified(20);
    EXPECT_EQ(groupstage::refusalText(123, a, b, u8("Zu wenig Sätze eingegeben !")),
              u8("Spiel: 123   Müller, Jörg         - Weiß, Anna          \n\n"
                 " Eingabe Einzelergebniss fehlerhaft !!\n\nZu wenig Sätze eingegeben !"));
}

// A match score packs into one number, tens for side A and units for side B: 31 is 3:1, and 3 is
// 0:3 because the missing tens digit counts as zero. This stays unambiguous while each side has
// fewer than ten games.
TEST(MatchScoreField, TensAndUnits) {
    EXPECT_EQ(MatchScore::fromSaetze(31), (MatchScore{3, 1}));
    EXPECT_EQ(MatchScore::fromSaetze(3), (MatchScore{0, 3}));
    EXPECT_EQ((MatchScore{1, 3}).saetze(), 13);
    EXPECT_EQ((MatchScore{0, 3}).text(), u8("0:3"));
}
