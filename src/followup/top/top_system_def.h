#pragma once

#include <span>

#include "followup/top/group_build.h"

// The TOP systems as data: their group positions (slots), and per stage which places of which
// source groups go to which new group at which position. One engine runs every stage of every
// system from these tables (stage_engine.h).
namespace followup {

enum class TopSystem {
    Top24,
    Top24Gesamt,
    Top16Spezial,
    Top16_8_8,
    Top16_4_8_4,
    Top12_6_6,
    Top24B_17_24,
};

// One group position of a page: its name box (or combo) and, for groups that a later stage
// reads, its completion mark.
struct SlotDef {
    const char* letter;  // "A", "E", "1" ..
    const char* box;     // "Cont1_m.Combo1", "Cont2_m.Text1" ..
    const char* mark;    // "Cont_erl_m1.Check1" ..; nullptr: no mark
    const char* label;   // how messages name the box: "Gruppe E", "1.Platz E+F" ..
};

// Place `place` of the stage's source `source` goes to its target `target` at position `pos`.
// Indices count within the stage's source and target lists. posIfBLarger: the position instead
// when the second source has more standings rows than the first.
struct AssignDef {
    int source;
    int place;
    int target;
    const char* pos;
    const char* posIfBLarger = nullptr;
};

// When a source is read.
enum class SourceRule {
    Paired,    // its code and the target of the same index are named
    Own,       // its code is named
    TwoGroup,  // as Paired: A with the first target, B with the second
    Letter,    // its code and every target are named
};

// How a source with fewer standings rows than the stage takes is reported.
enum class ShortageFamily {
    Standard,  // "Keine aktivierten ..", "Nur  k aktivierte .." after the rows it has
    Top24B,    // up to 4 rows: nobody placed; 5 rows: the 5th placed, "Keine 6 Spieler .."
};

// A source that may have a single player and no standings: that player goes straight on.
struct SinglePlayerDef {
    int source;
    int target;
    const char* pos;
};

struct OffsetDef {
    int target;
    int offset;
};

enum class ClosingMessage {
    None,
    PrintSheets,  // "Schiri-Zettel und Spiele-Liste können jetzt normal ausgedruckt werden !"
    Delivery,     // "Die Vorrunden-Ergebnisse können jetzt übernommen werden !" when every
                  // source delivered players
};

struct StageDef {
    const char* builder;           // the name of the stage's builder, "t24e_erzeugen" ..
    const char* button;            // "Cmd_Endrunde_m" ..
    const char* readiness;         // "t24_e_button" ..
    std::span<const int> sources;  // slots, in reading order
    std::span<const int> targets;  // slots, in build order
    std::span<const AssignDef> map;
    int places = 4;  // how many places are taken from each source
    SourceRule rule = SourceRule::Own;
    Schedule schedule = Schedule::Normal;
    ShortageFamily shortage = ShortageFamily::Standard;
    std::span<const SinglePlayerDef> singlePlayers = {};
    std::span<const OffsetDef> offsets = {};
    ClosingMessage closing = ClosingMessage::None;
    int winningGames = 0;  // 0: the page's choice
};

struct SystemDef {
    TopSystem id;
    const char* key;        // turnierart in Spezial_tt
    const char* container;  // "Cont_T24" ..
    int prelims;            // combos of preliminary groups
    std::span<const SlotDef> groupSlots;
    std::span<const StageDef> stages;
};

// The tables of a system; nullptr for a system whose tables are not filled in yet.
const SystemDef* findSystemDef(TopSystem id);
const SystemDef& systemDef(TopSystem id);  // for the systems that have tables

}  // namespace followup
