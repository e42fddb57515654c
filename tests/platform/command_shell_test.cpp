#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/command_shell.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

namespace {

// PATH and TERMINAL for a test's lifetime: a search path with the given stand-in terminals, each
// of which notes that it ran.
class Terminals {
  public:
    explicit Terminals(const QStringList& programs)
        : path_(qgetenv("PATH")),
          terminal_(qgetenv("TERMINAL")),
          hadTerminal_(qEnvironmentVariableIsSet("TERMINAL")) {
        for (const QString& p : programs) {
            const QString file = bin_.file(p);
            writeFile(file, "#!/bin/sh\n: > \"${0%/*}/ran-${0##*/}\"\n");
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin_.path().toLocal8Bit());
        qunsetenv("TERMINAL");
    }
    ~Terminals() {
        qputenv("PATH", path_);
        if (hadTerminal_) {
            qputenv("TERMINAL", terminal_);
        } else {
            qunsetenv("TERMINAL");
        }
    }
    QString file(const QString& name) const { return bin_.file(name); }
    // Whether the program ran within a few seconds (it runs beside the caller).
    bool ran(const QString& program) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (QFile::exists(bin_.file(QStringLiteral("ran-") + program))) return true;
            QThread::msleep(20);
        }
        return false;
    }

  private:
    TempFolder bin_;
    QByteArray path_, terminal_;
    bool hadTerminal_;
};

}  // namespace

TEST(CommandShell, TheChosenTerminalElseTheDesktopsElseNone) {
    {
        Terminals t({QStringLiteral("x-terminal-emulator"), QStringLiteral("meinterm")});
        EXPECT_EQ(platform::commandShellProgram(), t.file(QStringLiteral("x-terminal-emulator")));
        qputenv("TERMINAL", "meinterm");
        EXPECT_TRUE(platform::startCommandShell());
        EXPECT_TRUE(t.ran(QStringLiteral("meinterm")));
        // A chosen terminal that is not there leaves the desktop's.
        qputenv("TERMINAL", "fehlt");
        EXPECT_EQ(platform::commandShellProgram(), t.file(QStringLiteral("x-terminal-emulator")));
    }
    Terminals none({});
    EXPECT_EQ(platform::commandShellProgram(), QString());
    EXPECT_FALSE(platform::startCommandShell());
}

#endif
