#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "federation/participant_download.h"
#include "platform/messages.h"
#include "store/dbf_table.h"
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

// A download file read and checked before anything is written: refused with its message, or
// ready, perhaps with a question on the tournament name that must be answered Yes first.
struct DownloadCheck {
    std::optional<platform::Message> refusal;
    std::optional<platform::Message> question;
    ParticipantDownload download;
    QString fileName;
    bool update = false;
    // Tournament as the check read it (a new empty one when there is none).
    std::optional<store::Table> tournament;
};

DownloadCheck checkParticipantDownload(const store::WorkFolder& work, const QString& path,
                                       const QString& mode);

// What the import wrote: the number of imported persons without rating, right-aligned in four
// characters, or "Abbruch" when a table could not be written; and the messages for the operator,
// in the order they are to be shown.
struct DownloadWrite {
    QString result;
    std::vector<platform::Message> messages;
};

// Whether the write reads Tournament again or takes it as the check read it: only when nothing
// could have changed it since, as when no question was shown in between.
enum class TournamentReading { Again, AsChecked };

// Imports a download that checkParticipantDownload accepted (its question answered Yes).
DownloadWrite writeParticipantDownload(const store::WorkFolder& work, const DownloadCheck& check,
                                       TournamentReading reading = TournamentReading::Again);

// The layout of spieler_ttr: gnd_Player followed by the rating merge fields, which take the
// widths of the rating table's fields (or C4, C5 and C15 without one).
store::Layout spielerTtrLayout(int ttrWidth, int districtWidth, int clubWidth);

}  // namespace federation
