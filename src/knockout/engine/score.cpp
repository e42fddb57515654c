/*
 * Turns the comma-separated result text of a match into games, judges them and splits them into
 * points for both players. One shared reader backs both parse functions; the resulting list is
 * counted, and the checks compare those counts with the winning games and look at who won the last
 * game. Keypad input, winner detection and the take-over's cleaning go to the group-stage codec,
 * whose types are translated here at the boundary. Nothing is kept between calls.
 */
#include "knockout/engine/score.h"

#include <algorithm>

#include "groupstage/game_score.h"

namespace knockout::engine::score {
namespace {

namespace codec = groupstage::entry;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number formed by the digits at the start of text; far above any score it stops growing.
int leadingDigits(QStringView text) {
    int value = 0;
    for (qsizetype i = 0; i < text.size() && isDigit(text[i]); ++i) {
        // The cap keeps value * 10 + 9 within an int however many digits follow. Text that starts
        // with no digit gives 0.
        value = std::min(100000, value * 10 + (text[i].unicode() - u'0'));
    }
    return value;
}

// A comma wherever a digit is followed by a minus sign, so that "8-7" reads as two games.
QString splitMinus(QString t) {
    for (qsizetype i = 1; i < t.size(); ++i) {
        // The i++ steps over the new comma and the loop's own ++i over the minus, so the same pair
        // is not met again: "8-7" becomes "8,-7". Starting at 1 guarantees a character before the
        // minus.
        if (t[i] == u'-' && isDigit(t[i - 1])) t.insert(i++, u',');
    }
    return t;
}

Game readGame(QStringView entry) {
    // The sign is kept apart from the number because -0 and 0 are the same int, yet "-0" and "0"
    // are won by different sides.
    const bool negative = entry.startsWith(u'-');
    return {leadingDigits(negative ? entry.mid(1) : entry), negative};
}

// An empty game is recorded as 0 before the stop is tested, so "8,,5" gives 8 and 0 with
// emptyGameEnds, but 8, 0 and 5 without it.
Games read(QStringView text, int maxGames, bool emptyGameEnds) {
    Games out;
    if (text.trimmed().isEmpty()) return out;
    qsizetype at = 0;
    while (maxGames <= 0 || static_cast<int>(out.size()) < maxGames) {
        const qsizetype comma = text.indexOf(u',', at);
        const QStringView entry = (comma < 0 ? text.mid(at) : text.mid(at, comma - at)).trimmed();
        out.push_back(readGame(entry));
        // A comma in the last position closes its game without opening another: "8,7," holds two
        // games.
        if (comma < 0 || comma == text.size() - 1 || (emptyGameEnds && entry.isEmpty())) break;
        at = comma + 1;
    }
    return out;
}

groupstage::EntryFault codecFault(Fault fault) {
    switch (fault) {
        case Fault::None:
            return groupstage::EntryFault::None;
        case Fault::TooFewGames:
            return groupstage::EntryFault::TooFewGames;
        case Fault::LastGameToSecond:
            return groupstage::EntryFault::LastGameMustBePositive;
        case Fault::LastGameToFirst:
            return groupstage::EntryFault::LastGameMustBeNegative;
        case Fault::WouldMean:
            break;
    }
    return groupstage::EntryFault::WouldMean;
}

// Which side's games decide the last-game lines.
Fault lastGameFault(const Count& c, const Games& games) {
    // The last game must belong to the side with more games: "8,7,-5" counts 2:1 but ends with a
    // minus, so it is LastGameToSecond. Equal counts give None here, which leaves that case to the
    // caller.
    const bool lastNegative = !games.empty() && games.back().negative;
    if (c.first > c.second && lastNegative) return Fault::LastGameToSecond;
    if (c.second > c.first && !games.empty() && !lastNegative) return Fault::LastGameToFirst;
    return Fault::None;
}

}  // namespace

int winnerPoints(int loser) {
    // The two values meet at 9, where both are 11; a loser's 10 gives 12.
    return std::max(11, loser + 2);
}

Count count(const Games& games) {
    Count c;
    for (const Game& g : games) ++(g.negative ? c.second : c.first);
    return c;
}

Games parse(QStringView text, int maxGames) {
    return read(text, maxGames, true);
}

Games parseAll(QStringView text) {
    return read(text, 0, false);
}

QString flipSigns(QStringView text) {
    // Blanks carry nothing; left in front of a game they would keep it from its sign.
    QString bare = text.toString();
    bare.remove(u' ');
    return codec::mirrored(bare);
}

QString appendDigit(QStringView entry, int digit, bool negative, bool zeroStartsGame) {
    const QString e = entry.trimmed().toString();
    // Here even an open "1" is closed, giving "1,-0". An empty entry or one ending in a comma
    // needs no separator and goes to the codec like the other keys.
    if (zeroStartsGame && negative && digit == 0 && !e.isEmpty() && !e.endsWith(u',')) {
        return e + QStringLiteral(",-0");
    }
    return codec::appendDigit(e, digit, negative);
}

QString appendComma(QStringView entry) {
    return codec::appendComma(entry);
}

QString appendMinus(QStringView entry) {
    return splitMinus(codec::appendMinus(entry));
}

std::optional<Detected> detectWinner(QStringView entry, int winningGames) {
    const auto d = codec::detectWinner(entry, winningGames);
    if (!d) return std::nullopt;
    return Detected{d->winner == groupstage::Side::B ? Winner::B : Winner::A,
                    {d->score.a, d->score.b}};
}

int expectedGames(Count shown, int winningGames) {
    // With three winning games, 0:0 asks for 5 games and 3:1 for 4.
    return shown.games() == 0 ? 2 * winningGames - 1 : shown.games();
}

QString normalise(QStringView entry, int maxGames,
                  const std::function<void(const QString&)>& afterComma) {
    return codec::clean(entry.trimmed(), maxGames, true, afterComma);
}

QString Validation::line() const {
    return groupstage::entryFaultReason(codecFault(fault), {count.first, count.second}, {}, 0);
}

Validation validate(const Games& games, int winningGames) {
    Validation v{Fault::None, count(games)};
    const int more = std::max(v.count.first, v.count.second);
    const int fewer = std::min(v.count.first, v.count.second);
    // For w = 3, 2:2 is too few, while 4:1 and 3:3 are WouldMean. Past both tests one side has
    // exactly w and the other fewer, so lastGameFault never sees a tie.
    if (more < winningGames) {
        v.fault = Fault::TooFewGames;
    } else if (more > winningGames || fewer >= winningGames) {
        v.fault = Fault::WouldMean;
    } else {
        v.fault = lastGameFault(v.count, games);
    }
    return v;
}

Validation validateShown(const Games& games, Count shown, int expected, int winningGames) {
    Validation v{Fault::None, count(games)};
    // This is the only way to an accepted result; all that follows just picks the reason for
    // refusal. If 3:0 is shown and the games give a proper 3:1, neither the number of games nor
    // the last game explains it. WouldMean must then replace None, or ok() would report success.
    if (v.count == shown && validate(games, winningGames).ok()) return v;
    if (v.count.games() < expected) {
        v.fault = Fault::TooFewGames;
    } else {
        v.fault = lastGameFault(v.count, games);
        if (v.fault == Fault::None) v.fault = Fault::WouldMean;
    }
    return v;
}

QString refusalText(const QString& nameA, const QString& nameB, const Validation& v) {
    return QStringLiteral("Spiel: ") + nameA + QStringLiteral(" - ") + nameB +
           QStringLiteral("\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n") + v.line();
}

CorrectionFault checkCorrection(QStringView text, int winningGames) {
    const Games games = parseAll(text);
    const Count c = count(games);
    // The order decides which message appears. With w = 3, "-8,-7,-5" has too few games for the
    // winner as well, but is reported as LastGameMustBeWon because the loser's side is tested
    // first.
    if (c.first > winningGames) return CorrectionFault::TooManyGames;
    if (c.second >= winningGames) return CorrectionFault::LastGameMustBeWon;
    if (c.first < winningGames) return CorrectionFault::TooFewGames;
    if (games.empty() || games.back().negative) return CorrectionFault::LastGameMustBeWon;
    return CorrectionFault::None;
}

QString correctionFaultText(CorrectionFault fault, int winningGames) {
    switch (fault) {
        case CorrectionFault::None:
            return {};
        case CorrectionFault::TooManyGames:
            return QString::number(winningGames) +
                   QStringLiteral("-Satz Gewinneinstellung überschritten !!");
        case CorrectionFault::LastGameMustBeWon:
            return QStringLiteral("Letzter Satz muß immer Positiv sein !");
        case CorrectionFault::TooFewGames:
            return QStringLiteral("Zu wenig Sätze eingegeben !");
    }
    return {};
}

QString cleanCorrection(QStringView entry) {
    QString t = entry.trimmed().toString();
    // Points are converted before the ends are examined, so ".8,7." loses both and becomes "8,7".
    // A lone comma stays, since the length is tested only once, before either end is cut.
    t.replace(u'.', u',');
    if (t.size() > 1) {
        if (t.endsWith(u',')) t.chop(1);
        if (t.startsWith(u',')) t.remove(0, 1);
    }
    return splitMinus(t);
}

Split split(QStringView winnerView, bool aWon) {
    const QString s = winnerView.trimmed().toString();
    Split out;
    out.textA = aWon ? s : flipSigns(s);
    if (out.textA.isEmpty()) return out;
    int game = 1;
    QString digits;
    bool minus = false;
    bool start = true;
    Count won;
    const auto close = [&] {
        // Games past the seventh are still numbered by the loop but neither stored nor counted.
        if (game > 7) return;
        const int loser = leadingDigits(digits);
        const QString w = QString::number(winnerPoints(loser)).rightJustified(2, u' ');
        // The loser's digits are padded to two places, so "-8" gives " 811" and "12" gives "1412".
        // An empty game counts as 11:0 but leaves the loser's place blank.
        const QString l = (u' ' + digits).right(2);
        GamePoints p;
        if (minus) {
            ++won.second;
            p = {loser, winnerPoints(loser), l + w};
        } else {
            ++won.first;
            p = {winnerPoints(loser), loser, w + l};
        }
        p.field = p.field.leftJustified(4, u' ');
        out.games.push_back(p);
    };
    // Each character extends the current game and a comma closes it, which resets digits, sign and
    // start for the next one.
    for (QChar c : out.textA) {
        if (c == u',') {
            close();
            digits.clear();
            ++game;
            minus = false;
            start = true;
        } else if (start && c != u'-') {
            // A game's first character counts only as a digit.
            if (isDigit(c)) digits += c;
            start = false;
        } else if (c == u'-') {
            minus = true;
            start = false;
        } else if (c == u' ') {
            start = false;
        } else {
            digits += c;
        }
    }
    // The last game has no comma after it and is closed here. Without digits it is dropped and
    // totals stays unset, even though the games before it remain in the list.
    if (!digits.isEmpty() && game <= 7) {
        close();
        out.totals = won;
    }
    return out;
}

}  // namespace knockout::engine::score
