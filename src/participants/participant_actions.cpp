/*
 * Connects the participant screen's action slots to the functions that carry them out;
 * fillDefaults() runs last, on the slots left unset.
 */
#include "participants/participant_actions.h"

#include "participants/age_class_rename.h"
#include "participants/chosen_fields_export.h"
#include "participants/excel_lists.h"
#include "participants/long_names.h"
#include "participants/participant_lists.h"

namespace participants {

ParticipantScreenActions participantScreenActions() {
    ParticipantScreenActions a;
    a.printList = printParticipantList;
    a.printDialog = openParticipantPrintDialog;
    a.excelList = excelParticipantList;
    a.chosenFieldsExport = openChosenFieldsExport;
    a.ageClassRename = openAgeClassRename;
    // The lambda supplies the folder argument, whose default is evaluated anew at each call.
    a.longNames = [](QWidget* parent, const ParticipantView& view) {
        exportLongNames(parent, view);
    };
    return fillDefaults(std::move(a));
}

}  // namespace participants
