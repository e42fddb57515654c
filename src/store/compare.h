#pragma once

#include <QString>
#include <QStringView>

// The three ways the program compares texts, most of them fixed-width field values with their
// trailing blanks.
namespace store {

// The default: the left text begins with the right one (an empty right side matches anything).
inline bool prefixEquals(QStringView value, QStringView probe) {
    return value.startsWith(probe);
}

// Over the full field width: the shorter side is filled with blanks before comparing, so
// 'A   ' equals 'A' but 'AB  ' does not.
inline bool exactEquals(QStringView a, QStringView b) {
    const QStringView& longer = a.size() >= b.size() ? a : b;
    const QStringView& shorter = a.size() >= b.size() ? b : a;
    if (!longer.startsWith(shorter)) return false;
    for (qsizetype i = shorter.size(); i < longer.size(); ++i) {
        if (longer[i] != u' ') return false;
    }
    return true;
}

inline QStringView rtrimmed(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

// Both sides without leading and trailing blanks.
inline bool trimmedEquals(QStringView a, QStringView b) {
    return a.trimmed() == b.trimmed();
}

}  // namespace store
