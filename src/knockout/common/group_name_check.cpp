/*
 * Turns a typed group code into its final form or a refusal: the text is cut to four characters,
 * each is checked in upper case, and inner blanks are then filled.
 */
#include "knockout/common/group_name_check.h"

namespace knockout {

namespace {

bool allowed(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u' ' ||
           c == u'Ä' || c == u'Ö' || c == u'Ü';
}

QString refusalFor(const QString& what) {
    return QStringLiteral("Zeichen: '") + what +
           QStringLiteral(
               "'  als Gruppenname nicht erlaubt !!\r"
               "(Gruppename wird als FILE gespeichert.)");
}

}  // namespace

TypedGroup checkTypedGroup(const QString& typed) {
    TypedGroup out;
    QString name = typed.trimmed().left(4);
    if (name.isEmpty()) return out;
    const QString padded = name.leftJustified(4, u' ');
    if (padded == QStringLiteral("____")) {
        out.refusal = refusalFor(padded);
        return out;
    }
    for (QChar c : padded) {
        const QChar upper = c.toUpper();
        if (!allowed(upper)) {
            out.refusal = refusalFor(QString(upper));
            return out;
        }
    }
    name = name.toUpper();
    if (name.size() == 4 && name.contains(u' ')) {
        // Trimming leaves no blank in front, so the two middle characters are looked at: "a bc"
        // becomes "A_BC", while the three-character "a b" stays "A B".
        for (int i : {1, 2}) {
            if (name[i] == u' ') name[i] = u'_';
        }
        out.blanksReplaced = true;
    }
    out.name = name;
    return out;
}

}  // namespace knockout
