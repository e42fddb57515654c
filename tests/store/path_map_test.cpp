/*
 * Maps Windows spellings of drive, network and relative paths to folders under one drives root and
 * back again, on systems other than Windows. The root comes from the environment variable
 * RUV_LAUFWERKE, so each test holds a guard, sets or clears the variable and only then calls the
 * path functions. Tests with different roots can share one process, which works only while the
 * functions follow the variable's current value. Most cases are plain text; the last test needs
 * real folders, because it looks up their spelling on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/path_map.h"

namespace {

// Puts the variable back at the end of the scope, also when a test is left early, so that one
// test's root does not reach the next.
struct EnvGuard {
    QByteArray old = qgetenv("RUV_LAUFWERKE");
    // qgetenv gives an empty array both for an unset and for an empty variable; this flag keeps
    // the two apart for the destructor.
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
        // As on Windows, ".." above the root of a drive stays there, and a network path never
        // leaves its share: no path reaches a folder above the drives root.
        {"C:\\..\\..\\..\\tmp\\x\\", "/srv/laufwerke/C/tmp/x"},
        {"C:\\..", "/srv/laufwerke/C"},
        {"C:..\\x", "/srv/laufwerke/C/x"},
        {"c:/../../x", "/srv/laufwerke/C/x"},
        {"D:\\Turnier\\..\\KO\\.\\daten", "/srv/laufwerke/D/KO/daten"},
        {"D:\\a\\b\\..\\..\\..\\..\\c", "/srv/laufwerke/D/c"},
        {"\\\\PC2\\share\\..\\..\\x", "/srv/laufwerke/UNC/PC2/share/x"},
        {"\\\\PC2\\share\\a\\..\\b", "/srv/laufwerke/UNC/PC2/share/b"},
        {"\\\\PC2\\..\\..\\x", "/srv/laufwerke/UNC/PC2/x"},
        {"\\\\..\\..\\x", "/srv/laufwerke/UNC/x"},
        {"\\\\PC2/share/../../../x", "/srv/laufwerke/UNC/PC2/share/x"},
    };
    // In D:\a\b\..\..\..\..\c the first two ".." use up b and a, the other two find nothing to
    // leave and are dropped, giving D/c.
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
    // A variable that is set but empty counts as unset; taken literally it would put the drives at
    // the file system's root.
    qputenv("RUV_LAUFWERKE", "");
    EXPECT_EQ(platform::drivesRoot(), QDir::homePath() + QStringLiteral("/RUV-Laufwerke"));
}
TEST(PathMap, PathsOfThisMachineGoBackToTheirWindowsForm) {
    EnvGuard guard;
    qputenv("RUV_LAUFWERKE", "/srv/laufwerke");
    struct Case {
        const char* local;
        const char* windows;
    };
    const Case cases[] = {
        {"/srv/laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE/_ext_ko_teiln.dbf",
         "C:\\EXTERNE_v_ERGEBNISANZEIGE\\_ext_ko_teiln.dbf"},
        {"/srv/laufwerke/e/stick/x.dbf", "E:\\stick\\x.dbf"},
        {"/srv/laufwerke/UNC/PC2/share/a.dbf", "\\\\PC2\\share\\a.dbf"},
        {"/home/ko/daten/a.dbf", "\\home\\ko\\daten\\a.dbf"},
    };
    for (const auto& c : cases) {
        const QString windows = platform::windowsPath(QString::fromLatin1(c.local));
        EXPECT_EQ(windows, QString::fromLatin1(c.windows)) << c.local;
        // Compared in lower case because the drive letter comes back as a capital:
        // /srv/laufwerke/e/stick becomes E:\stick and then /srv/laufwerke/E/stick.
        EXPECT_EQ(platform::localPath(windows).toLower(), QString::fromLatin1(c.local).toLower())
            << c.local;
    }
}

TEST(PathMap, ExistingFoldersAreFoundInAnyLetterCase) {
    EnvGuard guard;
    QTemporaryDir root;
    qputenv("RUV_LAUFWERKE", root.path().toLocal8Bit());
    QDir().mkpath(root.path() + QStringLiteral("/C/EXTERNE_v_ERGEBNISANZEIGE/Sub"));
    EXPECT_EQ(platform::existingLocalPath(QStringLiteral("C:\\EXTERNE_V_ERGEBNISANZEIGE\\sub\\")),
              root.path() + QStringLiteral("/C/EXTERNE_v_ERGEBNISANZEIGE/Sub"));
    // A part that exists in no case stays as spelt.
    EXPECT_EQ(platform::existingLocalPath(QStringLiteral("C:\\externe_v_ergebnisanzeige\\Neu")),
              root.path() + QStringLiteral("/C/EXTERNE_v_ERGEBNISANZEIGE/Neu"));
}
#endif
