#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/prompts.h"

// The result text of a knock-out match: the games in playing order, separated by commas, each
// written as the loser's points, with a minus sign for a game the second side won. The score
// dialog writes it from player A's side (B's games negative); the bracket table stores it from
// the match winner's side (the loser's games negative). "0" is a game won 11:0, "-0" one lost
// 11:0. Blanks around a game do not count.
namespace knockout::engine::score {

// The winner's points of a game: 11, or the loser's points plus 2 from 10 on.
int winnerPoints(int loser);

// One game: the loser's points, and whether it is written with a minus sign (won by player B
// in the entry, lost by the match winner in the stored text).
struct Game {
    int loser = 0;
    bool negative = false;
    friend bool operator==(const Game&, const Game&) = default;
};
using Games = std::vector<Game>;

// Games won by the first side (positive) and by the second side (negative).
struct Count {
    int first = 0;
    int second = 0;
    int games() const { return first + second; }
    friend bool operator==(const Count&, const Count&) = default;
};
Count count(const Games& games);

// Reads the games from the left, at most maxGames of them (0: no limit). A game is the number
// at its start, sign included; a game without a number counts as 0. The list ends at the end
// of the text, at a comma that ends it, or after an empty game, which counts as a game won
// 11:0 by the first side (what follows it is not read).
Games parse(QStringView text, int maxGames = 0);
// Every game of the text, an empty one in the middle included, as the export splits it.
Games parseAll(QStringView text);

// The text seen from the other side: "8,-7,0" becomes "-8,7,-0". Blanks go, so " 7" becomes
// "-7" like "7".
QString flipSigns(QStringView text);

// A digit key of the keypad (negative: the right mouse button). The token goes after a comma
// when the entry's last game is closed: a loser of 0 or 2..9 points, or of 10 and more; a lone
// "1" waits for a second digit, except before "-1" (and, with zeroStartsGame, "-0"), which
// starts a new game. Never a second comma after one.
QString appendDigit(QStringView entry, int digit, bool negative, bool zeroStartsGame = false);
QString appendComma(QStringView entry);
// The correction dialog's "-" key: the sign is appended, and a comma goes in wherever a digit is
// followed by a minus sign.
QString appendMinus(QStringView entry);

// What the games typed so far say: with w minus signs B has won, with w games for A (commas
// minus minus signs is w - 1) A has. The count is the match score that follows from it.
struct Detected {
    Winner winner = Winner::A;
    Count count;
};
std::optional<Detected> detectWinner(QStringView entry, int winningGames);

// The number of games the take-over reads: the match score shown, or 2w - 1 when it shows 0:0.
int expectedGames(Count shown, int winningGames);
// The take-over's cleaning of the trimmed entry: one leading comma or point goes, points
// become commas, the text is cut before its maxGames-th comma, and a comma goes in wherever a
// digit is followed by a minus sign; afterComma sees the text after each such comma.
QString normalise(QStringView entry, int maxGames,
                  const std::function<void(const QString&)>& afterComma = {});

// Why games do not make a result.
enum class Fault {
    None,
    TooFewGames,
    LastGameToSecond,  // the first side has more games, but the second won the last
    LastGameToFirst,   // the second side has more games, but the first won the last
    WouldMean,         // the games make another score, or no finished match
};

struct Validation {
    Fault fault = Fault::None;
    Count count;  // the games read
    bool ok() const { return fault == Fault::None; }
    // The line of the game-score dialog's refusal (empty when ok).
    QString line() const;
};

// A finished match under w winning games: one side has exactly w games, the other fewer (so
// at most 2w - 1 games), and the side with w won the last game.
Validation validate(const Games& games, int winningGames);
// The take-over of the game-score dialog: the games must give the match score shown and be a
// finished match; expected is the number of games the entry must hold.
Validation validateShown(const Games& games, Count shown, int expected, int winningGames);

// The whole refusal message of the game-score dialog, shown with kRefusalTitle.
QString refusalText(const QString& nameA, const QString& nameB, const Validation& v);
inline constexpr const char* kRefusalTitle = "ACHTUNG";

// The stored text is at most this long.
inline constexpr int kStoredLength = 24;

// Why a corrected result text (winner's side) cannot be stored.
enum class CorrectionFault {
    None,
    TooManyGames,       // the winner's side holds more than w games
    LastGameMustBeWon,  // the loser's side holds w games, or the winner lost the last game
    TooFewGames,        // the winner's side holds fewer than w games
};
CorrectionFault checkCorrection(QStringView text, int winningGames);
QString correctionFaultText(CorrectionFault fault, int winningGames);

// The cleaning of the correction dialog's Enter: points become commas; a text longer than one
// character loses one trailing and then one leading comma; a comma goes in wherever a digit is
// followed by a minus sign.
QString cleanCorrection(QStringView entry);

// A stored text split into the game scores of player A and B, as the result export writes
// them. Only the first seven games are split.
struct GamePoints {
    int a = 0;
    int b = 0;
    QString
        field;  // A's points in two characters, then B's: "11 5", " 811"; "11  " for an empty game
};
struct Split {
    QString textA;  // the text from A's side
    std::vector<GamePoints> games;
    // Games won by A and by B; none when the text ends without a last game (a trailing comma)
    // or holds more than seven games.
    std::optional<Count> totals;
};
Split split(QStringView winnerView, bool aWon);

}  // namespace knockout::engine::score
