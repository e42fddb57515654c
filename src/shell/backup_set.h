#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "store/work_folder.h"

// The backup set: which files of the working folder a backup copies, in which order, and where
// to. The working folder P is where the tables are; the target is P's "RUV__COPY" subfolder
// while the operator has not chosen another folder.
namespace shell {

inline constexpr const char* kBackupSubfolder = "RUV__COPY";

// The Top24 variant A draw with its players, table occupancy and places list. They travel
// together: a set saved without any of them was made before they were saved at all.
inline constexpr const char* kTop24aTables[] = {"Top24a_KO", "Top24aSpieler", "Top24aTisch",
                                                "Top24aPlaetze"};

// The file operations of backup and restore; tests replace single parts (a full medium, a file
// that cannot be replaced).
struct FileIo {
    // Copies a whole file, written under a temporary name and renamed; throws store::StoreError.
    std::function<void(const QString& source, const QString& target)> copy = store::copyFile;
    std::function<bool(const QString& from, const QString& to)> rename = renameFile;
    // Whether a new file can be written into the folder.
    std::function<bool(const QString& folder)> writable = isWritableFolder;

    static bool renameFile(const QString& from, const QString& to);
    static bool isWritableFolder(const QString& folder);
};

// The target of a backup (and the source of a restore) for the folder the list shows.
QString backupTarget(const QString& workDir, const QString& shownFolder);
// Whether the target is P's own "RUV__COPY" subfolder.
bool isDefaultBackupFolder(const QString& workDir, const QString& target);
// A folder as the operator reads it: native separators and a trailing separator.
QString folderText(const QString& folder);
// Whether the folder lies on a floppy drive (A: or B:, also as mapped on this machine).
bool isFloppyFolder(const QString& folder);

// The files of a table: every file of the folder with the table's name and one extension.
QStringList tableFamily(const QString& folder, const QString& table);

struct BackupFile {
    QString name;  // file name in the working folder
    int row = 0;   // the row of the backup set that takes it, 1 to 10
};

// The files a backup copies, in copy order.
std::vector<BackupFile> backupSet(const store::WorkFolder& work);

// The store's reason when a table of the set does not load (the first one found), else empty.
// A backup of it would replace a good earlier set with a table no restore can use. Files of
// the length rule are judged only where the group list names them: the others are not ours.
QString damagedTableOfSet(const store::WorkFolder& work);

// Copies the backup set into the target under the same names. Every file is written complete into
// a staging folder on the target first, and only when all are there do they replace the files of
// those names, so a failed backup leaves an earlier set in the target as it was. Returns the
// names of the files that could not be copied or put in place (empty: all copied).
QStringList copyBackupSet(const store::WorkFolder& work, const QString& target,
                          const FileIo& io = {});

// The message of the copy-error handler; with a file text it names the files.
QString errorDiskText(const QString& fileText = {});
// The file text for a list of failed files.
QString failedFilesText(const QStringList& files);

}  // namespace shell
