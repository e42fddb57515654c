#pragma once

#include <QString>

#include "store/field.h"
#include "store/session.h"
#include "store/work_folder.h"

// The import of the results service's participant download into Tournament, gnd_Player and
// spieler_ttr. The participant table stays untouched; the callers fill it from spieler_ttr.
namespace federation {

inline constexpr const char* kSpielerTtr = "spieler_ttr.dbf";
inline constexpr const char* kTtrTabelle = "ttr_tabelle.dbf";
inline const QString kAbbruch = QStringLiteral("Abbruch");
inline const QString kNewTournament = QStringLiteral("Neues_Turnier");
inline const QString kUpdate = QStringLiteral("Neu_Einlesen");

// A mode that begins with "Neu_Einlesen" updates a running tournament; any other starts a new
// one.
bool isUpdateMode(const QString& mode);

// Lets the operator choose the file and imports it. "Abbruch" when the choice is cancelled,
// the file is refused or a question is answered No, and then no table has changed; otherwise
// the number of imported persons without rating, right-aligned in four characters. The
// caller's open tables are closed first.
QString xml_Einlesen2(const store::WorkFolder& work, const QString& mode,
                      store::Session* callerTables = nullptr);

// The same for a file already chosen.
QString importParticipantDownload(const store::WorkFolder& work, const QString& path,
                                  const QString& mode);

// The layout of spieler_ttr: gnd_Player followed by the rating merge fields, which take the
// widths of the rating table's fields (or C4, C5 and C15 without one).
store::Layout spielerTtrLayout(int ttrWidth, int bezirkWidth, int vereinWidth);

}  // namespace federation
