#pragma once

#include <QString>

#include "federation/download_import.h"
#include "store/session.h"
#include "store/work_folder.h"

// The participant download import as the operator runs it: the file choice, the refusals and the
// question on the tournament name shown through the message service.
namespace federation {

// Lets the operator choose the file and imports it. "Abbruch" when the choice is cancelled,
// the file is refused or a question is answered No, and then no table has changed; otherwise
// the number of imported persons without rating, right-aligned in four characters. The
// caller's open tables are closed first.
QString xml_Einlesen2(const store::WorkFolder& work, const QString& mode,
                      store::Session* callerTables = nullptr);

// The same for a file already chosen.
QString importParticipantDownload(const store::WorkFolder& work, const QString& path,
                                  const QString& mode);

}  // namespace federation
