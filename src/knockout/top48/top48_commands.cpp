/*
 * Supplies the fixed texts of the Top48 window's command buttons as one shared table. Each entry
 * gives an identifying name, a short caption and a longer explanation, in German; either text may
 * be empty, as the caption of Cmd_BarCode is.
 */
#include "knockout/top48/top48_commands.h"

namespace knockout::top48 {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The order of the entries is the order of the buttons, so a new entry belongs where
// its button should appear.
const std::vector<CommandDef>& top48CommandDefs() {
    static const std::vector<CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für den Bereich 1-24 oder 25-48 "
         "gedruckt !"},
        {"Cmd_Plaetze", "Platzierungslisten",
         "Platzierungen  1-48  ausdrucken  oder  nach Excel übernehmen !"},
        {"Cmd_Drucken", "KO-Felder drucken", "Ausdruck  der KO-Felder  1-24 oder 25-48 "},
        {"Cmd_Htlm", "HTML",
         "Von allen KO-Felder eine HTML-Datei  erstellen!  (männlich oder weiblich)"},
        {"Cmd_Excel", "Excel", "Alle KO-Felder nach Excel übernehmen !  (männlich oder weiblich)"},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen",
         "Neubeginn !!  Die KO-Teile werden gelöscht und die KO-Felder neu erstellt ! (gesamt oder "
         "nur männl / weibl.)"},
        {"Cmd_Gruppen", "Gruppen auswählen",
         "Auswahl der  8 Vorrunden-Gruppen (6er)  fürs KO-System.  ( Bei der Gruppenauslosung "
         "spielstärkster Teilnehmer in  Gruppe 'A', 'B', ....)"},
        {"Cmd_Zeitplan", "Zeitplan", ""},
        {"Cmd_Info", "Info", ""},
        {"Cmd_BarCode", "",
         "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe und "
         "Spielaufruf  mit einem Scanner.  (USB-Anschluß) (Code=39 Extended =Full ASCII enabled) "
         "(geeignet: handelsübliche USB-Scanner mit Code 39 Full ASCII, schon unter 40€"},
    };
    return defs;
}

}  // namespace knockout::top48
