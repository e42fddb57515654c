/*
 * Holds the names, captions and hints of the eight-player window's command buttons as fixed data.
 * The window hands this list to the shared command bar together with its own actions, which are
 * keyed by the same names.
 */
#include "knockout/eight/eight_commands.h"

namespace knockout::eight {

// A name must be spelled here exactly as in the window's action list, odd spellings included, or
// the two no longer meet. An order changed here changes the list the bar receives.
const std::vector<CommandDef>& commandDefs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für die gesamte KO-Disziplin "
         "gedruckt ! (Schon als ausgedruckt markierte Schiri-Zettel werden übersprungen.)"},
        {"Cmd_Plaetze", "Platzierungen",
         "KO-Platzierungen  1-8  ausdrucken  !  oder  nach Excel übernehmen !  ( Haupt- / "
         "Trostrunde)"},
        {"Cmd_Drucken", "KO-Felder drucken",
         "Ausdruck  der KO-Disziplin , Plätze  1-8  (Hauptrunde  und Trostrunde)"},
        {"Cmd_Htlm", "HTML", "Von den KO-Feldern eine HTML-Datei  erstellen! "},
        {"Cmd_Excel", "Excel", "KO-Felder nach Excel übernehmen ! "},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen", "KO-Diszipline löschen."},
        {"Cmd_Info", "Info2", ""},
        {"Cmd_Config", "Einstellungen", ""},
        {"Cmd_BarCode", "",
         "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe und "
         "Spielaufruf  mit einem Scanner.  (USB-Anschluß) (Code=39 Extended =Full ASCII enabled) "
         "(geeignet: handelsübliche USB-Scanner mit Code 39 Full ASCII, schon unter 40€"},
        {"Cmd_Urkunden", "Urkunden",
         "Für WORD-Serienbrief: Die Platzierung u. Langtext Daten werden nach "
         "C:\\Externe_v_Ergebnissanzeige\\__Urkunden_Daten.csv übertragen"},
        {"Command1", "Info1", ""},
    };
    return defs;
}

}  // namespace knockout::eight
