#pragma once

#include <QString>

#include "shell/display_feed.h"
#include "store/dbf_table.h"

// The tables the TOP pages hand to the external display and the certificate program, written
// straight into the display folder under a name of their own.
namespace followup {

inline constexpr int kDisplayRetryWaitMs = 300;

// Writes the table (as it stands in memory, without index) as fileName in the display folder,
// replacing the old file. False when the file could not be written.
bool writeDisplayTableOnce(const store::Table& table, const QString& displayDir,
                           const QString& fileName, const shell::DisplayIo& io);

// The same, with one more try after a short wait.
bool writeDisplayTable(const store::Table& table, const QString& displayDir,
                       const QString& fileName, const shell::DisplayIo& io);

}  // namespace followup
