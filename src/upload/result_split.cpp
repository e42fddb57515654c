/*
 * Turns a stored knock-out result into A's view and then into padded game scores with a games
 * total. koScore drives it: it swaps the signs when B won and hands the text to splitResult, which
 * reads it character by character. The functions share no state, and malformed entries are skipped
 * or read as far as possible instead of being refused.
 */
#include "upload/result_split.h"

#include <QList>

namespace upload {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString rightAligned2(int n) {
    return QString::number(n).rightJustified(2, u' ');
}

}  // namespace

QString swapResultView(QStringView result) {
    QString out;
    const QList<QStringView> entries = result.split(u',');
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0) out += u',';
        const QStringView entry = entries[i].trimmed();
        // The comma is already written, so an empty entry keeps its place: "5,,7" becomes
        // "-5,,-7".
        if (entry.isEmpty()) continue;
        if (isDigit(entry[0])) {
            out += u'-';
            out += entry[0];
        } else if (entry[0] != u'-') {
            continue;  // neither a number nor a sign: the entry says nothing
        }
        for (qsizetype k = 1; k < entry.size(); ++k) {
            if (entry[k] != u'-' && entry[k] != u' ') out += entry[k];
        }
    }
    return out;
}

SplitResult splitResult(QStringView result) {
    SplitResult r;
    if (result.isEmpty()) return r;
    if (result.count(u',') < 2) return r;
    int k = 1;
    QString digits;
    bool minus = false;
    bool entryStart = true;
    int a = 0;
    int b = 0;
    auto close = [&] {
        if (k > 7) return;
        qsizetype n = 0;
        while (n < digits.size() && isDigit(digits[n])) ++n;
        const int loser = n == 0 ? 0 : digits.left(n).toInt();
        // Only the loser's points are stored, so the winner's are derived: 8 gives 11, 9 gives 11,
        // 10 gives 12.
        const int winner = loser < 9 ? 11 : loser + 2;
        // Pads to exactly two characters, "5" to " 5", because a game's scores are read by
        // position.
        const QString d = (u' ' + digits).right(2).rightJustified(2, u' ');
        if (minus) {
            ++b;
            r.games[k - 1] = d + rightAligned2(winner);
        } else {
            ++a;
            r.games[k - 1] = rightAligned2(winner) + d;
        }
    };
    for (const QChar c : result) {
        // A comma always closes the game, also right after another one (an empty entry).
        if (entryStart && c != u'-' && c != u',') {
            if (isDigit(c)) digits += c;
            entryStart = false;
        } else if (c == u'-') {
            minus = true;
            entryStart = false;
        } else if (c == u' ') {
            entryStart = false;
        } else if (c == u',') {
            close();
            digits.clear();
            ++k;
            minus = false;
            entryStart = true;
        } else {
            digits += c;
        }
    }
    // The last game has no comma to close it. After a trailing comma digits is empty, and with
    // eight entries k is 8, so totals stays false. "5,-8,9" ends with a = 2 and b = 1, a match
    // score of 21.
    if (!digits.isEmpty() && k <= 7) {
        close();
        r.totals = true;
        r.gamesA = a;
        r.gamesB = b;
    }
    return r;
}

KoScore koScore(QStringView stored, bool bWon) {
    KoScore s;
    const QStringView trimmed = stored.trimmed();
    // Text with fewer than two commas is kept unswapped; splitResult gives no totals for it.
    s.result = bWon && trimmed.count(u',') >= 2 ? swapResultView(trimmed) : trimmed.toString();
    s.split = splitResult(s.result);
    return s;
}

}  // namespace upload
