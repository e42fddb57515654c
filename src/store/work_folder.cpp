/*
 * Resolves file names inside one directory without regard to case, and lists, deletes and copies
 * files by them. A look-up walks the directory afresh, or, on a copy made by listed(), reads an
 * index keyed by lower-case name. That index is a snapshot: files created or removed later do not
 * change it. path(), remove() and removeTable() all go through find(), so they agree on which
 * spelling is meant.
 */
#include "store/work_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "store/file_names.h"
#include "store/file_save.h"
#include "store/store_error.h"

namespace store {

WorkFolder::WorkFolder(const QString& dir) : dir_(QDir::cleanPath(QDir(dir).absolutePath())) {}

// Only the part after the last dot counts as the extension: "tt_ausw" becomes "tt_ausw.dbf", while
// "list.1" stays as it is.
QString WorkFolder::tableFileName(const QString& name) {
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".dbf") : name;
}

namespace {

constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden | QDir::System;

}  // namespace

QStringList WorkFolder::entries() const {
    return QDir(dir_).entryList(kFiles);
}

WorkFolder WorkFolder::listed() const {
    WorkFolder copy(*this);
    auto index = std::make_shared<QHash<QString, QStringList>>();
    eachFileName(dir_, [&](const QString& e) {
        (*index)[e.toLower()] << e;
        return false;
    });
    // Copies of the listed folder share this one index, which is const from here on.
    copy.index_ = std::move(index);
    return copy;
}

// A colon is refused too, as it can introduce a drive on Windows. ".." is refused anywhere in the
// name, so "a..dbf" is not plain either.
bool WorkFolder::isPlainName(const QString& fileName) {
    return !fileName.isEmpty() && fileName != u"." && !fileName.contains(u'/') &&
           !fileName.contains(u'\\') && !fileName.contains(u':') &&
           !fileName.contains(QStringLiteral(".."));
}

QStringList WorkFolder::spellings(const QString& fileName) const {
    if (!isPlainName(fileName)) return {};
    if (index_) return index_->value(fileName.toLower());
    QStringList out;
    eachFileName(dir_, [&](const QString& e) {
        if (e.compare(fileName, Qt::CaseInsensitive) == 0) out << e;
        return false;
    });
    return out;
}

QString WorkFolder::find(const QString& fileName) const {
    if (!isPlainName(fileName)) return {};
    const QDir dir(dir_);
    if (index_) {
        const QStringList found = index_->value(fileName.toLower());
        if (found.isEmpty()) return {};
        // The same precedence as in the directory walk below: the exact spelling, else the first
        // one listed.
        return dir.filePath(found.contains(fileName) ? fileName : found.first());
    }
    const QString direct = dir.filePath(fileName);
    // On a case-insensitive file system the direct hit may be spelt differently; the listing
    // gives the real spelling, but the path works as it is.
    if (QFileInfo(direct).isFile()) return direct;
    // The name as spelt wins; of other spellings (two can only stand on a file system that
    // cares about case) the first one listed.
    QString found;
    eachFileName(dir_, [&](const QString& e) {
        if (e.compare(fileName, Qt::CaseInsensitive) != 0) return false;
        // The first match is kept until an exact one replaces it; the exact one also ends the
        // walk, since nothing later could beat it.
        if (found.isEmpty() || e == fileName) found = e;
        return e == fileName;
    });
    return found.isEmpty() ? QString() : dir.filePath(found);
}

QString WorkFolder::path(const QString& fileName) const {
    if (!isPlainName(fileName)) {
        throw StoreError(
            QStringLiteral("Der Name „%1“ ist als Dateiname im Verzeichnis nicht erlaubt.")
                .arg(fileName));
    }
    const QString found = find(fileName);
    return found.isEmpty() ? QDir(dir_).filePath(fileName) : found;
}

QStringList WorkFolder::match(const QString& pattern) const {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                    pattern, QRegularExpression::UnanchoredWildcardConversion),
                                QRegularExpression::CaseInsensitiveOption);
    // Anchoring makes the pattern cover the whole name: "Ext_*.dbf" takes "ext_1.DBF" but not
    // "Ext_1.dbf.bak".
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QStringList names;
    if (index_) {
        // A QHash has no defined order, so a listed folder returns its matches in no fixed order.
        for (const QStringList& spelt : *index_) names << spelt;
    } else {
        names = entries();
    }
    for (const auto& e : names) {
        if (anchored.match(e).hasMatch()) out << e;
    }
    return out;
}

bool WorkFolder::remove(const QString& fileName) const {
    const QString p = find(fileName);
    return p.isEmpty() || QFile::remove(p);
}

// Base names are compared up to the last dot and without case: "a.b.dbf" goes with "A.B.fpt", not
// with "a.fpt".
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
    // The removal stands before "&& ok" so that each companion is still tried after one has
    // failed.
    for (const auto& c : companionFiles(p)) ok = QFile::remove(c) && ok;
    return QFile::remove(p) && ok;
}

void copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        throw StoreError(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")
                             .arg(QFileInfo(source).fileName(), in.errorString()));
    }
    // The target is touched only after the source could be opened; the whole content is held in
    // memory meanwhile.
    saveFileOrThrow(target, in.readAll());
}

}  // namespace store
