#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace store {

// The folder that holds a tournament's tables. File names are found without regard to case
// ("tt_ausw", "TT_AUSW.DBF" and "tt_Ausw.dbf" are one file), also on file systems that do care.
class WorkFolder {
  public:
    explicit WorkFolder(const QString& dir);

    const QString& dir() const { return dir_; }

    // A table name with ".dbf" added when it has no extension of its own.
    static QString tableFileName(const QString& name);

    // Path of the existing file of that name (any case), or empty.
    QString find(const QString& fileName) const;
    // Path of the existing file, or of the new file dir/fileName.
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
    QString dir_;
};

// Copies a file byte for byte; the target is written under a temporary name and renamed, so a
// reader never sees half a file. Throws StoreError on failure.
void copyFile(const QString& source, const QString& target);

// The companion files of a table that travel with it: memo file and index files.
QStringList companionFiles(const QString& tablePath);

}  // namespace store
