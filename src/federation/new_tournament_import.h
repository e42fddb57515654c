#pragma once

#include <QString>

#include "store/work_folder.h"

// The participants of a new tournament taken from the participant download just imported.
namespace federation {

inline const QString kImportDoneTitle =
    QStringLiteral("XML-Datei-IMPORT aus Click-tt abgeschlossen !");

// The tournament name of the download: the first Tournament row, trimmed.
QString downloadTournamentName(const store::WorkFolder& work);

// Empties tt_alle and fills it with the singles players of spieler_ttr, in its order, without
// group. Returns the number of participants without rating.
int takeSinglesIntoParticipants(const store::WorkFolder& work);

// The closing message of the import for that number.
QString importDoneText(int withoutRating);

}  // namespace federation
