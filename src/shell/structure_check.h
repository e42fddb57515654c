#pragma once

#include <QString>

#include "store/field.h"
#include "store/work_folder.h"

namespace shell {

// Makes the working folder usable for this program version: creates missing tables, brings old
// layouts to the current one without losing rows, drops group-list rows whose game table has
// gone, rewrites the fixed tables and rebuilds the table occupancy (through occupancyRebuild()).
// Mode "START" or "RESTORE"; both do the same. Throws store::StoreError when a table cannot be read
// or written; a migration then leaves the old file as it was.
void structurPruef(const store::WorkFolder& folder, const QString& mode);

// Removes a leftover index file of tt_alle; the tags themselves live in memory and are built
// whenever tt_alle is opened through openTtAlle().
void iTtAlle(const store::WorkFolder& folder);

// Brings one table to the layout when its header size differs: the rows go through the
// temporary copy tmpName, the table is rebuilt with the layout and refilled by field name.
// Returns true when it migrated.
bool migrateWhenHeaderDiffers(const store::WorkFolder& folder, const QString& tableName,
                              const store::Layout& layout, const QString& tmpName);

inline constexpr const char* kMigrationTmp = "ruv___zyx.tmp";
inline constexpr const char* kTournamentTmp = "tmp_Tour.dbf";

}  // namespace shell
