/*
 * Holds the slot, assignment, offset and stage tables of four TOP systems as compile-time data and
 * looks a system up by its id. A SystemDef points to its slots and stages; a StageDef names its
 * source and target groups by slot number, while its map, single players and offsets count within
 * those two lists. An AssignDef is therefore resolved in two steps, first to an entry of sources
 * or targets, then to a slot. Where a system has several stages, the targets of one are the
 * sources of the next. Two-group systems are answered by twoGroupSystemDef, and systemDef turns a
 * missing table into an exception.
 */
#include "followup/top/top_system_def.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "followup/top/two_group_systems.h"

namespace followup {
namespace {

// ---- slots -------------------------------------------------------------------------------

template <std::size_t... N>
constexpr auto join(const std::array<SlotDef, N>&... parts) {
    // The size is the sum of the part sizes, 4 + 4 + 8 = 16 for kTop24Slots, so an added slot
    // cannot overrun the result. The fold has no start value, so at least one part must be given.
    std::array<SlotDef, (N + ...)> out{};
    // Start of the next part. The comma fold runs left to right, so each part lands right behind
    // the ones before it and the argument order alone fixes the slot numbers.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + at), at += N), ...);
    return out;
}

// Joined first in three systems, so these keep slots 0-3 there and kAtoD fits them all. Reordering
// the rows would change which group a source index in the maps means.
constexpr std::array<SlotDef, 4> kPrelimSlots = {{
    {"A", "Cont1_m.Combo1", "Cont_erl_m1.Check1", "Gruppe A"},
    {"B", "Cont1_m.Combo2", "Cont_erl_m1.Check2", "Gruppe B"},
    {"C", "Cont1_m.Combo3", "Cont_erl_m1.Check3", "Gruppe C"},
    {"D", "Cont1_m.Combo4", "Cont_erl_m1.Check4", "Gruppe D"},
}};
// Shared by the same three systems, directly behind the preliminary groups, which fixes them at
// slots 4-7.
constexpr std::array<SlotDef, 4> kIntermediateSlots = {{
    {"E", "Cont2_m.Text1", "Cont_erl_m2.Check1", "Gruppe E"},
    {"F", "Cont2_m.Text2", "Cont_erl_m2.Check2", "Gruppe F"},
    {"G", "Cont2_m.Text3", "Cont_erl_m2.Check3", "Gruppe G"},
    {"H", "Cont2_m.Text4", "Cont_erl_m2.Check4", "Gruppe H"},
}};
// Only TOP 24 gesamt has these. They continue the boxes and marks of E-H, and since they are
// joined before the placement groups, those start at slot 10 instead of 8.
constexpr std::array<SlotDef, 2> kKLSlots = {{
    {"K", "Cont2_m.Text5", "Cont_erl_m2.Check5", "Gruppe K"},
    {"L", "Cont2_m.Text6", "Cont_erl_m2.Check6", "Gruppe L"},
}};
// No later stage reads a placement group, hence no mark. The letter is a running number and not a
// place: group 2 is the match of the runners-up of E and F, who play for places 3 and 4 because of
// offset 2.
constexpr std::array<SlotDef, 8> kPlaces1to16Slots = {{
    {"1", "Cont3_m.Text1", nullptr, "1.Platz E+F"},
    {"2", "Cont3_m.Text2", nullptr, "2.Platz E+F"},
    {"3", "Cont3_m.Text3", nullptr, "3.Platz E+F"},
    {"4", "Cont3_m.Text4", nullptr, "4.Platz E+F"},
    {"5", "Cont3_m.Text5", nullptr, "1.Platz G+H"},
    {"6", "Cont3_m.Text6", nullptr, "2.Platz G+H"},
    {"7", "Cont3_m.Text7", nullptr, "3.Platz G+H"},
    {"8", "Cont3_m.Text8", nullptr, "4.Platz G+H"},
}};
constexpr std::array<SlotDef, 4> kPlaces17to24Slots = {{
    {"9", "Cont3_m.Text9", nullptr, "1.Platz K+L"},
    {"10", "Cont3_m.Text10", nullptr, "2.Platz K+L"},
    {"11", "Cont3_m.Text11", nullptr, "3.Platz K+L"},
    {"12", "Cont3_m.Text12", nullptr, "4.Platz K+L"},
}};
// These K and L use other boxes than the K and L of kKLSlots, so a letter identifies a group only
// within one system.
constexpr std::array<SlotDef, 8> kSemifinalSlots = {{
    {"I", "Cont3_m.Text1", "Cont_erl_m3.Check1", "Gruppe I"},
    {"J", "Cont3_m.Text2", "Cont_erl_m3.Check2", "Gruppe J"},
    {"K", "Cont3_m.Text3", "Cont_erl_m3.Check3", "Gruppe K"},
    {"L", "Cont3_m.Text4", "Cont_erl_m3.Check4", "Gruppe L"},
    {"M", "Cont3_m.Text5", "Cont_erl_m3.Check5", "Gruppe M"},
    {"N", "Cont3_m.Text6", "Cont_erl_m3.Check6", "Gruppe N"},
    {"O", "Cont3_m.Text7", "Cont_erl_m3.Check7", "Gruppe O"},
    {"P", "Cont3_m.Text8", "Cont_erl_m3.Check8", "Gruppe P"},
}};
// Here the letter is the better of the two places at stake, one more than the group's offset in
// kOffsets1to16: the third row has letter 5 and offset 4.
constexpr std::array<SlotDef, 8> kFinalSlots = {{
    {"1", "Cont4_m.Text1", nullptr, "1.Platz I+J"},
    {"3", "Cont4_m.Text2", nullptr, "2.Platz I+J"},
    {"5", "Cont4_m.Text3", nullptr, "1.Platz K+L"},
    {"7", "Cont4_m.Text4", nullptr, "2.Platz K+L"},
    {"9", "Cont4_m.Text5", nullptr, "1.Platz M+N"},
    {"11", "Cont4_m.Text6", nullptr, "2.Platz M+N"},
    {"13", "Cont4_m.Text7", nullptr, "1.Platz O+P"},
    {"15", "Cont4_m.Text8", nullptr, "2.Platz O+P"},
}};

// Slot numbers: TOP 24 A-D 0-3, E-H 4-7, placement 8-15; TOP 24 gesamt A-D 0-3, E-H 4-7, K and
// L 8-9, placement 10-21; TOP 16 spezial A-D 0-3, E-H 4-7, I-P 8-15, finals 16-23.
constexpr auto kTop24Slots = join(kPrelimSlots, kIntermediateSlots, kPlaces1to16Slots);
constexpr auto kTop24GesamtSlots =
    join(kPrelimSlots, kIntermediateSlots, kKLSlots, kPlaces1to16Slots, kPlaces17to24Slots);
constexpr auto kTop16SpezialSlots =
    join(kPrelimSlots, kIntermediateSlots, kSemifinalSlots, kFinalSlots);

// ---- slot lists ----------------------------------------------------------------------------

constexpr int kAtoD[] = {0, 1, 2, 3};
constexpr int kEtoH[] = {4, 5, 6, 7};
constexpr int kEtoL[] = {4, 5, 6, 7, 8, 9};
constexpr int kTop24Places[] = {8, 9, 10, 11, 12, 13, 14, 15};
// Slots 10-17 decide places 1-16, slots 18-21 places 17-24.
constexpr int kTop24GesamtPlaces[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// The same numbers as kTop24Places, but read against kTop16SpezialSlots, where 8-15 are I-P.
constexpr int kItoP[] = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kTop16Finals[] = {16, 17, 18, 19, 20, 21, 22, 23};

// ---- maps ------------------------------------------------------------------------------------

// A: 1st to E, 2nd F, 3rd G, 4th H; B and C the other way round within E/F and G/H; D as A.
// For TOP 24 gesamt the 5th and 6th go to K and L the same way.
constexpr AssignDef kTop24Intermediate[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"}, {0, 4, 3, "01"},
    {1, 1, 1, "02"}, {1, 2, 0, "02"}, {1, 3, 3, "02"}, {1, 4, 2, "02"},
    {2, 1, 1, "03"}, {2, 2, 0, "03"}, {2, 3, 3, "03"}, {2, 4, 2, "03"},
    {3, 1, 0, "04"}, {3, 2, 1, "04"}, {3, 3, 2, "04"}, {3, 4, 3, "04"},
};
// Six places from four groups fill six targets with four players each. The position is the source
// index plus one, so no two players share a seat. {1, 6, 4, "02"} sends the 6th of B to kEtoL[4],
// slot 8, which is group K, at position 02.
constexpr AssignDef kTop24GesamtIntermediate[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"}, {0, 4, 3, "01"}, {0, 5, 4, "01"},
    {0, 6, 5, "01"}, {1, 1, 1, "02"}, {1, 2, 0, "02"}, {1, 3, 3, "02"}, {1, 4, 2, "02"},
    {1, 5, 5, "02"}, {1, 6, 4, "02"}, {2, 1, 1, "03"}, {2, 2, 0, "03"}, {2, 3, 3, "03"},
    {2, 4, 2, "03"}, {2, 5, 5, "03"}, {2, 6, 4, "03"}, {3, 1, 0, "04"}, {3, 2, 1, "04"},
    {3, 3, 2, "04"}, {3, 4, 3, "04"}, {3, 5, 4, "04"}, {3, 6, 5, "04"},
};

// Place p of E and F meet in placement group p, of G and H in group 4 + p (K and L: 8 + p).
constexpr AssignDef kTop24Placement[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"}, {0, 4, 3, "01"},
    {1, 1, 0, "02"}, {1, 2, 1, "02"}, {1, 3, 2, "02"}, {1, 4, 3, "02"},
    {2, 1, 4, "01"}, {2, 2, 5, "01"}, {2, 3, 6, "01"}, {2, 4, 7, "01"},
    {3, 1, 4, "02"}, {3, 2, 5, "02"}, {3, 3, 6, "02"}, {3, 4, 7, "02"},
};
// {5, 3, 10, "02"} takes the 3rd of L to kTop24GesamtPlaces[10], slot 20, the box for 3.Platz K+L,
// to meet the 3rd of K from {4, 3, 10, "01"}.
constexpr AssignDef kTop24GesamtPlacement[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"},  {0, 4, 3, "01"},  {1, 1, 0, "02"},
    {1, 2, 1, "02"}, {1, 3, 2, "02"}, {1, 4, 3, "02"},  {2, 1, 4, "01"},  {2, 2, 5, "01"},
    {2, 3, 6, "01"}, {2, 4, 7, "01"}, {3, 1, 4, "02"},  {3, 2, 5, "02"},  {3, 3, 6, "02"},
    {3, 4, 7, "02"}, {4, 1, 8, "01"}, {4, 2, 9, "01"},  {4, 3, 10, "01"}, {4, 4, 11, "01"},
    {5, 1, 8, "02"}, {5, 2, 9, "02"}, {5, 3, 10, "02"}, {5, 4, 11, "02"},
};

// Place p of every preliminary group goes to intermediate group p, seated by its group.
constexpr AssignDef kTop16Intermediate[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"}, {0, 4, 3, "01"},
    {1, 1, 0, "02"}, {1, 2, 1, "02"}, {1, 3, 2, "02"}, {1, 4, 3, "02"},
    {2, 1, 0, "03"}, {2, 2, 1, "03"}, {2, 3, 2, "03"}, {2, 4, 3, "03"},
    {3, 1, 0, "04"}, {3, 2, 1, "04"}, {3, 3, 2, "04"}, {3, 4, 3, "04"},
};
// E with F crosswise into I-L, G with H into M-P.
constexpr AssignDef kTop16Semifinal[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {0, 3, 2, "01"}, {0, 4, 3, "01"},
    {1, 1, 1, "02"}, {1, 2, 0, "02"}, {1, 3, 3, "02"}, {1, 4, 2, "02"},
    {2, 1, 4, "01"}, {2, 2, 5, "01"}, {2, 3, 6, "01"}, {2, 4, 7, "01"},
    {3, 1, 5, "02"}, {3, 2, 4, "02"}, {3, 3, 7, "02"}, {3, 4, 6, "02"},
};
// Winners of a semifinal pair meet for the better places, runners-up for the next two.
constexpr AssignDef kTop16Final[] = {
    {0, 1, 0, "01"}, {0, 2, 1, "01"}, {1, 1, 0, "02"}, {1, 2, 1, "02"},
    {2, 1, 2, "01"}, {2, 2, 3, "01"}, {3, 1, 2, "02"}, {3, 2, 3, "02"},
    {4, 1, 4, "01"}, {4, 2, 5, "01"}, {5, 1, 4, "02"}, {5, 2, 5, "02"},
    {6, 1, 6, "01"}, {6, 2, 7, "01"}, {7, 1, 6, "02"}, {7, 2, 7, "02"},
};
// M-P may be left with one player and no standings. That player gets the seat the group's winner
// has in kTop16Final: N's goes to target 4 at position 02, as in {5, 1, 4, "02"}. A change there
// has to be repeated here.
constexpr SinglePlayerDef kTop16SinglePlayers[] = {
    {4, 4, "01"}, {5, 4, "02"}, {6, 6, "01"}, {7, 6, "02"}};

// ---- offsets ---------------------------------------------------------------------------------

constexpr OffsetDef kOffsets1to16[] = {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 14}};
// Each placement group has two players, so target t starts at offset 2 * t: target 8, the winners
// of K and L, gets 16 and plays for places 17 and 18. Target 0 has no entry, as its offset would
// be 0.
constexpr OffsetDef kOffsets1to24[] = {{1, 2},  {2, 4},  {3, 6},  {4, 8},   {5, 10}, {6, 12},
                                       {7, 14}, {8, 16}, {9, 18}, {10, 20}, {11, 22}};

// ---- stages ----------------------------------------------------------------------------------

constexpr StageDef kTop24Stages[] = {
    {.builder = "t24e_erzeugen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t24_e_button",
     .sources = kAtoD,
     .targets = kEtoH,
     .map = kTop24Intermediate,
     .rule = SourceRule::Paired,
     .closing = ClosingMessage::PrintSheets},
    {.builder = "t24p_erzeugen",
     .button = "Cmd_Platz_m",
     .readiness = "t24_p_button",
     .sources = kEtoH,
     .targets = kTop24Places,
     .map = kTop24Placement,
     .offsets = kOffsets1to16},
};

// places has to reach the highest place in the map, here the 6th that goes to K or L. The second
// stage keeps the default 4, since E-H, K and L get four players each.
constexpr StageDef kTop24GesamtStages[] = {
    {.builder = "t24ges_e_erzeugen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t24ges_e_button",
     .sources = kAtoD,
     .targets = kEtoL,
     .map = kTop24GesamtIntermediate,
     .places = 6,
     .rule = SourceRule::Paired,
     .closing = ClosingMessage::PrintSheets},
    {.builder = "t24ges_p_erzeugen",
     .button = "Cmd_Platz_m",
     .readiness = "t24ges_p_button",
     .sources = kEtoL,
     .targets = kTop24GesamtPlaces,
     .map = kTop24GesamtPlacement,
     .offsets = kOffsets1to24},
};

// The stage number is the index in this array. Each stage's targets are the next one's sources,
// E-H and then I-P, so they build on one another in this order. The last takes 2 places because a
// semifinal group has only two seats.
constexpr StageDef kTop16SpezialStages[] = {
    {.builder = "t16z_erstellen",
     .button = "Cmd_Zwischenr",
     .readiness = "t16_z_button",
     .sources = kAtoD,
     .targets = kEtoH,
     .map = kTop16Intermediate,
     .rule = SourceRule::Paired,
     .closing = ClosingMessage::PrintSheets},
    {.builder = "t16e_erstellen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t16_e_button",
     .sources = kEtoH,
     .targets = kItoP,
     .map = kTop16Semifinal},
    {.builder = "t16p_erstellen",
     .button = "Cmd_Platz_m",
     .readiness = "t16_p_button",
     .sources = kItoP,
     .targets = kTop16Finals,
     .map = kTop16Final,
     .places = 2,
     .singlePlayers = kTop16SinglePlayers,
     .offsets = kOffsets1to16},
};

// TOP 24 variant B: the 5th of groups A-D play places 17-20, the 6th places 21-24, seated by
// their group's letter. The sources are the knock-out window's saved picks of the shown sex.
constexpr std::array<SlotDef, 6> kTop24bSlots = {{
    {"A", "a__Gruppe1", nullptr, "Gruppe A"},
    {"B", "b__Gruppe1", nullptr, "Gruppe B"},
    {"C", "c__Gruppe1", nullptr, "Gruppe C"},
    {"D", "d__Gruppe1", nullptr, "Gruppe D"},
    {"E", "Cont1_m.Text1", nullptr, "Gruppe 17-20"},
    {"F", "Cont1_m.Text2", nullptr, "Gruppe 21-24"},
}};
// Target 0 is slot 4 for places 17-20, target 1 is slot 5 for places 21-24.
constexpr int kTop24bTargets[] = {4, 5};
// Places 1-4 have no entry, so those players are not dealt out here. {2, 6, 1, "03"} seats the 6th
// of C at position 03 of the group for places 21-24.
constexpr AssignDef kTop24b17to24[] = {
    {0, 5, 0, "01"}, {0, 6, 1, "01"}, {1, 5, 0, "02"}, {1, 6, 1, "02"},
    {2, 5, 0, "03"}, {2, 6, 1, "03"}, {3, 5, 0, "04"}, {3, 6, 1, "04"},
};
// Unlike in the other offset tables, target 0 needs an entry, since its winner is 17th: offset 16
// plus 1. Its four players put the second group at 20.
constexpr OffsetDef kOffsets17to24[] = {{0, 16}, {1, 20}};
// places is 6 although only two places are used, because it counts from the 1st. With
// ShortageFamily::Top24B a group of 5 rows still delivers its 5th, one of up to 4 rows nobody.
// winningGames 3 replaces the page's choice, which the other stages here keep.
constexpr StageDef kTop24bStages[] = {
    {.builder = "t24_4er_erstellen",
     .button = "Cmd_Gruppe1u2",
     .readiness = "",
     .sources = kAtoD,
     .targets = kTop24bTargets,
     .map = kTop24b17to24,
     .places = 6,
     .rule = SourceRule::Letter,
     .shortage = ShortageFamily::Top24B,
     .offsets = kOffsets17to24,
     .closing = ClosingMessage::PrintSheets,
     .winningGames = 3},
};
// The spans of a SystemDef only point at the tables, so those must keep static storage.
constexpr SystemDef kTop24b = {
    TopSystem::Top24B_17_24, "TOP24-KO", "Cont1_m", 4, kTop24bSlots, kTop24bStages};

// Shares its container with TOP 24 gesamt; the key is what tells the two apart.
constexpr SystemDef kTop24 = {TopSystem::Top24, "TOP24", "Cont_T24", 4, kTop24Slots, kTop24Stages};
constexpr SystemDef kTop24Gesamt = {TopSystem::Top24Gesamt, "TOP24ges",        "Cont_T24", 4,
                                    kTop24GesamtSlots,      kTop24GesamtStages};
constexpr SystemDef kTop16Spezial = {TopSystem::Top16Spezial, "TOP16s",           "Cont_T16s", 4,
                                     kTop16SpezialSlots,      kTop16SpezialStages};

}  // namespace

// The result points to static data that the caller does not own. The switch has no default, so a
// compiler that checks enum switches can point out a new TopSystem that is not handled.
const SystemDef* findSystemDef(TopSystem id) {
    switch (id) {
        case TopSystem::Top24:
            return &kTop24;
        case TopSystem::Top24Gesamt:
            return &kTop24Gesamt;
        case TopSystem::Top16Spezial:
            return &kTop16Spezial;
        case TopSystem::Top16_8_8:
        case TopSystem::Top16_4_8_4:
        case TopSystem::Top12_6_6:
            return twoGroupSystemDef(id);
        case TopSystem::Top24B_17_24:
            return &kTop24b;
    }
    // Each enumerator returns above, so only a value outside the enum's list gets here.
    return nullptr;
}

// For callers that use the tables without a check, such as the two-group builders. A null from the
// lookup becomes a std::logic_error before it could be dereferenced.
const SystemDef& systemDef(TopSystem id) {
    const SystemDef* def = findSystemDef(id);
    if (!def) throw std::logic_error("TOP system without tables");
    return *def;
}

}  // namespace followup
