#pragma once

#include <QStringList>

#include "store/work_folder.h"

namespace shell {

// Temporary files with fixed names that the screens leave in the working folder. Patterns use
// "*" for any run of characters and "?" for exactly one; case does not matter.
QStringList menuWorkFilePatterns();
QStringList appQuitFilePatterns();

// Deletes the work files when the main menu unloads, and at shutdown. A missing file is no
// error; false when a matching file could not be deleted.
bool deleteMenuWorkFiles(const store::WorkFolder& folder);
bool deleteAppQuitFiles(const store::WorkFolder& folder);

}  // namespace shell
