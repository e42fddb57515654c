#include "platform/path_map.h"

#include <QDir>
#include <QRegularExpression>

namespace platform {

QString drivesRoot() {
    const QString env = qEnvironmentVariable("RUV_LAUFWERKE");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/RUV-Laufwerke"));
}

QString localPath(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    QString p = windowsPath;
    if (p.startsWith(QStringLiteral("\\\\"))) {
        p = p.mid(2);
        p.replace(u'\\', u'/');
        return QDir::cleanPath(drivesRoot() + QStringLiteral("/UNC/") + p);
    }
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(.*)$"));
    const auto m = drive.match(p);
    if (m.hasMatch()) {
        QString rest = m.captured(2);
        rest.replace(u'\\', u'/');
        return QDir::cleanPath(drivesRoot() + u'/' + m.captured(1).toUpper() + u'/' + rest);
    }
    p.replace(u'\\', u'/');
    return p;
#endif
}

QString displayFolder() {
    return localPath(QString::fromLatin1(kDisplayFolder));
}

}  // namespace platform
