/*
 * Pads a name that begins with a number so that numbers of one to three digits line up.
 * leadingNumber() reads the value, and alignedName() picks the padding from its whole part.
 */
#include "participants/name_alignment.h"

#include <cmath>

namespace participants {

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    }
    // A lone sign or no digits at all does not convert and counts as 0.
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

QString alignedName(const QString& typed) {
    const QString name = typed.trimmed();
    const double v = leadingNumber(name);
    QString out = name;
    // A whole part of 0 (".5 A") is in none of the three classes and keeps the name as typed.
    if (v >= 1) {
        // "12 Beispiel" gets one blank; from 100 on none is needed.
        const double whole = std::floor(v);
        if (whole < 10)
            out = QStringLiteral("  ") + name;
        else if (whole < 100)
            out = QStringLiteral(" ") + name;
    }
    // Cuts after padding, so the added blanks cost characters at the end.
    return out.left(20);
}

}  // namespace participants
