#pragma once

#include <QString>

// The tables hold Windows paths ("C:\EXTERNE_v_ERGEBNISANZEIGE\", "\\PC\share\..."). They are
// stored as written; this is the one place that turns them into paths of this machine.
namespace platform {

// The folder that stands for the drives on systems without drive letters: the environment
// variable RUV_LAUFWERKE, or ~/RUV-Laufwerke when it is unset or empty.
QString drivesRoot();

// On Windows the path as it is. Elsewhere "X:\a\b" becomes <root>/X/a/b and "\\PC\share\a"
// becomes <root>/UNC/PC/share/a, a ".." above the drive's root or the share staying there as on
// Windows; any other path only has its backslashes turned.
QString localPath(const QString& windowsPath);

// The reverse of localPath: a path of this machine in the form the tables store. Elsewhere than
// on Windows a path under the drives root becomes "X:\a\b" or "\\PC\share\a"; any other path
// only has its slashes turned, which localPath turns back.
QString windowsPath(const QString& localPath);

// localPath of a Windows path as it names an existing file or folder: Windows does not tell
// letter case apart, so below the drives root each part that does not exist as spelt is matched
// to an existing entry in any case. Parts that match nothing stay as spelt.
QString existingLocalPath(const QString& windowsPath);

// The external result display's folder.
inline constexpr const char* kDisplayFolder = "C:\\EXTERNE_v_ERGEBNISANZEIGE";
QString displayFolder();

}  // namespace platform
