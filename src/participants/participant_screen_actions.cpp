#include "participants/participant_screen_actions.h"

#include "platform/messages.h"

namespace participants {
namespace {

void notAvailable(const QString& caption) {
    platform::messages().timed(notAvailableText(caption), 2000);
}

}  // namespace

QString notAvailableText(const QString& caption) {
    return QStringLiteral("„%1“ ist in dieser Version noch nicht verfügbar.").arg(caption);
}

ParticipantScreenActions fillDefaults(ParticipantScreenActions a) {
    if (!a.printList) {
        a.printList = [](const QString& layout, const store::Table&, const std::vector<int>&,
                         const QString&, const QString&, bool) { notAvailable(layout); };
    }
    if (!a.printDialog) {
        a.printDialog = [](QWidget*, const ParticipantView&, const QString&, bool) {
            notAvailable(QStringLiteral("Auswahl einzelner Gruppen"));
        };
    }
    if (!a.excelList) {
        a.excelList = [](const QString& list, const store::WorkFolder&, int) {
            notAvailable(list);
        };
    }
    if (!a.chosenFieldsExport) {
        a.chosenFieldsExport = [](QWidget*, const ParticipantView&) {
            notAvailable(QStringLiteral("Daten nach Excel übernehmen."));
        };
    }
    if (!a.ageClassRename) {
        a.ageClassRename = [](QWidget*, const ParticipantView&) {
            notAvailable(QStringLiteral("Altersklasse umbenennen"));
        };
    }
    if (!a.longNames) {
        a.longNames = [](QWidget*, const ParticipantView&) {
            notAvailable(QStringLiteral("Langnamen für Urkunden"));
        };
    }
    if (!a.clickTtChoice) {
        a.clickTtChoice = [](QWidget*) { notAvailable(QStringLiteral("Click-tt  QTTR Teiln.")); };
    }
    return a;
}

}  // namespace participants
