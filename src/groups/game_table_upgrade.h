#pragma once

#include <QString>

#include "store/work_folder.h"

// Game tables made before the umpire-sheet code had its own field.
namespace groups {

// Brings the game table of that name to the current game-table layout when it lacks the field
// `barcode`, keeping every row in its place, field by field by name: rows copied in from other
// groups and rows edited by hand as well as the group's own. The new table is written whole over
// the old one, which stays until then; the old rows are also left in "__temp__cpy.dbf".
// Returns true when the table was upgraded, false when it had the field already.
// Throws store::StoreError when a file cannot be read or written.
bool upgradeGameTable(const store::WorkFolder& work, const QString& tableName);

}  // namespace groups
