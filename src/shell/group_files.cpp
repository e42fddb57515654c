#include "shell/group_files.h"

#include "participants/group_code.h"

namespace shell {

QString fileSafeGroup(const QString& stored) {
    return participants::isFileSafeGroupCode(stored) ? stored.trimmed() : QString();
}

QString refusedGroupsText(const QStringList& refused) {
    QStringList quoted;
    for (const QString& c : refused) quoted << u'\'' + c + u'\'';
    return QStringLiteral(
               "Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt und "
               "wurden übersprungen:\n\n") +
           quoted.join(QStringLiteral(",  "));
}

void addOnce(QStringList& list, const QString& code) {
    const QString c = code.trimmed();
    if (!list.contains(c)) list << c;
}

}  // namespace shell
