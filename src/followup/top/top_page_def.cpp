/*
 * Holds the constant tables that describe the pages of three four-group TOP systems and looks a
 * page or a message up in them. Rows make up columns, and columns and message tables make up a
 * page; the slot number ties them together, so a line, block, collective list or certificate row
 * means the box whose row carries that slot. Button names are the second link: findInfo compares
 * them as text, so a name used in a row or column has to recur in the info table of the same page.
 * The spans own nothing and point at arrays of static storage, and ids without a table here are
 * passed on to twoGroupPageDef.
 */
#include "followup/top/top_page_def.h"

#include <stdexcept>

#include "followup/top/two_group_pages.h"

namespace followup {
namespace {

using Kind = InfoDef::Kind;
using Line = InfoDef::Line;

// ---- the preliminary groups A-D (slots 0-3 on every four-group page) ------------------------

constexpr RowDef kPrelimRows[] = {
    {.slot = 0, .label = "A=", .button = "Cmd_A"},
    {.slot = 1, .label = "B=", .button = "Cmd_B"},
    {.slot = 2, .label = "C=", .button = "Cmd_C"},
    {.slot = 3, .label = "D=", .button = "Cmd_D"},
};
// TOP 24 names the first mark in words of its own.
constexpr RowDef kTop24PrelimRows[] = {
    {.slot = 0,
     .label = "A=",
     .button = "Cmd_A",
     .markTip = "Häckchen  gesetzt  =   In Gruppe \"A\"  sind alle Ergebnisse eingegeben !"},
    {.slot = 1, .label = "B=", .button = "Cmd_B"},
    {.slot = 2, .label = "C=", .button = "Cmd_C"},
    {.slot = 3, .label = "D=", .button = "Cmd_D"},
};

// "%1" takes the slot's letter, so one text serves a whole column. A row with a markTip of its
// own, such as slot 0 of TOP 24, takes that instead.
constexpr const char* kMarkTip = "Häckchen =   In Gruppe \"%1\"  sind alle Ergebnisse eingegeben !";
constexpr const char* kMarkTipSet =
    "Häckchen  gesetzt  =   In Gruppe \"%1\"  sind alle Ergebnisse eingegeben !";
// The letter filled in here is the slot's, not the group name chosen in the box.
constexpr const char* kStandingsTip = "Platzierung Vorrunde von  %1";

// Here box equals the slot of the preliminary row with the same button. All three pages copy these
// four entries, which works because each of them keeps A-D in slots 0-3.
constexpr InfoDef kStandings[] = {
    {.button = "Cmd_A", .kind = Kind::Standings, .box = 0},
    {.button = "Cmd_B", .kind = Kind::Standings, .box = 1},
    {.button = "Cmd_C", .kind = Kind::Standings, .box = 2},
    {.button = "Cmd_D", .kind = Kind::Standings, .box = 3},
};

// A pair list: per block the box's text and two qualifier lines.
constexpr InfoDef pairList(const char* button, const char* heading, std::span<const Line> lines,
                           std::span<const int> blocks, const char* caption,
                           const char* tip = nullptr) {
    return {.button = button,
            .kind = Kind::Pairs,
            .heading = heading,
            .lines = lines,
            .blocks = blocks,
            .caption = caption,
            .tip = tip};
}

// ---- TOP 24 and TOP 24 gesamt ----------------------------------------------------------------

// A name box of the first built stage: its qualifier button takes the label's place.
constexpr RowDef intermediateRow(int slot, const char* label, const char* tip,
                                 const char* explanation, const char* button, const char* suffix,
                                 const char* labelName = nullptr,
                                 const char* explanationName = nullptr) {
    // The suffix is the bare letter of the label ("E=" gives "E") and ends the proposed name after
    // the prefix. Designated initialisers must follow the order of the fields in RowDef, so a
    // field moved there has to move here as well.
    return {.slot = slot,
            .label = label,
            .tip = tip,
            .explanation = explanation,
            .button = button,
            .prefix = Prefix::Intermediate,
            .suffix = suffix,
            .labelName = labelName,
            .explanationName = explanationName};
}

// The pairing is written down twice: as text in tip and explanation, and as slots and places in
// kQualE to kQualH. A change to one needs the same change in the other, or the label and the
// message behind its button disagree.
constexpr RowDef kTop24IntermediateRows[] = {
    intermediateRow(
        4, "E=", "1.Platz Gruppe A  +  2.Platz Gruppe B  +  2.Platz Gruppe C  +  1.Platz Gruppe D",
        "( 1. A  + 2. B  + 2. C  + 1. D )", "Cmd_E", "E"),
    intermediateRow(
        5, "F=", "2.Platz Gruppe A  +  1.Platz Gruppe B  +  1.Platz Gruppe C  +  2.Platz Gruppe D",
        "( 2. A  + 1. B  + 1. C  + 2. D )", "Cmd_F", "F"),
    intermediateRow(
        6, "G=", "3.Platz Gruppe A  +  4.Platz Gruppe B  +  4.Platz Gruppe C  +  3.Platz Gruppe D",
        "( 3. A  + 4. B  + 4. C  + 3. D )", "Cmd_G", "G"),
    intermediateRow(
        7, "H=", "4.Platz Gruppe A  +  3.Platz Gruppe B  +  3.Platz Gruppe C  +  4.Platz Gruppe D",
        "( 4. A  + 3. B  + 3. C  + 4. D )", "Cmd_H", "H"),
};
// Slots 4-7 are copied from TOP 24, so a change there reaches this page too. K and L take slots 8
// and 9, which moves every placement box two slots up. The object names given here recur in
// kGesamtPlacementRows, so such a name alone does not single out one label of the page.
constexpr RowDef kGesamtIntermediateRows[] = {
    kTop24IntermediateRows[0],
    kTop24IntermediateRows[1],
    kTop24IntermediateRows[2],
    kTop24IntermediateRows[3],
    intermediateRow(
        8, "K=", "5.Platz Gruppe A  +  6.Platz Gruppe B  +  6.Platz Gruppe C  +  5.Platz Gruppe D",
        "( 5. A  + 6. B  + 6. C  + 5. D )", "Cmd_K", "K", "Label12", "Label9"),
    intermediateRow(
        9, "L=", "6.Platz Gruppe A  +  5.Platz Gruppe B  +  5.Platz Gruppe C  +  6.Platz Gruppe D",
        "( 6. A  + 5. B  + 5. C  + 6. D )", "Cmd_L", "L", "Label13", "Label11"),
};

// Placement boxes from the first slot on: 1.-4. of E+F, 1.-4. of G+H (and of K+L).
constexpr RowDef placementRow(int slot, const char* label, const char* tip, const char* suffix,
                              const char* labelName = nullptr) {
    // The suffix is the first place the group plays for, with two digits: "Platz 9 + 10" gives
    // "09". No button is set, because the participants of these boxes are shown by the pair lists
    // under the column.
    return {.slot = slot,
            .label = label,
            .tip = tip,
            .prefix = Prefix::Placement,
            .suffix = suffix,
            .labelName = labelName};
}
// Place n of E+F lands in slot 7 + n and place n of G+H in slot 11 + n. The 3rd of G and the 3rd
// of H thus meet in slot 14 for places 13 and 14.
constexpr RowDef kTop24PlacementRows[] = {
    placementRow(8, "1.Platz E+F", "Platz 1 + 2", "01"),
    placementRow(9, "2.Platz E+F", "Platz 3 + 4", "03"),
    placementRow(10, "3.Platz E+F", "Platz 5 + 6", "05"),
    placementRow(11, "4.Platz E+F", "Platz 7 + 8", "07"),
    placementRow(12, "1.Platz G+H", "Platz 9 + 10", "09"),
    placementRow(13, "2.Platz G+H", "Platz 11 + 12", "11"),
    placementRow(14, "3.Platz G+H", "Platz 13 + 14", "13"),
    placementRow(15, "4.Platz G+H", "Platz 15 + 16", "15"),
};
// The same order as for TOP 24 but from slot 10 on, with K+L in slots 18-21 for places 17-24.
constexpr RowDef kGesamtPlacementRows[] = {
    placementRow(10, "1.Platz E+F", "Platz 1 + 2", "01"),
    placementRow(11, "2.Platz E+F", "Platz 3 + 4", "03"),
    placementRow(12, "3.Platz E+F", "Platz 5 + 6", "05"),
    placementRow(13, "4.Platz E+F", "Platz 7 + 8", "07"),
    placementRow(14, "1.Platz G+H", "Platz 9 + 10", "09"),
    placementRow(15, "2.Platz G+H", "Platz 11 + 12", "11"),
    placementRow(16, "3.Platz G+H", "Platz 13 + 14", "13"),
    placementRow(17, "4.Platz G+H", "Platz 15 + 16", "15"),
    placementRow(18, "1.Platz K+L", "Platz 17 + 18", "17", "Label9"),
    placementRow(19, "2.Platz K+L", "Platz 19 + 20", "19", "Label11"),
    placementRow(20, "3.Platz K+L", "Platz 21 + 22", "21", "Label12"),
    placementRow(21, "4.Platz K+L", "Platz 23 + 24", "23", "Label13"),
};

// Only names are listed; the message comes from the info table of the page in use. TOP 16
// therefore shares this array although its lists read other slots.
constexpr const char* kTop24PairButtons[] = {"Cmd_Pl_1_8", "Cmd_Pl_9_16"};
constexpr const char* kGesamtPairButtons[] = {"Cmd_Pl_1_8", "Cmd_Pl_9_16", "Cmd_Pl_17_24"};

// buildStage is an index into the page's builds: 0 for the intermediate groups, 1 for the
// placement groups. The first column leaves it at -1 and so has no build button. The last column
// sets neither marks nor colour, which means no completion marks and the default BoxColour::Later.
constexpr ColumnDef kTop24Columns[] = {
    {.title = "VR  6er Gruppen",
     .container = "Cont1_m",
     .heading = "Gruppen wählen.",
     .marks = "Cont_erl_m1",
     .rows = kTop24PrelimRows,
     .colour = BoxColour::Combo,
     .markTip = kMarkTip,
     .buttonTip = kStandingsTip},
    {.title = "Endrunde  4er Gruppen",
     .container = "Cont2_m",
     .heading = "Neue Endrunden Gruppen-Namen:",
     .marks = "Cont_erl_m2",
     .rows = kTop24IntermediateRows,
     .colour = BoxColour::First,
     .trimOnLeave = true,
     .markTip = kMarkTip,
     .buttonTip = "Endrunden-Teilnehmer von  %1",
     .buildStage = 0},
    {.title = "Platzierungsspiele  2er Gruppen",
     .container = "Cont3_m",
     .heading = "Neue Gruppen-Namen:",
     .rows = kTop24PlacementRows,
     .infos = kTop24PairButtons,
     .buildStage = 1},
};
// The preliminary column is taken over whole from TOP 24, including its special tip for slot 0.
// The other two are spelled out because their rows differ.
constexpr ColumnDef kGesamtColumns[] = {
    kTop24Columns[0],
    {.title = "Endrunde  4er Gruppen",
     .container = "Cont2_m",
     .heading = "Neue Endrunden Gruppen-Namen:",
     .marks = "Cont_erl_m2",
     .rows = kGesamtIntermediateRows,
     .colour = BoxColour::First,
     .trimOnLeave = true,
     .markTip = kMarkTip,
     .buttonTip = "Endrunden-Teilnehmer von  %1",
     .buildStage = 0},
    {.title = "Platzierungsspiele  2er Gruppen",
     .container = "Cont3_m",
     .heading = "Neue Gruppen-Namen:",
     .rows = kGesamtPlacementRows,
     .infos = kGesamtPairButtons,
     .buildStage = 1},
};

// The order is the stage order that buildStage counts in. TOP 24 gesamt uses the same two
// captions, as K and L add groups but no stage.
constexpr BuildButtonDef kTop24Builds[] = {{"Endrunde erzeugen !"}, {"Platzierung erzeugen !"}};

// Who meets in E-H (and K, L): the places of A-D as the labels name them.
constexpr Line kQualE[] = {{0, 1}, {1, 2}, {2, 2}, {3, 1}};
// E and F share the first two places of A-D crosswise: whoever sends its winner to E sends its
// runner-up to F. Together the two tables hold places 1 and 2 of every preliminary group exactly
// once.
constexpr Line kQualF[] = {{0, 2}, {1, 1}, {2, 1}, {3, 2}};
// G and H divide places 3 and 4 in the same crosswise way.
constexpr Line kQualG[] = {{0, 3}, {1, 4}, {2, 4}, {3, 3}};
// The third value asks for the brief label, so {0, 4, true} reads "4. A" and not "4.Platz A".
constexpr Line kQualH[] = {{0, 4, true}, {1, 3, true}, {2, 3, true}, {3, 4, true}};
// Places 5 and 6 are used by TOP 24 gesamt only; on the TOP 24 page they drop out after the
// preliminary round.
constexpr Line kQualK[] = {{0, 5}, {1, 6}, {2, 6}, {3, 5}};
constexpr Line kQualL[] = {{0, 6, true}, {1, 5, true}, {2, 5, true}, {3, 6, true}};
// Place b of the two groups of a pair list, block by block.
constexpr Line kPairs4and5[] = {{4, 1}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {4, 4}, {5, 4}};
// Read in pairs: {6, 1}, {7, 1} is the first of G against the first of H and belongs to the first
// block, {6, 2}, {7, 2} to the second. The slots name the source groups, so both 24-place systems
// share this table although their target boxes differ.
constexpr Line kPairs6and7[] = {{6, 1}, {7, 1}, {6, 2}, {7, 2}, {6, 3}, {7, 3}, {6, 4}, {7, 4}};
constexpr Line kPairs8and9[] = {{8, 1}, {9, 1}, {8, 2}, {9, 2}, {8, 3}, {9, 3}, {8, 4}, {9, 4}};
// Target boxes in the order of the line pairs. With kPairs4and5 the first block is slot 8, where
// 1.E meets 1.F for places 1 and 2. TOP 16 uses the same slots for its semifinals I-L.
constexpr int kBoxes8to11[] = {8, 9, 10, 11};
constexpr int kBoxes12to15[] = {12, 13, 14, 15};
// The targets of TOP 24 gesamt lie two higher, as K and L occupy slots 8 and 9.
constexpr int kBoxes10to13[] = {10, 11, 12, 13};
constexpr int kBoxes14to17[] = {14, 15, 16, 17};
constexpr int kBoxes18to21[] = {18, 19, 20, 21};

// The leading blanks separate this text from the group name, which the message puts directly
// before it.
constexpr const char* kGemeldet = "  gemeldete Spieler:";
constexpr const char* kPlaces1to8 = "Platzierungsspiele:   Platz 1-8";
constexpr const char* kPlaces9to16 = "Platzierungsspiele:   Platz 9-16";

// The position in this array matters for indices 0-7: kGesamtInfos copies entries 4-7 by index. An
// entry inserted before them would shift what the other page shows.
constexpr InfoDef kTop24Infos[] = {
    kStandings[0],
    kStandings[1],
    kStandings[2],
    kStandings[3],
    {.button = "Cmd_E", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 4, .lines = kQualE},
    {.button = "Cmd_F", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 5, .lines = kQualF},
    {.button = "Cmd_G", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 6, .lines = kQualG},
    {.button = "Cmd_H", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 7, .lines = kQualH},
    pairList("Cmd_Pl_1_8", kPlaces1to8, kPairs4and5, kBoxes8to11, "Pl.     1 bis 8"),
    pairList("Cmd_Pl_9_16", kPlaces9to16, kPairs6and7, kBoxes12to15, "Pl.     9 bis 16"),
};
// The messages for E-H are shared because slots 0-7 mean the same on both pages. The pair lists
// are built anew, since their boxes start at slot 10 here and not at 8.
constexpr InfoDef kGesamtInfos[] = {
    kStandings[0],
    kStandings[1],
    kStandings[2],
    kStandings[3],
    kTop24Infos[4],
    kTop24Infos[5],
    kTop24Infos[6],
    kTop24Infos[7],
    {.button = "Cmd_K", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 8, .lines = kQualK},
    {.button = "Cmd_L", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 9, .lines = kQualL},
    pairList("Cmd_Pl_1_8", kPlaces1to8, kPairs4and5, kBoxes10to13, "Pl.     1 bis 8"),
    pairList("Cmd_Pl_9_16", kPlaces9to16, kPairs6and7, kBoxes14to17, "Pl.     9 bis 16"),
    pairList("Cmd_Pl_17_24", "Platzierungsspiele:   Platz 17-24", kPairs8and9, kBoxes18to21,
             "Pl.    17 bis 24"),
};

// These lists must cover every slot of the placement rows, because a group whose slot is absent is
// not gathered.
constexpr int kTop24PlacementSlots[] = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kGesamtPlacementSlots[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// The last value is the stage after whose build the button is decided again: 1, the placement
// build that creates the gathered groups.
constexpr CollectiveDef kTop24Collective[] = {
    {"Cmd_Schiri_1", kTop24PlacementSlots, "___1",
     "Alle 8 Gruppen werden in eine neue Gruppe:  \"___1\"  zusammengefaßt..  ( Bei "
     "3-Gewinnsätze passen alle Schiri-Zettel auf ein Blatt )",
     1},
};
constexpr CollectiveDef kGesamtCollective[] = {
    {"Cmd_Schiri_1", kGesamtPlacementSlots, "___1",
     "Alle 12 Gruppen werden in eine neue Gruppe:  \"___1\"  zusammengefaßt.", 1},
};

// Each row is slot, first place, number of places: {12, 9, 2} gives places 9 and 10 to the group
// in slot 12. The first places step by two without a gap from 1 to 15, in line with the suffixes
// "01" to "15".
constexpr CertificateRowDef kTop24CertificateRows[] = {
    {8, 1, 2}, {9, 3, 2}, {10, 5, 2}, {11, 7, 2}, {12, 9, 2}, {13, 11, 2}, {14, 13, 2}, {15, 15, 2},
};

// ---- TOP 16 spezial ----------------------------------------------------------------------------

constexpr RowDef kTop16IntermediateRows[] = {
    intermediateRow(
        4, "E=", "1.Platz Gruppe A  +  1.Platz Gruppe B  +  1.Platz Gruppe C  +  1.Platz Gruppe D",
        "( 1.Platz A,B,C,D )", "Cmd_E", "E"),
    intermediateRow(
        5, "F=", "2.Platz Gruppe A  +  2.Platz Gruppe B  +  2.Platz Gruppe C  +  2.Platz Gruppe D",
        "( 2.Platz A,B,C,D )", "Cmd_F", "F"),
    intermediateRow(
        6, "G=", "3.Platz Gruppe A  +  3.Platz Gruppe B  +  3.Platz Gruppe C  +  3.Platz Gruppe D",
        "( 3.Platz A,B,C,D )", "Cmd_G", "G"),
    intermediateRow(
        7, "H=", "4.Platz Gruppe A  +  4.Platz Gruppe B  +  4.Platz Gruppe C  +  4.Platz Gruppe D",
        "( 4.Platz A,B,C,D )", "Cmd_H", "H"),
};

constexpr RowDef semifinalRow(int slot, const char* label, const char* tip, const char* suffix) {
    // Semifinal names use the intermediate prefix with a letter, unlike the finals with their
    // place numbers. No button is set; the two pair lists under the column show who plays.
    return {
        .slot = slot, .label = label, .tip = tip, .prefix = Prefix::Intermediate, .suffix = suffix};
}
// The label states the pairing that kIJKL and kMNOP hold as slots and places, so the three have to
// change together.
constexpr RowDef kTop16SemifinalRows[] = {
    semifinalRow(8, "( 1.E + 2.F )", "Platz 1 + 2", "I"),
    semifinalRow(9, "( 2.E + 1.F )", "Platz 3 + 4", "J"),
    semifinalRow(10, "( 3.E + 4.F )", "Platz 5 + 6", "K"),
    semifinalRow(11, "( 4.E + 3.F )", "Platz 7 + 8", "L"),
    semifinalRow(12, "( 1.G + 2.H )", "Platz 9 + 10", "M"),
    semifinalRow(13, "( 2.G + 1.H )", "Platz 11 + 12", "N"),
    semifinalRow(14, "( 3.G + 4.H )", "Platz 13 + 14", "O"),
    semifinalRow(15, "( 4.G + 3.H )", "Platz 15 + 16", "P"),
};
constexpr RowDef kTop16FinalRows[] = {
    placementRow(16, "1.Platz I+J", "Platz 1 + 2", "01"),
    placementRow(17, "2.Platz I+J", "Platz 3 + 4", "03"),
    placementRow(18, "1.Platz K+L", "Platz 5 + 6", "05"),
    placementRow(19, "2.Platz K+L", "Platz 7 + 8", "07"),
    placementRow(20, "1.Platz M+N", "Platz 9 + 10", "09"),
    placementRow(21, "2.Platz M+N", "Platz 11 + 12", "11"),
    placementRow(22, "1.Platz O+P", "Platz 13 + 14", "13"),
    placementRow(23, "2.Platz O+P", "Platz 15 + 16", "15"),
};

constexpr const char* kTop16SemifinalButtons[] = {"Cmd_IJKL", "Cmd_MNOP"};

// Four columns for three builds: the stages 0, 1 and 2 belong to the second, third and fourth
// column. The semifinal column has marks, since its results decide the finals, while the last
// column has none.
constexpr ColumnDef kTop16Columns[] = {
    {.title = "VR  4er Gruppen",
     .container = "Cont1_m",
     .heading = "Gruppen wählen.",
     .headingTip = "Die Vorrunde wiird wie jedes andere Turnier ganz normal erstellt !  Nach Ende "
                   "der Vorrunde geht es hier weiter !",
     .marks = "Cont_erl_m1",
     .rows = kPrelimRows,
     .colour = BoxColour::Combo,
     .markTip = kMarkTipSet,
     .buttonTip = kStandingsTip},
    {.title = "Zwischenrunde  4er Gruppen",
     .container = "Cont2_m",
     .heading = "Gruppen-Namen f. Zw.Runde:",
     .containerTip = "Endrunden-Teilnehmer von  E",
     .marks = "Cont_erl_m2",
     .rows = kTop16IntermediateRows,
     .colour = BoxColour::First,
     .trimOnLeave = true,
     .markTip = kMarkTipSet,
     .buttonTip = "Teilnehmer für fie Zwischenrunde von  \"%1\"",
     .buildStage = 0},
    {.title = "Halbfinale  2er Gruppen",
     .container = "Cont3_m",
     .heading = "Gruppen Namen Halbfinale",
     .marks = "Cont_erl_m3",
     .rows = kTop16SemifinalRows,
     .markTip = "Häckchen gesetzt  =  Halbfinale Gruppe \"%1\"  ist Ergebnis eingegeben ! ",
     .infos = kTop16SemifinalButtons,
     .buildStage = 1},
    {.title = "Finale  2er Gruppen",
     .container = "Cont4_m",
     .heading = "Gruppen Namen Platzierung",
     .rows = kTop16FinalRows,
     .infos = kTop24PairButtons,
     .buildStage = 2},
};

// One caption per stage, in the order of the buildStage values 0, 1 and 2.
constexpr BuildButtonDef kTop16Builds[] = {
    {"Zwischenr. erzeugen"}, {"Halbfinale erzeugen !"}, {"Platzierung erzeugen !"}};

// Unlike TOP 24, equal places meet here: all four winners go to E, all runners-up to F, and so on
// down to H.
constexpr Line kPlace1[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
constexpr Line kPlace2[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
constexpr Line kPlace3[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
constexpr Line kPlace4[] = {{0, 4, true}, {1, 4, true}, {2, 4, true}, {3, 4, true}};
// E with F crosswise into I-L, G with H into M-P.
constexpr Line kIJKL[] = {{4, 1}, {5, 2}, {4, 2}, {5, 1}, {4, 3}, {5, 4}, {4, 4}, {5, 3}};
// The first pair, {6, 1}, {7, 2}, is 1.G against 2.H in slot 12 (M); the second, {6, 2}, {7, 1},
// is 2.G against 1.H in slot 13 (N). Two players from the same intermediate group therefore do not
// meet in a semifinal.
constexpr Line kMNOP[] = {{6, 1}, {7, 2}, {6, 2}, {7, 1}, {6, 3}, {7, 4}, {6, 4}, {7, 3}};
// Winners and runners-up of I+J, K+L, M+N, O+P.
constexpr Line kFinals1to8[] = {{8, 1}, {9, 1}, {8, 2}, {9, 2}, {10, 1}, {11, 1}, {10, 2}, {11, 2}};
// The places here are those within a two-player semifinal group, so only 1 and 2 occur. {12, 2},
// {13, 2} sends the runners-up of M and N to slot 21 for places 11 and 12.
constexpr Line kFinals9to16[] = {{12, 1}, {13, 1}, {12, 2}, {13, 2},
                                 {14, 1}, {15, 1}, {14, 2}, {15, 2}};
constexpr int kBoxes16to19[] = {16, 17, 18, 19};
constexpr int kBoxes20to23[] = {20, 21, 22, 23};

// The names Cmd_Pl_1_8 and Cmd_Pl_9_16 also occur in the TOP 24 tables but lead to other lines
// here: the finalists come from the semifinal slots 8-15, not from E-H.
constexpr InfoDef kTop16Infos[] = {
    kStandings[0],
    kStandings[1],
    kStandings[2],
    kStandings[3],
    {.button = "Cmd_E",
     .kind = Kind::Qualifiers,
     .heading = "  qualifiziert:",
     .box = 4,
     .lines = kPlace1},
    {.button = "Cmd_F", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 5, .lines = kPlace2},
    {.button = "Cmd_G", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 6, .lines = kPlace3},
    {.button = "Cmd_H", .kind = Kind::Qualifiers, .heading = kGemeldet, .box = 7, .lines = kPlace4},
    pairList("Cmd_IJKL", "Halbfinale Teil 1:   Gruppen  I, J, K, L", kIJKL, kBoxes8to11,
             "Gru ppe I  J  K  L",
             "Teilnehmer des Halbfinales  der Gruppen\"I\"\"J\"\"K\"\"L\"(Pseudo-Namen)"),
    pairList("Cmd_MNOP", "Halbfinale Teil 2:   Gruppen  M, N, O, P", kMNOP, kBoxes12to15,
             "Gru ppe M  N  O  P",
             "Teilnehmer des Halbfinales  der Gruppen\"M\"\"N\"\"O\"\"P\"(Pseudo-Namen)"),
    pairList("Cmd_Pl_1_8", kPlaces1to8, kFinals1to8, kBoxes16to19, "Gru ppe 1  3  5  7",
             "Final-Teilnehmer der Gruppen 1, 3 , 5  und 7  (Pseudo-Namen)     für die Plätze  1 "
             "bis 8"),
    pairList("Cmd_Pl_9_16", kPlaces9to16, kFinals9to16, kBoxes20to23, "Gru ppe 9  11 13 15",
             "Final-Teilnehmer der Gruppen 9, 11, 13 ,und 15    (Pseudo-Namen)   für die  "
             "Plätze  9 bis 16"),
};

constexpr int kSemifinalSlots[] = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kFinalSlots[] = {16, 17, 18, 19, 20, 21, 22, 23};
// One button per two-player round, decided again after the build that creates its groups: stage 1
// for the semifinals, stage 2 for the finals. The fallback codes differ so that the two rounds do
// not fall back on the same collective group.
constexpr CollectiveDef kTop16Collective[] = {
    {"Cmd_Schiri_1", kSemifinalSlots, "___1",
     "Alle 8 Gruppen werden in eine neue Gruppe:  \"___1\"  zusammengefaßt..  ( Bei "
     "3-Gewinnsätze passen alle Schiri-Zettel auf ein Blatt )",
     1},
    {"Cmd_Schiri_2", kFinalSlots, "___2",
     "Alle 8 Gruppen werden in eine neue Gruppe:  \"___2\"  zusammengefaßt..  ( Bei "
     "3-Gewinnsätze passen alle Schiri-Zettel auf ein Blatt )",
     2},
};
// Only the finals in slots 16-23 yield places, so the semifinal slots do not appear. {23, 15, 2}
// closes the list with places 15 and 16.
constexpr CertificateRowDef kTop16CertificateRows[] = {
    {16, 1, 2}, {17, 3, 2},  {18, 5, 2},  {19, 7, 2},
    {20, 9, 2}, {21, 11, 2}, {22, 13, 2}, {23, 15, 2},
};

// ---- the pages ---------------------------------------------------------------------------------

const TopPageDef kTop24Page = {
    .system = TopSystem::Top24,
    .columns = kTop24Columns,
    .builds = kTop24Builds,
    .infos = kTop24Infos,
    .collective = kTop24Collective,
    .certificate = {.shown = true,
                    .tip = "'Platzierung 2er Gruppen' u. die 'Click-tt Teiln.' nach  "
                           "'C:Externe_v_Ergebnisanzeige' übertragen.  Mit dem Progr. "
                           "'Brevanto.exe' werden die Daten für  'WORD'  z. Serienbrief "
                           "Urkunden schreiben bereitgestellt.  (Top16 auswählen nicht Top24 !)",
                    .suffix = "  (nicht Top24 !)",
                    .rows = kTop24CertificateRows},
    .note = "Die Plätze 5+6  aus der Vorrunde scheiden aus und belegen gemeinsam die Plätze 17-24",
};

// The certificate transfer knows places 1-16 only, so this system of 24 places never shows it.
const TopPageDef kGesamtPage = {
    .system = TopSystem::Top24Gesamt,
    .columns = kGesamtColumns,
    .builds = kTop24Builds,
    .infos = kGesamtInfos,
    .collective = kGesamtCollective,
    .certificate = {},
};

// No note is set, because all 16 players go on to the final groups and none drops out after the
// preliminary round.
const TopPageDef kTop16Page = {
    .system = TopSystem::Top16Spezial,
    .columns = kTop16Columns,
    .builds = kTop16Builds,
    .infos = kTop16Infos,
    .collective = kTop16Collective,
    .certificate = {.shown = true,
                    .tip = "'Finale 2er Gruppen' und die 'Click-tt Teiln.' nach  "
                           "'C:Externe_v_Ergebnisanzeige ' übertragen.  Mit dem Prog. "
                           "'Brevanto.exe' werden die Daten für  'WORD'  z. Serienbrief "
                           "Urkunden schreiben bereitgestellt.  Bei RUV-Prog. Neustart Daten neu "
                           "übertragen",
                    .rows = kTop16CertificateRows},
};

}  // namespace

// Must accept exactly the ids for which topPageDef returns a page. A system added to the switch
// there needs its id here too, or callers that ask first will not find its page.
bool hasTopPage(TopSystem id) {
    return id == TopSystem::Top24 || id == TopSystem::Top24Gesamt ||
           id == TopSystem::Top16Spezial || twoGroupPageDef(id) != nullptr;
}

// The reference points to a table of static storage, so a page may keep it for its whole life. Ask
// hasTopPage first when the id may have no page, because such an id ends in an exception.
const TopPageDef& topPageDef(TopSystem id) {
    switch (id) {
        case TopSystem::Top24:
            return kTop24Page;
        case TopSystem::Top24Gesamt:
            return kGesamtPage;
        case TopSystem::Top16Spezial:
            return kTop16Page;
        default:
            // The default branch hides a forgotten enumerator from the compiler's switch warnings;
            // a new system shows up only at run time, through the exception below.
            if (const TopPageDef* twoGroups = twoGroupPageDef(id)) return *twoGroups;
            break;
    }
    throw std::logic_error("TOP system without a page");
}

// Searches the given page only, so the same button name can lead to different messages on
// different pages. The result points into the page's table and must not be deleted.
const InfoDef* findInfo(const TopPageDef& page, const QString& button) {
    for (const InfoDef& info : page.infos) {
        // The comparison is exact and case-sensitive, and the first match wins, so names must be
        // unique within a page.
        if (button == QLatin1String(info.button)) return &info;
    }
    return nullptr;
}

}  // namespace followup
