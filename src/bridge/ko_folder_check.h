#pragma once

#include <QString>

#include "platform/outcome.h"

namespace bridge {

// The test of the path in use before a page reads the knock-out data: the folder must exist and
// hold the participant file (own or display copy). Refused with the message for a display or
// network folder without it, for a missing local display folder, a missing network folder or any
// other missing (or empty) path; a folder of another kind without the file gets otherFolder.
platform::Outcome checkKoFolder(const QString& path, int probeMs,
                                const platform::Message& otherFolder);

}  // namespace bridge
