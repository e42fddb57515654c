#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include "platform/path_map.h"
#include "support/temp_folder.h"

// The drives of a test in a folder of its own (RUV_LAUFWERKE), with the display folder made, so
// that "C:\EXTERNE_v_ERGEBNISANZEIGE" and "\\PC2\share" land in the test's folder. The drives
// lie one level below that folder, so that a path that left them would still land in it.
class TestDrives {
  public:
    TestDrives()
        : old_(qgetenv("RUV_LAUFWERKE")), had_(qEnvironmentVariableIsSet("RUV_LAUFWERKE")) {
        qputenv("RUV_LAUFWERKE", root().toLocal8Bit());
        QDir().mkpath(display());
    }
    ~TestDrives() {
        if (had_) {
            qputenv("RUV_LAUFWERKE", old_);
        } else {
            qunsetenv("RUV_LAUFWERKE");
        }
    }
    TestDrives(const TestDrives&) = delete;
    TestDrives& operator=(const TestDrives&) = delete;

    QString root() const { return base_.file(QStringLiteral("laufwerke")); }
    // A folder of the test beside the drives, on none of them.
    QString outside(const QString& name) const { return base_.file(name); }
    QString display() const { return platform::displayFolder(); }
    // The local folder of a Windows folder, made.
    QString make(const QString& windowsFolder) const {
        const QString local = platform::localPath(windowsFolder);
        QDir().mkpath(local);
        return local;
    }

  private:
    TempFolder base_;
    QByteArray old_;
    bool had_;
};
