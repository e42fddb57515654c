/*
 * Converts between the stored table and time fields and the texts of their masked boxes, and
 * checks box texts before they are stored. The conversions pad or cut to a fixed width first, so
 * that slicing by position also works for short or empty input.
 */
#include "knockout/common/schedule_boxes.h"

namespace knockout {
namespace {

// The text cut or padded with blanks to n characters.
QString fixed(const QString& s, int n) {
    return s.left(n).leftJustified(n, u' ');
}

// Other characters are skipped, so " 5" gives 5.
int digitsValue(QStringView s) {
    QString digits;
    for (QChar c : s)
        if (c.isDigit()) digits += c;
    return digits.isEmpty() ? 0 : digits.toInt();
}

}  // namespace

bool digitsOrBlanks(QStringView s) {
    for (QChar c : s)
        if (c != u' ' && !c.isDigit()) return false;
    return true;
}

QString blankTableBox() {
    return tableBoxText({});
}

QString blankTimeBox() {
    return timeBoxText({});
}

QString tableBoxText(const QString& storedTable) {
    return QStringLiteral("T ") + fixed(storedTable, 2);
}

// Padding is on the right: "930" becomes "930 " and shows as "93:0 ".
QString timeBoxText(const QString& storedTime) {
    const QString t = fixed(storedTime, 4);
    return t.left(2) + u':' + t.mid(2);
}

QString storedTable(const QString& tableBox) {
    return fixed(tableBox, 4).right(2);
}

// Position 2 is skipped whatever it holds: "09:30" gives "0930".
QString storedTime(const QString& timeBox) {
    const QString t = fixed(timeBox, 5);
    return t.left(2) + t.mid(3, 2);
}

QString timeProblem(const QString& timeBox) {
    const QString t = storedTime(timeBox);
    if (t.trimmed().isEmpty()) return {};
    const QString shown = timeBoxText(t);
    // A single blank is refused too, as in " 9:30". This runs before the range test because toInt
    // turns unreadable text into 0, which would pass as a valid hour.
    if (!digitsOrBlanks(t) || t.contains(u' '))
        return QStringLiteral(
                   "Die Uhrzeit „%1“ ist unvollständig: bitte Stunden und Minuten mit "
                   "je zwei Ziffern eingeben (z.B. 09:30).")
            .arg(shown);
    if (t.left(2).toInt() > 23 || t.mid(2).toInt() > 59)
        return QStringLiteral(
                   "Die Uhrzeit „%1“ gibt es nicht: Stunden 00 bis 23, Minuten 00 "
                   "bis 59.")
            .arg(shown);
    return {};
}

QString tableProblem(const QString& tableBox, int tables) {
    const QString t = storedTable(tableBox);
    if (t.trimmed().isEmpty() || digitsOrBlanks(t)) return {};
    return QStringLiteral("Den Tisch „%1“ gibt es nicht: geplant werden die Tische 1 bis %2.")
        .arg(t.trimmed())
        .arg(tables);
}

int minutesOf(const QString& minutesBox) {
    return digitsValue(fixed(minutesBox, 5).mid(3));
}

}  // namespace knockout
