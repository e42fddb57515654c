/*
 * Holds the fixed list of the window's command buttons, each entry with the name of the button,
 * its caption and a longer German explanation. The list is built on the first call, and every call
 * returns the same object.
 */
#include "knockout/sixteen/command_defs.h"

namespace knockout::sixteen {

const std::vector<CommandDef>& commandDefs() {
    // A static local lives until the program ends, so a caller may keep the reference. The
    // neighbouring string pieces of one explanation are joined by the compiler without a space, so
    // each piece has to carry its own blank at the joint; a comma between two pieces would start a
    // new member.
    static const std::vector<CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für den gesamten KO-Bereich  "
         "Haupt oder Trost gedruckt ! (Schon als ausgedruckt markierte Schiri-Zettel werden "
         "übersprungen.)"},
        {"Cmd_Plaetze", "Platzierungslisten",
         "KO-Platzierungen  1-16  ausdrucken  oder   nach Excel übernehmen !  (getrennt Haupt- / "
         "Trostrunde)"},
        {"Cmd_Drucken", "KO-Felder drucken",
         "Ausdruck  der KO-Felder , Plätze  1-16  (getrennt  Hauptrunde  und Trostrunde)"},
        {"Cmd_Htlm", "HTML",
         "Von den KO-Feldern eine HTML-Datei  erstellen!  (getrennt  Hauptrunde und Trostrunde)"},
        {"Cmd_Excel", "Excel ",
         "Alle KO-Felder nach Excel übernehmen !  (getrennt  Hauptrunde  und Trostrunde)"},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen",
         "Neubeginn !!  Alle KO-Teile werden gelöscht und die KO-Felder neu erstellt !"},
        {"Cmd_Zeitplan", "Zeitplan", ""},
        {"Cmd_Info", "Info", ""},
        {"Cmd_Config", "Einstellungen", ""},
        {"Cmd_BarCode", "",
         "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe und "
         "Spielaufruf  mit einem Scanner.  (USB-Anschluß) (Code=39 Extended =Full ASCII enabled) "
         "(geeignet: handelsübliche USB-Scanner mit Code 39 Full ASCII, schon unter 40€"},
        {"Cmd_Urkunde", "",
         "Für WORD-Serienbrief: Die Platzierung u. Langtext Daten werden nach "
         "C:\\Externe_v_Ergebnissanzeige\\__Urkunden_Daten.csv übertragen"},
    };
    return defs;
}

}  // namespace knockout::sixteen
