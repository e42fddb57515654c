#include <gtest/gtest.h>

#include <QDir>

#include "platform/path_map.h"

namespace {

struct EnvGuard {
    QByteArray old = qgetenv("RUV_LAUFWERKE");
    bool had = qEnvironmentVariableIsSet("RUV_LAUFWERKE");
    ~EnvGuard() {
        if (had)
            qputenv("RUV_LAUFWERKE", old);
        else
            qunsetenv("RUV_LAUFWERKE");
    }
};

}  // namespace

#ifndef Q_OS_WIN
TEST(PathMap, MapsDriveLettersAndNetworkPathsUnderTheDrivesRoot) {
    EnvGuard guard;
    qputenv("RUV_LAUFWERKE", "/srv/laufwerke");
    struct Case {
        const char* windows;
        const char* local;
    };
    const Case cases[] = {
        {"C:\\EXTERNE_v_ERGEBNISANZEIGE\\", "/srv/laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE"},
        {"C:\\EXTERNE_v_ERGEBNISANZEIGE\\Ext_A.DBF",
         "/srv/laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE/Ext_A.DBF"},
        {"a:\\", "/srv/laufwerke/A"},
        {"D:\\Turnier\\2026", "/srv/laufwerke/D/Turnier/2026"},
        {"\\\\PC2\\turnier\\daten\\", "/srv/laufwerke/UNC/PC2/turnier/daten"},
        {"relativ\\ordner", "relativ/ordner"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::localPath(QString::fromLatin1(c.windows)), QString::fromLatin1(c.local))
            << c.windows;
    }
    EXPECT_EQ(platform::displayFolder(),
              QStringLiteral("/srv/laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE"));
}

TEST(PathMap, DrivesRootDefaultsToAFolderInTheHomeFolder) {
    EnvGuard guard;
    qunsetenv("RUV_LAUFWERKE");
    EXPECT_EQ(platform::drivesRoot(), QDir::homePath() + QStringLiteral("/RUV-Laufwerke"));
    qputenv("RUV_LAUFWERKE", "");
    EXPECT_EQ(platform::drivesRoot(), QDir::homePath() + QStringLiteral("/RUV-Laufwerke"));
}
#endif
