/*
 * Turns typed or stored text into game scores and judges whether they make a valid match. The
 * notation names only the loser's points of a game, positive when A won and negative when B won,
 * and the winner's points are worked out from them. An exact entry goes through clean(), then
 * read(), which calls GameScore::fromTyped() for the games; MatchScore::of() counts the wins and
 * the check functions compare them with the expected result. A fault is returned as an enum value,
 * and separate functions turn it into the text for the operator. The code keeps no state between
 * calls.
 */
#include "groupstage/game_score.h"

#include <QStringList>
#include <algorithm>

namespace groupstage {
namespace {

// Accepts ASCII digits only, since leadingNumber() computes a digit's value by its distance from
// '0'.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Far above every number a game can hold; keeps long digit runs from overflowing.
constexpr int kNumberCap = 100000;

// The largest loser whose winner still fits the two characters of a game field.
constexpr int kMaxLoser11 = 97;
// The winner stops at 15 with no two-point lead, so 14 is the highest loser.
constexpr int kMaxLoser15 = 14;

// A number of one or two digits and nothing else (blanks around it allowed).
std::optional<int> smallNumber(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 2) return std::nullopt;
    for (QChar c : t) {
        if (!isDigit(c)) return std::nullopt;
    }
    // Cannot fail: one or two ASCII digits are all that is left.
    return t.toInt();
}

// Pads on the left, so 7 becomes " 7" and each half of a stored field keeps its fixed place.
QString twoChars(int value) {
    return QString::number(value).rightJustified(2, u' ');
}

}  // namespace

// Reads blanks, one sign and digits, and stops at the first other character without an error:
// "-7,11" gives -7, and text with no number gives 0. Callers rely on this to read the first game
// of a longer entry without cutting it out.
int leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // The cap is applied at every digit, so the product never exceeds about a million and
        // cannot overflow.
        value = std::min(kNumberCap, value * 10 + (text[i].unicode() - u'0'));
    }
    return negative ? -value : value;
}

QString gameFaultText(GameFault fault) {
    switch (fault) {
        case GameFault::None:
            return {};
        case GameFault::Above14:
            return QStringLiteral(
                "Eingabe Satz max = 14  (wegen 15:14 , die 15 wird autom. zugefügt !\n\n"
                "Mit Button 'Clear' löschen und Eingabe wiederhohlen !");
        case GameFault::BelowMinus14:
            return QStringLiteral(
                "Eingabe Satz max = -14  (wegen 14:15 , die 15 wird autom. zugefügt !\n\n"
                "Mit Button 'Clear' löschen und Eingabe wiederhohlen !");
        case GameFault::Above97:
            return QStringLiteral(
                "Eingabe Satz max = 97  (wegen 99:97 , mehr Punkte passen nicht in das "
                "Satzfeld !)\n\nMit Button 'Clear' löschen und Eingabe wiederholen !");
        case GameFault::BelowMinus97:
            return QStringLiteral(
                "Eingabe Satz max = -97  (wegen 97:99 , mehr Punkte passen nicht in das "
                "Satzfeld !)\n\nMit Button 'Clear' löschen und Eingabe wiederholen !");
    }
    return {};
}

// A blank field means the game was not played, which is different from a score of 0:0.
std::optional<GameScore> GameScore::fromStored(QStringView field) {
    if (field.trimmed().isEmpty()) return std::nullopt;
    return halves(field);
}

// Splits by position, two characters for each player: "11 7" is 11:7 and " 711" is 7:11. A missing
// half reads as 0.
GameScore GameScore::halves(QStringView field) {
    return {leadingNumber(field.left(2)), leadingNumber(field.mid(2, 2))};
}

TypedGame GameScore::fromTyped(QStringView text, PointSystem system) {
    const int v = leadingNumber(text);
    const bool to15 = system == PointSystem::To15;
    const int maxLoser = to15 ? kMaxLoser15 : kMaxLoser11;
    if (v > maxLoser) return {std::nullopt, to15 ? GameFault::Above14 : GameFault::Above97};
    if (v < -maxLoser) {
        return {std::nullopt, to15 ? GameFault::BelowMinus14 : GameFault::BelowMinus97};
    }
    // To 11 the winner needs a lead of two: a loser with 5 or 9 gives 11, one with 10 gives 12. To
    // 15 the winner has 15 whatever the loser made.
    const auto winnerFor = [to15](int loser) { return to15 ? 15 : std::max(11, loser + 2); };
    // Zero carries no sign as a number, so the text decides: "0" is 11:0 and "-0" is 0:11 in the
    // game to 11.
    if (v == 0) {
        const bool forB = text.trimmed().startsWith(u'-');
        return {forB ? GameScore{0, winnerFor(0)} : GameScore{winnerFor(0), 0}, GameFault::None};
    }
    if (v < 0) return {GameScore{-v, winnerFor(-v)}, GameFault::None};
    return {GameScore{winnerFor(v), v}, GameFault::None};
}

std::optional<GameScore> GameScore::fromCell(QStringView text) {
    const QStringView t = text.trimmed();
    const qsizetype colon = t.indexOf(u':');
    if (colon >= 0) {
        const auto a = smallNumber(t.left(colon));
        const auto b = smallNumber(t.mid(colon + 1));
        if (!a || !b) return std::nullopt;
        return GameScore{*a, *b};
    }
    // Without a colon: the stored form, two characters for each player.
    if (text.size() != 4) return std::nullopt;
    // Cuts the untrimmed text, because a leading blank is part of the first half: trimming " 711"
    // would shift the split.
    const auto a = smallNumber(text.left(2));
    const auto b = smallNumber(text.mid(2));
    if (!a || !b) return std::nullopt;
    return GameScore{*a, *b};
}

QString GameScore::stored() const {
    return twoChars(a) + twoChars(b);
}

QString GameScore::cell() const {
    return twoChars(a) + u':' + twoChars(b);
}

// Keeps the loser's points only: 11:7 becomes "7", 7:11 becomes "-7" and 0:11 becomes "-0".
// fromTyped() gets the full score back as long as the game was a finished one under the same point
// system.
QString GameScore::notation() const {
    return a < b ? u'-' + QString::number(a) : QString::number(b);
}

bool GameScore::isFinished(PointSystem system) const {
    const int winner = std::max(a, b);
    const int loser = std::min(a, b);
    if (a == b || loser < 0 || winner > 99) return false;
    if (system == PointSystem::To15) return winner == 15;
    // The winner must have exactly the points the loser forces: 12:10 is finished, while 11:10 and
    // 12:9 are not.
    return winner == std::max(11, loser + 2);
}

// A level game counts for neither side, so the sum can be smaller than the number of games.
MatchScore MatchScore::of(const std::vector<GameScore>& games) {
    MatchScore m;
    for (const GameScore& g : games) {
        if (g.a > g.b) ++m.a;
        if (g.b > g.a) ++m.b;
    }
    return m;
}

// Exactly one side has the winning games: with 3 of them 3:2 is final, but 3:3, 4:1 and 2:1 are
// not.
bool MatchScore::isFinal(int winningGames) const {
    return std::max(a, b) == winningGames && std::min(a, b) < winningGames && std::min(a, b) >= 0;
}

namespace entry {

QString appendDigit(QStringView entry, int digit, bool negative) {
    const QString value = (negative ? QStringLiteral("-") : QString()) + QString::number(digit);
    const QString e = entry.trimmed().toString();
    if (e.isEmpty()) return value;
    const QChar last = e.back();
    // Only a 1 can still grow into 10 to 19, so any other last digit ends its game: "5" and 7 give
    // "5,7", but "1" and 2 give "12".
    const bool closesGame = last == u'0' || (last >= u'2' && last <= u'9');
    // The second test catches a last 1 that is already the end of 11: "11" and 3 give "11,3".
    if (closesGame || leadingNumber(QStringView(e).right(2)) > 9) return e + u',' + value;
    if (value == QLatin1String("-1") && last != u',') return e + u',' + value;
    return e + value;
}

QString appendComma(QStringView entry) {
    return entry.trimmed().toString() + u',';
}

QString appendMinus(QStringView entry) {
    return entry.trimmed().toString() + u'-';
}

// Drops everything from the last comma on: "5,-7,3" becomes "5,-7", while "5," loses just its
// comma and a single game leaves an empty entry.
QString removeLastGame(QStringView entry) {
    const qsizetype comma = entry.lastIndexOf(u',');
    return comma < 0 ? QString() : entry.left(comma).toString();
}

// Swaps the players by turning the sign of each game: "5,-7,-0" becomes "-5,7,0". It works on
// characters and not on numbers, so the sign of a zero survives.
QString mirrored(QStringView entry) {
    QString out;
    bool gameStart = true;
    for (QChar c : entry) {
        if (c == u',') {
            out += c;
            gameStart = true;
        } else if (gameStart) {
            // The sign sits at the start of a game: a digit gains one, anything else goes.
            gameStart = false;
            if (isDigit(c)) out += u'-' + QString(c);
        } else if (c != u'-' && c != u' ') {
            out += c;
        }
    }
    return out;
}

QString fromGames(const std::vector<GameScore>& games) {
    QStringList parts;
    for (const GameScore& g : games) parts << g.notation();
    return parts.join(u',');
}

// Counts signs and commas without reading the numbers: each minus is a game for B, and the games
// are one more than the commas. With 3 winning games, "5,-7,3,4" has one minus and three commas,
// so A wins 3:1; "-5,7,-3,-4" has three minus signs and B wins 3:1.
std::optional<DetectedWinner> detectWinner(QStringView entry, int winningGames) {
    const int minus = static_cast<int>(entry.count(u'-'));
    const int commas = static_cast<int>(entry.count(u','));
    const int others = commas - (winningGames - 1);
    if (minus == winningGames) return DetectedWinner{Side::B, {others, winningGames}};
    if (commas - minus == winningGames - 1) {
        return DetectedWinner{Side::A, {winningGames, others}};
    }
    return std::nullopt;
}

// Brings a typed entry into the form read() expects. Dots become commas before the games are
// counted, so both separators count alike. With maxGames at 0 or below nothing is cut off.
QString clean(QStringView entry, int maxGames, bool splitMinus,
              const std::function<void(const QString&)>& afterSplit) {
    QString e = entry.toString();
    if (e.startsWith(u',') || e.startsWith(u'.')) e.remove(0, 1);
    e.replace(u'.', u',');
    if (maxGames > 0) {
        qsizetype at = -1;
        for (int k = 0; k < maxGames; ++k) {
            at = e.indexOf(u',', at + 1);
            if (at < 0) break;
        }
        // The position is that of comma number maxGames: with 2 games allowed, "1,2,3" is cut to
        // "1,2".
        if (at >= 0) e.truncate(at);
    }
    if (splitMinus) {
        for (qsizetype i = 1; i < e.size(); ++i) {
            // A minus right after a digit starts a new game, so "5-7" becomes "5,-7".
            if (e[i] == u'-' && isDigit(e[i - 1])) {
                e.insert(i, u',');
                ++i;
                // Called after every single split, so the caller sees each intermediate text and
                // not just the last.
                if (afterSplit) afterSplit(e);
            }
        }
    }
    return e;
}

// Reads the games in order and stops at the first fault, keeping the games read before it. An
// empty entry gives no games and no fault.
Read read(QStringView cleaned, int maxGames, PointSystem system) {
    Read result;
    if (cleaned.isEmpty()) return result;
    const auto take = [&](QStringView text) {
        const TypedGame t = GameScore::fromTyped(text, system);
        if (t.fault != GameFault::None) {
            result.fault = t.fault;
            return false;
        }
        result.games.push_back(*t.game);
        return true;
    };
    QStringView rest = cleaned;
    int k = 1;
    // The whole rest is handed over, since fromTyped() stops at the comma by itself.
    if (!take(rest)) return result;
    while (k <= maxGames) {
        const qsizetype comma = rest.indexOf(u',');
        if (comma < 0 || rest.startsWith(u',')) break;
        ++k;
        // A comma at the very end opens no further game: "5,-7," gives two games.
        if (comma == rest.size() - 1) break;
        rest = rest.mid(comma + 1);
        if (k > maxGames) break;
        if (!take(rest)) break;
    }
    return result;
}

}  // namespace entry

// Compares the games with the score the dialog expects. A match ends with a game won by its
// winner, so the sum alone is not enough: 11:5, 11:7, 11:9, 5:11 add up to 3:1, yet the last game
// went to B and LastGameMustBePositive is returned. The order of the tests picks the message: an
// impossible expected score is reported before missing games, and WouldMean is left for the rest.
EntryFault checkExactEntry(const std::vector<GameScore>& games, MatchScore expected,
                           int expectedGames, int winningGames) {
    const MatchScore got = MatchScore::of(games);
    const int last = games.empty() ? 0 : games.back().diff();
    // The score fields can be overwritten by hand, so they are no proof of a finished match.
    const bool finished = expected.isFinal(winningGames);
    if (got == expected && finished &&
        ((last < 0 && got.b > got.a) || (last > 0 && got.b < got.a))) {
        return EntryFault::None;
    }
    // An expected 0:0 is let through here, so the later tests choose its message.
    if (expected.games() > 0 && !finished) return EntryFault::NotAResult;
    if (got.games() < expectedGames) return EntryFault::TooFewGames;
    if (got.a > got.b && last < 0) return EntryFault::LastGameMustBePositive;
    if (got.b > got.a && last > 0) return EntryFault::LastGameMustBeNegative;
    return EntryFault::WouldMean;
}

// Needs no number of winning games, because the stored result is the measure: the sums must agree
// and the last game must go to the same side. No games against a stored 0:0 pass, as both signs
// are 0.
EntryFault checkAgainstResult(const std::vector<GameScore>& games, MatchScore stored) {
    const MatchScore got = MatchScore::of(games);
    const int last = games.empty() ? 0 : games.back().diff();
    const int want = stored.a - stored.b;
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    return got == stored && sign(last) == sign(want) ? EntryFault::None : EntryFault::WouldMean;
}

// NotAResult quotes the expected score, WouldMean the one that was read.
QString entryFaultReason(EntryFault fault, MatchScore read, MatchScore expected, int winningGames) {
    switch (fault) {
        case EntryFault::None:
            return {};
        case EntryFault::TooFewGames:
            return QStringLiteral("Zu wenig Sätze eingegeben !");
        case EntryFault::NotAResult:
            return QStringLiteral(" Ergebnis %1  ist bei %2 Gewinnsätzen nicht möglich !")
                .arg(expected.text())
                .arg(winningGames);
        case EntryFault::LastGameMustBePositive:
            return QStringLiteral(" Spieler A  hat gewonnen. Letzter Satz muß positiv sein !");
        case EntryFault::LastGameMustBeNegative:
            return QStringLiteral(" Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !");
        case EntryFault::WouldMean:
            return QStringLiteral(" Eingabe würde %1  in Sätzen bedeuten.").arg(read.text());
    }
    return {};
}

QString refusalText(long long spiel, const QString& nameA, const QString& nameB,
                    const QString& reason) {
    return QStringLiteral("Spiel: ") + QString::number(spiel) + QStringLiteral("   ") + nameA +
           QStringLiteral(" - ") + nameB +
           QStringLiteral("\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n") + reason;
}

}  // namespace groupstage
