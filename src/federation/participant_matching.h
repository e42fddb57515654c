#pragma once

#include <QString>

#include "federation/identity_reattach.h"
#include "platform/messages.h"
#include "store/work_folder.h"

// The steps of a participant update after the download is imported: automatic pairing by
// internal number, take-over of unpaired entries as new participants and re-attachment of the
// identities in every table already built. Groups and start numbers never change.
namespace federation {

inline const QString kUpdateDone = QStringLiteral("Aktualisierung abgeschlossen !");
inline const QString kUpdateDoneTitle = QStringLiteral("INFO:");
inline const QString kHandMatchingNeeded =
    QStringLiteral("Handabgleich nötig !\n\nZuordnen:  Welche Spieler sind die Selben ?");
inline const QString kHandMatchingTitle = QStringLiteral("Zuordnung der Spieler:");
inline constexpr const char* kAkVergleich = "Ak_Vergleich";

// Every table the update needs is opened once before anything is written, so that a missing or
// damaged table stops the update with tt_alle and the built tables as they were. The error text
// for the first unusable one; empty when all is well. imported: spieler_ttr must exist.
QString firstUnusableTable(const store::WorkFolder& work, bool imported);

// Pairs participants with singles entries of the same internal number, age group and age
// class; clears all earlier marks first and marks every doubles entry.
void matchAutomatically(const store::WorkFolder& work);

// True when singles entries and participants are left unpaired after matchAutomatically.
bool handMatchingNeeded(const store::WorkFolder& work);

// Appends the entries of spieler_ttr not marked "P" to tt_alle, without group; returns how
// many.
int takeOverUnpairedEntries(const store::WorkFolder& work);

// Gives every built group table and knock-out table the identities of spieler_ttr.
void reattachIdentities(const store::WorkFolder& work, ReattachForm form);

// Empties Ak_Vergleich, whose candidates belong to the old download.
void emptyExportCandidates(const store::WorkFolder& work);

// The error text when a table the update needs cannot be opened.
QString tableFailedText(const QString& tableFile, const QString& reason);

// The box that stops the update with the given text.
platform::Message updateFailedMessage(const QString& text);

}  // namespace federation
