#pragma once

#include <QString>

#include "store/work_folder.h"

// A tournament table that does not load (cut short, empty, garbage) would stop the start's
// structure check. The start then names it and opens the menu with "Backup / Restore" alone,
// so that a saved set can repair it; every other screen refuses with the same text until the
// tables load again.
namespace shell {

// The store's reasons, one a line, for each table of the backup set that the start reads and
// that does not load; empty when all of them load (or are missing, which the check creates).
QString damagedStartTables(const store::WorkFolder& work);

// What the start says about them, and what a refused screen says.
QString damagedStartText(const QString& damage);

}  // namespace shell
