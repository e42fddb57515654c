/*
 * Translates between numbers and digit letters and puts sheet codes together from them. Both kinds
 * of code rest on digitLetters; lettersNumber is its inverse for numbers that fit the width.
 */
#include "knockout/output/sheet_code.h"

namespace knockout::output {

namespace {

// A digit and its letter lie 17 character codes apart.
constexpr int kLetterShift = 'A' - '0';

}  // namespace

QString digitLetters(int number, int digits) {
    // A negative number is written as 0. Padding does not shorten, so the next line cuts: 1234 in
    // three digits becomes "234" and then "CDE".
    QString text = QString::number(qMax(0, number)).rightJustified(digits, u'0');
    text = text.right(digits);
    for (QChar& c : text) c = QChar(c.unicode() + kLetterShift);
    return text;
}

int lettersNumber(QStringView letters) {
    int n = 0;
    for (const QChar c : letters) {
        const int digit = c.unicode() - kLetterShift - '0';
        if (digit < 0 || digit > 9) break;
        n = n * 10 + digit;
    }
    return n;
}

QChar topDrawLetter(QChar d1, int d3) {
    // Draw 3 for men gives "K" + 2 = "M". Numbers below 1 count as 1, those above 4 as 4.
    const int draw = qBound(1, d3, 4) - 1;
    return QChar((d1 == u'D' ? u'O' : u'K') + draw);
}

QChar drawOfLetter(QChar codeLetter) {
    // One run of four for "K" to "N", one for "O" to "R": "P" has index 5 and gives "S".
    static const QString draws = QStringLiteral("RSFPRSFP");
    const int k = codeLetter.unicode() - u'K';
    return k >= 0 && k < draws.size() ? draws[k] : QChar();
}

QChar sexOfLetter(QChar codeLetter) {
    if (codeLetter >= u'K' && codeLetter <= u'N') return u'H';
    if (codeLetter >= u'O' && codeLetter <= u'R') return u'D';
    return {};
}

QString topSheetCode(QChar system, int numberA, int numberB, QChar d1, int d3) {
    return QString(system) + digitLetters(numberA, 3) + digitLetters(numberB, 3) +
           topDrawLetter(d1, d3);
}

QString mainConsolationSheetCode(int d0, int a, int b, QChar section) {
    // Checked first because digitLetters would cut silently: player 1000 would become "AAA",
    // nobody.
    if (d0 < 1 || d0 > 99 || a < 1 || a > 999 || b < 1 || b > 999) return {};
    return digitLetters(d0, 2) + digitLetters(a, 3) + digitLetters(b, 3) + section;
}

MainConsolationCode readMainConsolationCode(QStringView t) {
    MainConsolationCode c;
    // A short text leaves both numbers 0, so namesPlayers() is false.
    if (t.size() < 9) return c;
    c.d0 = lettersNumber(t.left(2));
    c.first = lettersNumber(t.mid(2, 3));
    c.second = lettersNumber(t.mid(5, 3));
    c.section = t[8];
    return c;
}

}  // namespace knockout::output
