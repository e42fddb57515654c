#include "followup/follow_up_name.h"

#include "shell/group_code.h"

namespace followup {

namespace {

// The first character the group-code check does not allow, tested one by one against the
// check itself so that both keep one alphabet.
QChar firstRefused(const QString& four) {
    for (const QChar c : four) {
        if (!participants::checkGroupCode(QString(c)).accepted()) return c;
    }
    return {};
}

}  // namespace

FollowUpName checkFollowUpName(const QString& text) {
    FollowUpName result;
    // Letter by letter, as the box turns them to capitals ("ß" stays one character).
    QString trimmed = text.trimmed();
    for (QChar& c : trimmed) c = c.toUpper();
    if (trimmed.isEmpty()) return result;
    const QString four = trimmed.left(4).leftJustified(4, u' ');
    const participants::GroupCodeResult check = participants::checkGroupCode(text.trimmed());
    if (!check.accepted()) {
        // "ZEIT" and "____" read as everywhere; a character is named as this box names it.
        const QChar c = firstRefused(four);
        result.refusal = c.isNull() ? check.message
                                    : QStringLiteral(
                                          "Zeichen: '%1'  als Gruppenname nicht erlaubt "
                                          "!!\n(Gruppename wird als FILE gespeichert.)")
                                          .arg(c);
        return result;
    }
    result.name = check.code.trimmed();
    const QString stem = four.trimmed();
    if (stem.size() == 3 && stem[1] == u' ') {
        result.notice =
            QStringLiteral("Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!");
    } else if (stem.size() == 4 && (stem[1] == u' ' || stem[2] == u' ')) {
        result.notice =
            QStringLiteral("Das Leerzeichen in der Mitte wird durch einen Unterstrich ersetzt !!");
    }
    return result;
}

}  // namespace followup
