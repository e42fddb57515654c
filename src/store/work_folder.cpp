#include "store/work_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "store/store_error.h"

namespace store {

WorkFolder::WorkFolder(const QString& dir) : dir_(QDir::cleanPath(QDir(dir).absolutePath())) {}

QString WorkFolder::tableFileName(const QString& name) {
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".dbf") : name;
}

QString WorkFolder::find(const QString& fileName) const {
    const QDir dir(dir_);
    const QString direct = dir.filePath(fileName);
    if (QFileInfo(direct).isFile()) {
        // On a case-insensitive file system the direct hit may be spelt differently; the entry
        // list below gives the real spelling, but the path works as it is.
        return direct;
    }
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const auto& e : entries) {
        if (e.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return {};
}

QString WorkFolder::path(const QString& fileName) const {
    const QString found = find(fileName);
    return found.isEmpty() ? QDir(dir_).filePath(fileName) : found;
}

QStringList WorkFolder::match(const QString& pattern) const {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                    pattern, QRegularExpression::UnanchoredWildcardConversion),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const QStringList entries = QDir(dir_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const auto& e : entries) {
        if (anchored.match(e).hasMatch()) out << e;
    }
    return out;
}

bool WorkFolder::remove(const QString& fileName) const {
    const QString p = find(fileName);
    return p.isEmpty() || QFile::remove(p);
}

QStringList companionFiles(const QString& tablePath) {
    const QFileInfo fi(tablePath);
    const QString base = fi.completeBaseName();
    QStringList out;
    const QStringList entries = fi.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const auto& e : entries) {
        const QFileInfo ei(e);
        if (ei.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = ei.suffix().toLower();
        if (ext == u"fpt" || ext == u"cdx" || ext == u"idx") out << fi.dir().filePath(e);
    }
    return out;
}

bool WorkFolder::removeTable(const QString& tableName) const {
    const QString p = find(tableFileName(tableName));
    if (p.isEmpty()) return true;
    bool ok = true;
    for (const auto& c : companionFiles(p)) ok = QFile::remove(c) && ok;
    return QFile::remove(p) && ok;
}

void copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        throw StoreError(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")
                             .arg(QFileInfo(source).fileName(), in.errorString()));
    }
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        throw StoreError(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                             .arg(QFileInfo(target).fileName(), out.errorString()));
    }
}

}  // namespace store
