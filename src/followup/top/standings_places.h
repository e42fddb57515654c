#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The places of a finished group, read from its standings table ENDE_<code>.
namespace followup {

// One qualified player: a row of a standings table, or a participant row standing in for one.
struct StandingsPlace {
    int place = 0;
    QString name, club, district, internalNr, ageGroup;  // as stored, with trailing blanks
};

// The rows of ENDE_<code> in place order (deleted rows left out); nothing when the group has
// no standings table. A damaged table throws store::StoreError naming it.
std::optional<std::vector<StandingsPlace>> readPlaces(const store::WorkFolder& work,
                                                      const QString& code);

// A participant row of tt_alle taken as a qualifier (the single player of a group that could
// not be played).
StandingsPlace qualifierFromParticipant(const store::Table& ttAlle, int row);

// The shortage messages of a source that has fewer rows than the stage takes.
QString shortageText(int rows, const QString& code);
// Mended: a chosen source without standings is named instead of passed over in silence.
QString noStandingsText(const QString& code);
QString noStandingsPlayersKeptText(const QString& code);

}  // namespace followup
