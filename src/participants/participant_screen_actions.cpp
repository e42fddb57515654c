/*
 * Gives each hook left empty in a ParticipantScreenActions a default that hands a caption to
 * tellNotAvailable, and returns the completed struct. The screen can then call any hook without
 * testing it first; calling an empty std::function would throw std::bad_function_call. Hooks
 * already set pass through unchanged.
 */
#include "participants/participant_screen_actions.h"

#include "platform/not_available.h"

namespace participants {

using platform::tellNotAvailable;

// Takes the struct by value, so the caller's own copy keeps its empty hooks; only the returned one
// is complete.
ParticipantScreenActions fillDefaults(ParticipantScreenActions a) {
    if (!a.printList) {
        // Reports the layout name it was called with, so the message tells the five lists apart.
        a.printList = [](const QString& layout, const store::Table&, const std::vector<int>&,
                         const QString&, const QString&, bool) { tellNotAvailable(layout); };
    }
    if (!a.printDialog) {
        a.printDialog = [](QWidget*, const ParticipantView&, const QString&, bool) {
            tellNotAvailable(QStringLiteral("Auswahl einzelner Gruppen"));
        };
    }
    if (!a.excelList) {
        a.excelList = [](const QString& list, const store::WorkFolder&, int) {
            tellNotAvailable(list);
        };
    }
    if (!a.chosenFieldsExport) {
        a.chosenFieldsExport = [](QWidget*, const ParticipantView&) {
            tellNotAvailable(QStringLiteral("Daten nach Excel übernehmen."));
        };
    }
    if (!a.ageClassRename) {
        a.ageClassRename = [](QWidget*, const ParticipantView&) {
            tellNotAvailable(QStringLiteral("Altersklasse umbenennen"));
        };
    }
    if (!a.longNames) {
        a.longNames = [](QWidget*, const ParticipantView&) {
            tellNotAvailable(QStringLiteral("Langnamen für Urkunden"));
        };
    }
    if (!a.clickTtChoice) {
        a.clickTtChoice = [](QWidget*) {
            tellNotAvailable(QStringLiteral("Click-tt  QTTR Teiln."));
        };
    }
    return a;
}

}  // namespace participants
