/*
 * Looks up the platform's command window program and starts it detached, so that it can outlive
 * this program.
 */
#include "platform/command_shell.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

QString commandShellProgram() {
#ifdef Q_OS_WIN
    return QStandardPaths::findExecutable(QStringLiteral("cmd.exe"));
#else
    const QString chosen = qEnvironmentVariable("TERMINAL").trimmed();
    if (!chosen.isEmpty()) {
        // The whole value is looked up as one program name; if nothing is found, the fallback
        // below still applies.
        const QString found = QStandardPaths::findExecutable(chosen);
        if (!found.isEmpty()) return found;
    }
    return QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
#endif
}

bool startCommandShell() {
    const QString program = commandShellProgram();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace platform
