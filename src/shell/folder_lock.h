#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace shell {

// Two running programs on one working folder would both write its tables and lose results.
// The first start holds a lock file in the folder until it ends; a lock left behind by a
// program that no longer runs (a crash, a power cut) is taken over.
struct FolderLock {
    std::unique_ptr<QLockFile> lock;  // held while set
    QString refusal;                  // why the folder cannot be taken, when lock is empty
};

FolderLock lockWorkFolder(const QString& workDir);

// The name of the lock file in the working folder.
QString folderLockName();

}  // namespace shell
