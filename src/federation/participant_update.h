#pragma once

#include <QString>
#include <functional>

#include "federation/identity_reattach.h"
#include "store/session.h"
#include "store/work_folder.h"

// Brings a running tournament in step with a later participant download: automatic pairing by
// internal number, hand pairing of the rest, take-over of unpaired entries as new participants
// and re-attachment of the identities in every table already built. Groups and start numbers of
// the participants never change.
namespace federation {

inline const QString kUpdateDone = QStringLiteral("Aktualisierung abgeschlossen !");
inline const QString kUpdateDoneTitle = QStringLiteral("INFO:");
inline const QString kHandMatchingNeeded =
    QStringLiteral("Handabgleich nötig !\n\nZuordnen:  Welche Spieler sind die Selben ?");
inline const QString kHandMatchingTitle = QStringLiteral("Zuordnung der Spieler:");
inline constexpr const char* kAkVergleich = "Ak_Vergleich";

// Opens the hand-matching screen; true when the unpaired entries become new participants.
using HandMatching = std::function<bool(const store::WorkFolder&)>;

enum class UpdateResult { Cancelled, Failed, Done };

struct UpdateEntry {
    ReattachForm form = ReattachForm::ResetScreen;
    HandMatching handMatching;                 // empty: the hand-matching screen
    std::function<void()> beforeHandMatching;  // the group-stage screen refreshes itself
    store::Session* callerTables = nullptr;    // closed by the import
};

// The whole update from the file choice to the closing message.
UpdateResult runParticipantUpdate(const store::WorkFolder& work, const UpdateEntry& entry);

// The steps after the import, for a download already read into spieler_ttr.
UpdateResult updateFromImportedDownload(const store::WorkFolder& work, const UpdateEntry& entry);

// Pairs participants with singles entries of the same internal number, age group and age
// class; clears all earlier marks first and marks every doubles entry.
void matchAutomatically(const store::WorkFolder& work);

// Appends the entries of spieler_ttr not marked "P" to tt_alle, without group; returns how
// many.
int takeOverUnpairedEntries(const store::WorkFolder& work);

// The error text when a table the update needs cannot be opened.
QString tableFailedText(const QString& tableFile, const QString& reason);

}  // namespace federation
