/*
 * Holds the command-bar buttons as fixed data, each entry giving an identifier, a short German
 * text and a longer German text. The list is created on the first call, and every later call
 * returns a reference to the same constant vector, so callers need not copy it.
 */
#include "knockout/top24b/top24b_commands.h"

namespace knockout::top24b {

const std::vector<CommandDef>& top24bCommandDefs() {
    // An empty third string, as for Cmd_Beenden, Cmd_Zeitplan and Cmd_Info, marks an entry without
    // a longer text. The order of the entries is the order of the buttons, so moving a line moves
    // its button.
    static const std::vector<CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für den gesamten KO-Bereich "
         "gedruckt !"},
        {"Cmd_Plaetze", "Platzierungslisten",
         "KO-Platzierungen  1-16  ausdrucken  oder  nach Excel übernehmen  !  (getrennt männlich "
         "/ weiblich)"},
        {"Cmd_Drucken", "KO-Felder drucken",
         "Ausdruck  der KO-Felder , Plätze  1-16  (getrennt männlich / weiblich)"},
        {"Cmd_Htlm", "HTML erzeugen",
         "Von allen KO-Felder eine HTML-Datei  erstellen!  (getrennt männlich oder weiblich)"},
        {"Cmd_Excel", "Excel erzeugen",
         "Alle KO-Felder nach Excel übernehmen !  (getrennt männlich oder weiblich)"},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen",
         "Neubeginn !!  Alle KO-Teile werden gelöscht und die KO-Felder neu erstellt !"},
        {"Cmd_Gruppen", "Gruppen auswählen",
         "Auswahl der  4 Vorrunden-Gruppen (6er)  fürs KO-System.  ( Bei der Gruppenauslosung "
         "spielstärkster Teilnehmer in  Gruppe 'A', 'B', ....)  Die 5. Platzierten und die 6. "
         "Platzierten bilden jeweils eine neue Gruppe für die Plätz 17-20 und 21-24."},
        {"Cmd_Zeitplan", "Zeitplan", ""},
        {"Cmd_Info", "Info", ""},
    };
    return defs;
}

}  // namespace knockout::top24b
