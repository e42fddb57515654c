#include "shell/group_code.h"

#include "platform/outcome.h"

namespace participants {
namespace {

bool allowed(QChar c) {
    const char16_t u = c.toUpper().unicode();
    return (u >= u'0' && u <= u'9') || u == u'_' || (u >= u'A' && u <= u'Z') || u == u'Ä' ||
           u == u'Ö' || u == u'Ü' || u == u' ';
}

// Only blanks go at either end; a tab or a line break is a character like any other and is
// refused below.
QString trimBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    return text.mid(from, to - from);
}

}  // namespace

GroupCodeResult checkGroupCode(const QString& text) {
    // The group field turns every letter to upper case as it is typed, letter by letter
    // ("ß" stays one character and is refused below).
    QString t = trimBlanks(text);
    for (QChar& c : t) c = c.toUpper();
    if (t.isEmpty()) return {};
    QString four = t.left(4).leftJustified(4, u' ');
    if (four == u"ZEIT") {
        return {{},
                QStringLiteral("Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n"
                               "('zeit.dbf' ist das Hauptdatenfile vom KO-Progr.)")};
    }
    if (four == u"____") {
        return {{},
                QStringLiteral("Zeichen: '____'  als Gruppenname nicht erlaubt !!\n"
                               "(Gruppename wird als FILE gespeichert.)")};
    }
    for (const QChar c : four) {
        if (!allowed(c)) {
            return {{}, QStringLiteral("Zeichen: '%1'  im Gruppennamen nicht erlaubt !!").arg(c)};
        }
    }
    qsizetype len = 4;
    while (len > 0 && four[len - 1] == u' ') --len;
    if (len == 3 && four[1] == u' ') {
        four[1] = u'_';
    } else if (len == 4 && four.contains(u' ')) {
        if (four[1] == u' ') four[1] = u'_';
        if (four[2] == u' ') four[2] = u'_';
    }
    return {four, {}};
}

platform::Message groupCodeRefusal(const GroupCodeResult& refused) {
    return platform::toTell(refused.message);
}

bool isFileSafeGroupCode(const QString& stored) {
    const QString t = stored.trimmed();
    if (t.isEmpty() || t.size() > 4 || t.contains(u' ')) return false;
    const GroupCodeResult r = checkGroupCode(t);
    return r.accepted() && r.code.trimmed() == t;
}

}  // namespace participants
