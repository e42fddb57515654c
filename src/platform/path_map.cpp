/*
 * Translates stored Windows paths into a folder tree under the drives root and back; on Windows
 * itself at most the separators change. localPath() and windowsPath() work on the text alone,
 * while existingLocalPath() takes the result of localPath() and walks the disk to settle letter
 * case. The root is read from the environment at each call.
 */
#include "platform/path_map.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

QString drivesRoot() {
    const QString env = qEnvironmentVariable("RUV_LAUFWERKE");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/RUV-Laufwerke"));
}

#ifndef Q_OS_WIN
namespace {

// The parts of a path below its root as Windows resolves them: "." goes, ".." takes back the
// part before it but never one of the first `rootParts` (the server and share of a network
// path), so a typed "C:\..\..\x" stays on its drive as it does on Windows.
QString resolvedBelow(const QString& rest, qsizetype rootParts) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList kept;
    for (const QString& part : rest.split(separators, Qt::SkipEmptyParts)) {
        if (part == u'.') continue;
        if (part == QStringLiteral("..")) {
            // With rootParts 2, "PC\share\a\..\.." gives "PC/share": the first ".." removes "a",
            // the second finds only the two root parts and does nothing.
            if (kept.size() > rootParts) kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    return kept.join(u'/');
}

}  // namespace
#endif

QString localPath(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    QString p = windowsPath;
    if (p.startsWith(QStringLiteral("\\\\"))) {
        return QDir::cleanPath(drivesRoot() + QStringLiteral("/UNC/") + resolvedBelow(p.mid(2), 2));
    }
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(.*)$"));
    const auto m = drive.match(p);
    if (m.hasMatch()) {
        return QDir::cleanPath(drivesRoot() + u'/' + m.captured(1).toUpper() + u'/' +
                               resolvedBelow(m.captured(2), 0));
    }
    p.replace(u'\\', u'/');
    return p;
#endif
}

QString windowsPath(const QString& local) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(local);
#else
    // The closing slash keeps a neighbouring folder whose name merely begins like the root from
    // counting as below it.
    const QString root = drivesRoot() + u'/';
    const QString clean = QDir::cleanPath(local);
    if (clean.startsWith(root)) {
        QStringList parts = clean.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
        // A network path needs a server and a share after "UNC", hence three parts: "UNC/PC/share"
        // becomes "\\PC\share".
        if (parts.size() >= 3 && parts.first() == QStringLiteral("UNC")) {
            parts.removeFirst();
            return QStringLiteral("\\\\") + parts.join(u'\\');
        }
        static const QRegularExpression drive(QStringLiteral("^[A-Za-z]$"));
        if (!parts.isEmpty() && drive.match(parts.first()).hasMatch()) {
            const QString letter = parts.takeFirst().toUpper();
            // With no parts left after the letter, this gives the drive's root, such as "C:\".
            return letter + QStringLiteral(":\\") + parts.join(u'\\');
        }
    }
    QString p = clean;
    p.replace(u'/', u'\\');
    return p;
#endif
}

QString existingLocalPath(const QString& windowsPath) {
    const QString mapped = localPath(windowsPath);
#ifdef Q_OS_WIN
    return mapped;
#else
    const QString root = drivesRoot();
    if (!mapped.startsWith(root + u'/') || QFileInfo::exists(mapped)) return mapped;
    QString found = root;
    const QStringList parts = mapped.mid(root.size() + 1).split(u'/', Qt::SkipEmptyParts);
    // Each part is looked up in the folder found so far, so a corrected spelling carries on to the
    // parts below it. An exact match wins over one that differs in case: with "Data/X.txt" on
    // disk, "data/x.TXT" is put right in two steps.
    for (const QString& part : parts) {
        QString next = found + u'/' + part;
        if (!QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(found).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = found + u'/' + e;
                    break;
                }
            }
        }
        found = next;
    }
    return found;
#endif
}

QString displayFolder() {
    return localPath(QString::fromLatin1(kDisplayFolder));
}

}  // namespace platform
