#include "followup/top/two_group_systems.h"

namespace followup {
namespace {

// Slots: A and B 0-1, the final groups C, D (and E) from 2 on.
constexpr SlotDef kSlots[] = {
    {"A", "Cont1_m.Combo1", "Cont_erl_m1.Check1", "Gruppe A"},
    {"B", "Cont1_m.Combo2", "Cont_erl_m1.Check2", "Gruppe B"},
    {"C", "Cont2_m.Text1", nullptr, "Gruppe C"},
    {"D", "Cont2_m.Text2", nullptr, "Gruppe D"},
    {"E", "Cont2_m.Text3", nullptr, "Gruppe E"},
};
constexpr std::span<const SlotDef> kTwoFinals{kSlots, 4};
constexpr std::span<const SlotDef> kThreeFinals{kSlots, 5};

constexpr int kAB[] = {0, 1};
constexpr int kCD[] = {2, 3};
constexpr int kCDE[] = {2, 3, 4};

// C always seats A's players first. In D the fuller group's players take the first seats: the
// schedule lets each half of the seats play among itself first, which is where the carried-over
// games belong, and a short group must not push a player of the other one into the first half.
constexpr AssignDef kEightEight[] = {
    {0, 1, 0, "01"},       {0, 2, 0, "02"},       {0, 3, 0, "03"},       {0, 4, 0, "04"},
    {0, 5, 1, "01", "05"}, {0, 6, 1, "02", "06"}, {0, 7, 1, "03", "07"}, {0, 8, 1, "04", "08"},
    {1, 1, 0, "05"},       {1, 2, 0, "06"},       {1, 3, 0, "07"},       {1, 4, 0, "08"},
    {1, 5, 1, "05", "01"}, {1, 6, 1, "06", "02"}, {1, 7, 1, "07", "03"}, {1, 8, 1, "08", "04"},
};
// The seats never depend on which group is fuller.
constexpr AssignDef kFourEightFour[] = {
    {0, 1, 0, "01"}, {0, 2, 0, "02"}, {0, 3, 1, "01"}, {0, 4, 1, "02"},
    {0, 5, 1, "03"}, {0, 6, 1, "04"}, {0, 7, 2, "01"}, {0, 8, 2, "02"},
    {1, 1, 0, "03"}, {1, 2, 0, "04"}, {1, 3, 1, "05"}, {1, 4, 1, "06"},
    {1, 5, 1, "07"}, {1, 6, 1, "08"}, {1, 7, 2, "03"}, {1, 8, 2, "04"},
};
constexpr AssignDef kSixSix[] = {
    {0, 1, 0, "01"},       {0, 2, 0, "02"},       {0, 3, 0, "03"},       {0, 4, 1, "01", "04"},
    {0, 5, 1, "02", "05"}, {0, 6, 1, "03", "06"}, {1, 1, 0, "04"},       {1, 2, 0, "05"},
    {1, 3, 0, "06"},       {1, 4, 1, "04", "01"}, {1, 5, 1, "05", "02"}, {1, 6, 1, "06", "03"},
};

// D of the TOP 16 plays for places 9-16; D and E of 4-8-4 for 5-12 and 13-16; D of TOP 12 for
// 7-12.
constexpr OffsetDef kOffsetsEightEight[] = {{1, 8}};
constexpr OffsetDef kOffsetsFourEightFour[] = {{1, 4}, {2, 12}};
constexpr OffsetDef kOffsetsSixSix[] = {{1, 6}};

constexpr StageDef kEightEightStage[] = {
    {.builder = "t16_erstellen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t16_button",
     .sources = kAB,
     .targets = kCD,
     .map = kEightEight,
     .places = 8,
     .rule = SourceRule::TwoGroup,
     .schedule = Schedule::Ext,
     .offsets = kOffsetsEightEight,
     .closing = ClosingMessage::Delivery},
};
constexpr StageDef kFourEightFourStage[] = {
    {.builder = "t16_484_erstellen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t16_484_button",
     .sources = kAB,
     .targets = kCDE,
     .map = kFourEightFour,
     .places = 8,
     .rule = SourceRule::TwoGroup,
     .schedule = Schedule::Ext,
     .offsets = kOffsetsFourEightFour,
     .closing = ClosingMessage::Delivery},
};
constexpr StageDef kSixSixStage[] = {
    {.builder = "t12_erstellen",
     .button = "Cmd_Endrunde_m",
     .readiness = "t12_button",
     .sources = kAB,
     .targets = kCD,
     .map = kSixSix,
     .places = 6,
     .rule = SourceRule::TwoGroup,
     .schedule = Schedule::Ext,
     .offsets = kOffsetsSixSix,
     .closing = ClosingMessage::Delivery},
};

// 8-8 and 4-8-4 share their saved choice of A and B.
constexpr SystemDef kEightEightSystem = {TopSystem::Top16_8_8, "TOP16",         "Cont_T16", 2,
                                         kTwoFinals,           kEightEightStage};
constexpr SystemDef kFourEightFourSystem = {TopSystem::Top16_4_8_4, "TOP16", "", 2, kThreeFinals,
                                            kFourEightFourStage};
constexpr SystemDef kSixSixSystem = {TopSystem::Top12_6_6, "TOP12",     "Cont_T16", 2,
                                     kTwoFinals,           kSixSixStage};

}  // namespace

const SystemDef* twoGroupSystemDef(TopSystem id) {
    switch (id) {
        case TopSystem::Top16_8_8:
            return &kEightEightSystem;
        case TopSystem::Top16_4_8_4:
            return &kFourEightFourSystem;
        case TopSystem::Top12_6_6:
            return &kSixSixSystem;
        default:
            return nullptr;
    }
}

}  // namespace followup
