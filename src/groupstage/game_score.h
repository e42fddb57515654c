#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

// The one codec of game scores: the typed notation of the score dialogs, the stored form of the
// game fields satz_1..satz_9, the keypad rules, the cleaning of an entry, the winner detection and
// the checks that decide whether an entry may be taken over. Group-stage and knock-out dialogs
// use it alike.
//
// The notation lists the games of a match in playing order, separated by commas, each written as
// the loser's points, with a minus sign when player B won the game: "8,-7,9,5" is 11:8, 7:11,
// 11:9, 11:5. The winner has 11, or the loser's points plus 2 above 9; in a game to 15 the winner
// always has 15 and the loser at most 14. "0" is a game to nil for A, "-0" for B.
namespace groupstage {

// How far a game is played: to 11 with deuce, or to 15 (the group's click_ball).
enum class PointSystem { To11, To15 };

inline PointSystem pointSystem(bool click_ball) {
    return click_ball ? PointSystem::To15 : PointSystem::To11;
}

// The number at the start of a text as the notation reads it: blanks skipped, an optional sign,
// the digits up to the first other character; 0 when there are none.
int leadingNumber(QStringView text);

// Why one typed game cannot be taken.
enum class GameFault {
    None,
    Above14,       // to 15: a loser above 14 ("15" would be 17:15)
    BelowMinus14,  // to 15: the same for player B
    Above97,       // to 11: the winner would have 100 points, more than a game field holds
    BelowMinus97,
};

// The message of a game fault, shown with kGameFaultTitle and a question icon.
QString gameFaultText(GameFault fault);
inline constexpr const char* kGameFaultTitle = "Eingabe Fehlerhaft !";

struct TypedGame;

// One game: the points of player A and of player B.
struct GameScore {
    int a = 0;
    int b = 0;

    // The stored field: A's and B's points as two right-aligned two-character numbers ("11 8",
    // " 711"); "1108" reads the same. A blank field is no game.
    static std::optional<GameScore> fromStored(QStringView field);
    // The two halves as numbers, a blank field as 0:0 (the rally-point sums take it so).
    static GameScore halves(QStringView field);
    // One game of the typed notation, read from the start of text (what follows it is ignored).
    static TypedGame fromTyped(QStringView text, PointSystem system);
    // A cell of a game list: "11:8", "11: 8", "11:08", "11 8" or "1108"; nothing when the text
    // is no pair of numbers of at most two digits.
    static std::optional<GameScore> fromCell(QStringView text);

    QString stored() const;    // "11 8"
    QString cell() const;      // "11: 8"
    QString notation() const;  // "8", "-7", "0", "-0"

    bool wonByA() const { return a > b; }
    int diff() const { return a - b; }
    // Whether a game can end so: to 11 the winner has 11, or the loser's points plus 2 from
    // 10:10 on; to 15 the winner has 15 and the loser at most 14.
    bool isFinished(PointSystem system) const;

    friend bool operator==(const GameScore&, const GameScore&) = default;
};

// A typed game, or why it cannot be taken.
struct TypedGame {
    std::optional<GameScore> game;
    GameFault fault = GameFault::None;
};

// Games won by A and by B; the match score field SÄTZE holds 10 * a + b.
struct MatchScore {
    int a = 0;
    int b = 0;

    static MatchScore fromSaetze(long long saetze) {
        return {static_cast<int>(saetze / 10), static_cast<int>(saetze % 10)};
    }
    static MatchScore of(const std::vector<GameScore>& games);

    int saetze() const { return 10 * a + b; }
    int games() const { return a + b; }
    QString text() const { return QString::number(a) + u':' + QString::number(b); }  // "3:1"
    // A finished match: the winner has exactly the winning games, the loser fewer.
    bool isFinal(int winningGames) const;

    friend bool operator==(const MatchScore&, const MatchScore&) = default;
};

enum class Side { A, B };

// What the games typed so far say about the match (the dialog's winner detection).
struct DetectedWinner {
    Side winner = Side::A;
    MatchScore score;
};

// Editing and reading an entry in the notation.
namespace entry {

// A digit key of the keypad: the left button gives d, the right one -d. A loser of 0 or 2..9
// points and a finished two-digit loser close their game by themselves, so the next key starts
// a new game after a comma; a lone "1" waits for a second digit.
QString appendDigit(QStringView entry, int digit, bool negative);
QString appendComma(QStringView entry);
QString appendMinus(QStringView entry);
// Drops the last game: everything from the last comma on, or the whole entry.
QString removeLastGame(QStringView entry);
// The games seen from the other player: "8,-7,0" becomes "-8,7,-0".
QString mirrored(QStringView entry);
// The notation of stored games: "11 8", " 711", "1513" give "8,-7,13".
QString fromGames(const std::vector<GameScore>& games);

// A match whose games already make one player the winner under the winning games.
std::optional<DetectedWinner> detectWinner(QStringView entry, int winningGames);

// The cleaning before the games are read: a comma or point in front goes, points become
// commas, the entry is cut before its maxGames-th comma. With splitMinus a comma goes in before
// every minus sign that follows a digit; afterSplit sees the entry after each such insertion.
QString clean(QStringView entry, int maxGames, bool splitMinus,
              const std::function<void(const QString&)>& afterSplit = {});

// Reads the games of a cleaned entry from the left, at most maxGames of them (the first game is
// always read when the entry is not empty). An empty game between two commas counts as "0" and
// ends the reading. Reading stops at the first game that cannot be taken.
struct Read {
    std::vector<GameScore> games;
    GameFault fault = GameFault::None;
};
Read read(QStringView cleaned, int maxGames, PointSystem system);

}  // namespace entry

// Why an entry cannot be taken over.
enum class EntryFault {
    None,
    TooFewGames,             // fewer games than the expected match score
    NotAResult,              // the expected score is no finished match under the winning games
    LastGameMustBePositive,  // A won the match, but not the last game
    LastGameMustBeNegative,  // B won the match, but not the last game
    WouldMean,               // the games give another match score
};

// The exact entry of a match: the games read must give the expected score, which must be a
// finished match, and the last game must go to the match winner. expectedGames is the number of
// games the entry may hold.
EntryFault checkExactEntry(const std::vector<GameScore>& games, MatchScore expected,
                           int expectedGames, int winningGames);
// Game scores for a stored match score: the games must give that score and the last game must
// go to its winner.
EntryFault checkAgainstResult(const std::vector<GameScore>& games, MatchScore stored);

// The reason line of a refused entry.
QString entryFaultReason(EntryFault fault, MatchScore read, MatchScore expected, int winningGames);
// The whole message of a refused entry, shown with kRefusalTitle: the game, its two players
// (the stored 20-character names with their blanks) and the reason.
QString refusalText(long long spiel, const QString& nameA, const QString& nameB,
                    const QString& reason);
inline constexpr const char* kRefusalTitle = "ACHTUNG";

}  // namespace groupstage
