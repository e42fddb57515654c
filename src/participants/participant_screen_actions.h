#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "participants/participant_view.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

class QWidget;

namespace participants {

// What the participant entry screen opens of other parts of the program. An empty hook only
// tells the operator that the function is not there yet (fillDefaults).
struct ParticipantScreenActions {
    // One of the printed lists ("Tln_verein_g", "Tln_gruppe_g", "Tln_alterskl_g", "Tln_allg_g",
    // "Tln_bezirk_g") over the given rows of tt_alle in print order, with the headline and the
    // sort note; printerDialog: offer the printer choice when printing.
    std::function<void(const QString& layoutName, const store::Table& ttAlle,
                       const std::vector<int>& rows, const QString& ueschr0,
                       const QString& mUeberschr1, bool printerDialog)>
        printList;
    // The print dialog for chosen groups (gr_e_druck).
    std::function<void(QWidget* parent, const ParticipantView& view, const QString& headline,
                       bool printerDialog)>
        printDialog;
    // One of the Excel lists "Excel_tln" .. "Excel_tln_6"; it reads tt_alle from the working
    // folder itself. trueGruppe: 1 for the participants with a group, 0 for those without.
    std::function<void(const QString& listName, const store::WorkFolder& work, int trueGruppe)>
        excelList;
    // The export of chosen fields to Excel (Fld_List_1Excel).
    std::function<void(QWidget* parent, const ParticipantView& view)> chosenFieldsExport;
    // The age-class rename dialog (Ak_Rename).
    std::function<void(QWidget* parent, const ParticipantView& view)> ageClassRename;
    // The long names for certificates.
    std::function<void(QWidget* parent, const ParticipantView& view)> longNames;
    // The choice of participants from the rating list (ctt_Tln_Wahl); it may append rows to
    // tt_alle on disk.
    std::function<void(QWidget* parent)> clickTtChoice;
};

// Fills every empty hook with one that shows "„<caption>“ ist in dieser Version noch nicht
// verfügbar." for two seconds and does nothing else.
ParticipantScreenActions fillDefaults(ParticipantScreenActions actions);

}  // namespace participants
