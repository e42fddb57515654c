#pragma once

#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace store {

// The folder that holds a tournament's tables. File names are found without regard to case
// ("tt_ausw", "TT_AUSW.DBF" and "tt_Ausw.dbf" are one file), also on file systems that do care.
// Names come from tables (group codes) and may be foreign: a name with a path separator or ".."
// names no file of the folder, so nothing outside it is ever read or written through one.
class WorkFolder {
  public:
    explicit WorkFolder(const QString& dir);

    const QString& dir() const { return dir_; }

    // The same folder answering every look-up from one listing made now, for a run of many
    // look-ups in a folder that nobody else changes meanwhile (the display refresh).
    WorkFolder listed() const;

    // Whether the name can name a file of the folder: not empty, no separator, no "..".
    static bool isPlainName(const QString& fileName);

    // A table name with ".dbf" added when it has no extension of its own.
    static QString tableFileName(const QString& name);

    // Path of the existing file of that name (any case), or empty; empty for a name that is
    // not plain.
    QString find(const QString& fileName) const;
    // Every file of that name, in each case it is spelt in (two on a file system that cares).
    QStringList spellings(const QString& fileName) const;
    // Path of the existing file, or of the new file dir/fileName. Throws StoreError for a name
    // that is not plain.
    QString path(const QString& fileName) const;
    QString tablePath(const QString& tableName) const { return path(tableFileName(tableName)); }
    bool exists(const QString& fileName) const { return !find(fileName).isEmpty(); }
    bool tableExists(const QString& tableName) const { return exists(tableFileName(tableName)); }

    // Names of the files matching a wildcard pattern ("Ext_*.dbf"), without regard to case.
    QStringList match(const QString& pattern) const;

    // Deletes the file when it exists; false when it exists and cannot be removed.
    bool remove(const QString& fileName) const;
    // Deletes a table with its memo and index files.
    bool removeTable(const QString& tableName) const;

  private:
    QStringList entries() const;

    QString dir_;
    // Listed file names by lower-case name, when look-ups come from one listing.
    std::shared_ptr<const QHash<QString, QStringList>> index_;
};

// Copies a file byte for byte; the target is written under a temporary name and renamed, so a
// reader never sees half a file. Throws StoreError on failure.
void copyFile(const QString& source, const QString& target);

// The companion files of a table that travel with it: memo file and index files.
QStringList companionFiles(const QString& tablePath);

}  // namespace store
