#pragma once

#include <QString>

#include "store/work_folder.h"

// The participant lists as spreadsheets: "Excel_tln" by club, "Excel_tln_2" by group,
// "Excel_tln_3" by age class, "Excel_tln_4" by name, "Excel_tln_5" by district, "Excel_tln_6"
// unsorted. Each is written as a workbook into the working folder's export folder and opened in
// the desktop's spreadsheet program. The file is "Teilnehmer_mit_Gruppe_" or
// "Teilnehmer_ohne_Gruppe_" followed by "nach_Verein", "nach_Gruppen", "nach_Altersklasse",
// "nach_Namen", "nach_Bezirk" or "unsortiert" and ".xlsx"; the group and the district lists hold
// only participants with a group.
namespace participants {

// Writes and opens the list named (without regard to case); trueGruppe 1 takes the participants
// with a group, 0 those without (the group and district lists always take those with a group).
// It reads tt_alle and the tournament name itself. An empty selection writes nothing. A table
// that cannot be read throws store::StoreError, for the entry screen's general error message;
// an unknown list name throws std::invalid_argument.
void excelParticipantList(const QString& listName, const store::WorkFolder& work, int trueGruppe);

// The file name the list is written under.
QString participantListFileName(const QString& listName, int trueGruppe);

}  // namespace participants
