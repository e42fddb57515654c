/*
 * Tells whether a file's kind has a program to open it, by a fixed answer or by a query to
 * xdg-mime, depending on the platform.
 */
#include "platform/desktop_handler.h"

#include <QMimeDatabase>
#include <QProcess>

namespace platform {

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)

bool desktopHandlerExists(const QString&) {
    return true;
}

#else

bool desktopHandlerExists(const QString& path) {
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    // Blocks the caller for up to five seconds; a query that could not start also ends here.
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

#endif

}  // namespace platform
