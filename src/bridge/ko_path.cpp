/*
 * Sorts and cuts Windows paths purely as text, without touching the disk. The small tests are the
 * building blocks of pathForm(), which settles what path to store for a file the operator picked.
 */
#include "bridge/ko_path.h"

namespace bridge {

QString pathInUse(const QString& boxText) {
    QString p = boxText.trimmed();
    if (!p.isEmpty() && !p.endsWith(u'\\')) p += u'\\';
    return p;
}

// The escaped literal is two backslashes.
bool isNetworkPath(const QString& path) {
    return path.startsWith(QStringLiteral("\\\\"));
}

bool isLocalDisplayPath(const QString& path) {
    return path.startsWith(QStringLiteral("C:\\EXTERNE_v_ERGEBNISANZEIGE"), Qt::CaseInsensitive);
}

bool isDisplayOrNetworkPath(const QString& path) {
    return isNetworkPath(path) || isLocalDisplayPath(path);
}

bool namesDisplayCopies(const QString& path) {
    return path.contains(QStringLiteral("EXTERNE"), Qt::CaseInsensitive) &&
           path.contains(QStringLiteral("ERGEBNISANZEIGE"), Qt::CaseInsensitive);
}

QString machineOf(const QString& networkPath) {
    if (!isNetworkPath(networkPath)) return {};
    const qsizetype end = networkPath.indexOf(u'\\', 2);
    // For "\\PC2\X\" the search from position 2 stops at 5, giving "PC2"; without a further
    // backslash the whole rest is the name.
    return end < 0 ? networkPath.mid(2) : networkPath.mid(2, end - 2);
}

bool isThisComputer(const QString& networkPath, const QString& machineName) {
    return !machineName.isEmpty() && isNetworkPath(networkPath) &&
           machineOf(networkPath) == machineName;
}

QString folderOf(const QString& filePath) {
    const qsizetype cut = filePath.lastIndexOf(u'\\');
    // The backslash is kept, as stored paths end in one.
    return cut < 0 ? QString() : filePath.left(cut + 1);
}

std::optional<PathChoice> pathForm(const QString& pickedFile, const QString& machineName,
                                   const std::function<bool(const QString& folder)>& holdsKoTeiln) {
    const QString folder = folderOf(pickedFile);
    // Tested first, so a folder that holds the participant file wins over every rule below,
    // whatever its path looks like.
    if (!folder.isEmpty() && holdsKoTeiln(folder)) return PathChoice{folder, PathKind::Direct};
    // Any other pick on C: gives the fixed display folder, not the folder that was picked.
    if (pickedFile.startsWith(QStringLiteral("C:"))) {
        return PathChoice{QString::fromLatin1(kDisplayPathUpper), PathKind::Own};
    }
    // Without a name of this computer no network path can be told apart.
    if (!isNetworkPath(pickedFile) || machineName.isEmpty()) return std::nullopt;
    if (isThisComputer(pickedFile, machineName)) return PathChoice{folder, PathKind::Own};
    // The share of another PC must be its display folder (…2, …3 pass as well).
    const qsizetype third = pickedFile.indexOf(u'\\', 2);
    // Compares exactly the 25 characters of the folder name after the machine part, in upper case,
    // so the letter case of the share does not matter.
    if (third >= 0 &&
        pickedFile.mid(third + 1, 25).toUpper() == QStringLiteral("EXTERNE_V_ERGEBNISANZEIGE")) {
        return PathChoice{folder, PathKind::Foreign};
    }
    return std::nullopt;
}

}  // namespace bridge
