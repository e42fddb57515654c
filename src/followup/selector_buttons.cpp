/*
 * Two constant tables describe the selector's buttons, and two accessors hand them out as spans
 * without copying. The selector builds one button per entry in table order, so reordering a table
 * reorders the page. An entry with a window name leads to a knock-out window; one with a null
 * window carries the system and the indicator text that are emitted on a click. The texts are
 * UTF-8 and have to be decoded as such.
 */
#include "followup/selector_buttons.h"

#include "followup/knockout_openers.h"

namespace followup {
namespace {

// These entries stop after the window name, so system and indicator keep their defaults. The Top24
// that system then holds says nothing about the button.
constexpr SelectorButtonDef kKnockout[] = {
    {"Cmd_Top24_a_KO", "TOP 24  (KO) Variante a",
     "Vorrunde:  4*6er Gruppen , Endrunde: Spezial-KO-System.  Die ersten 2 ins 8er-Feld (KO-Teil "
     "A) . Die mittleren 2 ins 16er-Feld (KO-Teil B) und die hinteren 2 ins 16er-Feld (KO-Teil C)",
     kWindowTop24a},
    {"Cmd_Hpt8_Tro8", "Haupt +Trost (8er KO)",
     "max 16 Teilnehmer. ( 8er/16er Felder können gleichzeitig aufgerufen werden.  Und für beide "
     "sind mehrere Diszipline gleichzeitig möglich.) (Mit BarCode-Scanner autom.  Auswahl des "
     "KO-Feldes und der Disziplin beim scannen des Schiri.Zettels.)",
     kWindow8Haupt8Trost},
    {"Cmd_Haupt_Trost", "Haupt +Trost (16er KO)",
     "max 32 Teilnehmer . Ideal wäre : Vorrunde 8*4er Gruppen , Endrunde die ersten 2 in der "
     "Hauptrunde (Spezial KO-System) , ab Platz 3 in der Trostrunde .  Es können auch weniger "
     "Gruppen mit mehr Spielern sein. Trostrunde dann z.B: ab dem 4.Platz",
     kWindowHauptTrost},
    {"Cmd_Top24_b_KO", "TOP 24  (KO) Variante b",
     "Vorrunde 4*6er Gruppen , Endrunde die ersten 4 im Spezial KO-System , der 5. / 6. Platz "
     "jeweils als neue Gruppe (Plätze 17-20 und 21-24)",
     kWindowTop24b},
    {"Cmd_Top48", "TOP 48  (KO)", "Vorrunde 8*6er Gruppen , Endrunde im Spezial KO-System.",
     kWindowTop48},
};

// The last text goes to the indicator and can differ from the caption: the button "TOP 24  (ER
// 4,Pges.)" makes it read "TOP 24 alle".
constexpr SelectorButtonDef kTopPages[] = {
    {"Cmd_T16_484", "TOP 16  (ER 4,8,4)", "Vorrunde 2*8er Gruppen,  Endrunde 4er, 8er, 4er Gruppe.",
     nullptr, TopSystem::Top16_4_8_4, "TOP 16 (Endr. 4,8,4)"},
    {"Cmd_T24", "TOP 24  (ER 4,P)",
     "Vorrunde 4*6er Gruppen, Zwischenrunde 4*4er Gruppen, Platzierung 8*2er Gruppen. (Platz 5+6 "
     "der Vorrunden Gruppen scheiden aus, und belegen gemeinsam die Plätze 17-24.)",
     nullptr, TopSystem::Top24, "TOP 24"},
    {"Cmd_T16s", "TOP 16   spezial  ",
     "Vorrunde 4*4er Gruppen, Zwischenrunde 4*4er Gruppen, Halbfinale 8*2er Gruppen, Finale 8*2er "
     "Gruppen.",
     nullptr, TopSystem::Top16Spezial, "TOP 16  Spezial"},
    {"Cmd_T16n", "TOP 16  (ER 8,8)   ", "Vorrunde 2*8er Gruppen,  Endrunde 2*8er Gruppen.", nullptr,
     TopSystem::Top16_8_8, "TOP 16"},
    {"Cmd_T24_gesamt", "TOP 24  (ER 4,Pges.)",
     "Vorrunde 4*6er Gruppen, Zwischenrunde 4*4er Gruppen, Platzierung 8*2er Gruppen. (alle 24 "
     "Plätze werden ausgespielt !)",
     nullptr, TopSystem::Top24Gesamt, "TOP 24 alle"},
    {"Cmd_T12_66", "TOP 12  (ER 6,6)   ", "Vorrunde 2*6er Gruppen,  Endrunde 2*6er Gruppen.",
     nullptr, TopSystem::Top12_6_6, "TOP 12"},
};

}  // namespace

// The array has static lifetime, so callers may keep references to single entries, as the
// selector's click handlers do.
std::span<const SelectorButtonDef> knockoutButtons() {
    return kKnockout;
}

std::span<const SelectorButtonDef> topPageButtons() {
    return kTopPages;
}

}  // namespace followup
