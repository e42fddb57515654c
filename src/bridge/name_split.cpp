/*
 * Takes a stored name apart into number, surname and first name: leadingValue decides from the
 * first three characters whether a number prefix is there, and that decision fixes where splitName
 * starts the surname and looks for the separator.
 */
#include "bridge/name_split.h"

namespace bridge {

int leadingValue(const QString& text) {
    const QString head = text.left(3);
    qsizetype i = 0;
    while (i < head.size() && head[i] == u' ') ++i;
    const qsizetype start = i;
    if (i < head.size() && (head[i] == u'-' || head[i] == u'+')) ++i;
    while (i < head.size() && head[i].isDigit()) ++i;
    return head.mid(start, i - start).toInt();
}

NameParts splitName(const QString& stored) {
    NameParts out;
    qsizetype n = stored.size();
    while (n > 0 && stored[n - 1] == u' ') --n;
    const QString name = stored.left(n);
    if (name.isEmpty()) return out;
    out.number = leadingValue(name);
    // Positions from 0: the fifth character is 4, the third 2.
    const bool numbered = out.number != 0;
    const qsizetype start = numbered ? 4 : 0;
    const auto separator = [&](QChar c) -> qsizetype {
        if (numbered) return name.indexOf(c, 4);
        const qsizetype at = name.indexOf(c);
        // Only the first hit is tested: in "A,Meier Anna" the comma stands at 1 and is passed
        // over, so the blank at 7 splits.
        return at >= 2 ? at : -1;
    };
    qsizetype sep = separator(u',');
    if (sep < 0) sep = separator(u' ');
    if (sep < 0) {
        out.surname = name.mid(start).trimmed();
        return out;
    }
    out.surname = name.mid(start, sep - start).trimmed();
    out.firstName = name.mid(sep + 1).trimmed();
    return out;
}

}  // namespace bridge
