/*
 * Decides whether a stored group code may name a file and words the report on codes that may not.
 * fileSafeGroup() answers a refusal with an empty string, groupTableName() with an exception, so
 * the choice between them is whether the caller can skip a group. Lower case is refused too: "ab1"
 * differs from its checked form "AB1".
 */
#include "shell/group_files.h"

#include "shell/group_code.h"
#include "store/store_error.h"

namespace shell {

QString fileSafeGroup(const QString& stored) {
    return participants::isFileSafeGroupCode(stored) ? stored.trimmed() : QString();
}

QString groupTableName(const QString& stored) {
    const QString code = fileSafeGroup(stored);
    if (code.isEmpty()) {
        throw store::StoreError(
            QStringLiteral("Der Gruppenname „%1“ ist als Dateiname nicht erlaubt.")
                .arg(stored.trimmed()));
    }
    return code;
}

QString quotedGroups(const QStringList& codes) {
    QStringList quoted;
    for (const QString& c : codes) quoted << u'\'' + c + u'\'';
    return quoted.join(QStringLiteral(",  "));
}

QString refusedGroupsText(const QStringList& refused) {
    return QStringLiteral(
               "Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt und "
               "wurden übersprungen:\n\n") +
           quotedGroups(refused);
}

// The comparison is case-sensitive, so "A1 " and "A1" count once, but "a1" is a second entry.
void addOnce(QStringList& list, const QString& code) {
    const QString c = code.trimmed();
    if (!list.contains(c)) list << c;
}

}  // namespace shell
