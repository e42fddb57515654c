#pragma once

#include <QString>
#include <QStringList>

#include "platform/path_map.h"
#include "shell/backup_set.h"
#include "shell/display_feed.h"
#include "store/work_folder.h"

// Bringing a backup set back into the working folder. The restore is planned first, then every
// file goes into a staging folder beside the tables, and only when all are there do the old
// files make way for the new ones; a failure on the way puts everything back, so the working
// folder holds either the old set or the restored one. A table always travels with its memo and
// index files, and a table that goes takes them along, so no index of another table stays
// beside a restored one.
namespace shell {

struct RestorePlan {
    QString source;
    QStringList copies;    // file names in the source, in copy order
    QStringList replaced;  // tables whose files in the working folder make way
    QString missing;       // the missing-files text of the closing message
    // A floppy set without its group list restores no group table and says so at once.
    bool groupListMissingOnFloppy = false;
    QStringList refused;  // group codes that may not name a file
};

// Whether the folder holds a backup set at all (its participant or group list).
bool holdsBackupSet(const QString& folder);

// Throws store::StoreError when the group list to go by cannot be read; when it is the set's
// own, the text says that the set is damaged and nothing was changed.
RestorePlan planRestore(const store::WorkFolder& work, const QString& source, bool floppy);

// Carries the plan out; empty on success, else why nothing was changed.
QString applyRestore(const store::WorkFolder& work, const RestorePlan& plan, const FileIo& io = {});

// Why a restore changed nothing in the working folder.
QString restoreAbortedText(const QString& why);
// A table of the set that does not load, with the store's reason.
QString damagedSetText(const QString& source, const QString& reason);

// Whether the closing message is the plain "RESTORE abgeschlossen !": nothing missing but,
// at most, ruv_def.
bool restoreComplete(const QString& missing);
// The report about group-list rows dropped because their code may not name a file.
QString restoreRefusedText(const QStringList& refused);
QString restoreMissingText(const QString& missing);

// The display copies after a restore: the old copies go, every group table, the group list and
// the knock-out tables named are copied whole; group-list rows whose table is missing are
// removed from tt_ausw. Throws store::StoreError when tt_ausw cannot be read or written.
void refreshDisplayAfterRestore(const store::WorkFolder& work,
                                const QString& displayDir = platform::displayFolder(),
                                const DisplayIo& io = {});

}  // namespace shell
