#pragma once

#include <QString>
#include <optional>

#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The stored path to the knock-out program's data: the row of f_vari_g whose `ko_ruv` begins with
// "RUV" and whose `zweck` begins with "PFAD", and its copy Ext_Pfad__z__KO.dbf in the display
// folder, from which the programs reading that folder learn the path.
namespace bridge {

struct StoredPath {
    QString path;  // `daten` trimmed; empty when there is no row
    // The table had the old 60-character `daten` and was widened; the first row's value, which
    // the window shows for a moment.
    std::optional<QString> widenedFirstRow;
};

// The window's opening: creates f_vari_g (without rows) when it is missing, widens an old
// `daten` of 60 characters to 200 with every row kept, and reads the path row. Throws
// store::StoreError when the table cannot be read or written.
StoredPath readStoredPath(const store::WorkFolder& work);

// The first path row, or -1.
int pathRow(const store::Table& settings);

// Writes the path into the path row (appended when missing), cut to the field's 200 characters.
void storePath(const store::WorkFolder& work, const QString& path);
// Empties the stored path.
inline void clearStoredPath(const store::WorkFolder& work) {
    storePath(work, QString());
}

// Copies every row of f_vari_g to the display folder as Ext_Pfad__z__KO.dbf, overwriting it; a
// copy that fails (the target in use) is tried once more after 0.3 seconds, then given up
// without a word. False when nothing was written.
bool copyPathToDisplay(const store::WorkFolder& work, const QString& displayDir,
                       const shell::DisplayIo& io = {});

inline constexpr int kPathCopyRetryMs = 300;

}  // namespace bridge
