// The numbers, heading and question texts the player picker takes from the clicked slot, per
// calling window.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "knockout/common/picker_caller.h"

using namespace knockout;

namespace {

// One row of the number table: caller, slot and view go into slotNumbers, and the last three
// fields are what must come back.
struct NumberCase {
    const char* what;
    PickerCaller caller;
    PickerSlot slot;
    // The second number is the offset the 16er and T24 rows add, the third the one the T48 and
    // T24a rows add. The first enters none of the expected numbers.
    PickerView view;
    // Each expected seed is (n + 1) / 2 of the digits in the slot name, so F63 gives 32. The
    // number may come from elsewhere: F29 has seed 15, but its comment gives 39 + 80 = 119.
    int seed, number;
    // For 16er and 8er this is the seed right-aligned to two characters, so the leading blank of "
    // 3" is part of the expectation. The Top callers give a group letter and a digit.
    const char* position;
};

TEST(PickerCaller, PlayerNumberPerCaller) {
    // The two main and consolation callers learn of the consolation draw in different ways. The
    // 16er rows change only the view (3 + 48 = 51), while the 8er rows keep the same view and
    // differ only in the container name (3 + 16 = 19).
    const NumberCase cases[] = {
        // "16er": the seed, plus 48 while the consolation draw is shown.
        {"16er main R5", PickerCaller::Ko16, {"R5"}, {1, 0, 0}, 3, 3, " 3"},
        {"16er consolation R5", PickerCaller::Ko16, {"R5"}, {1, 48, 0}, 3, 51, " 3"},
        {"16er consolation R31", PickerCaller::Ko16, {"R31"}, {2, 48, 0}, 16, 64, "16"},
        // "8er": the seed, plus 16 in the consolation container.
        {"8er main R5", PickerCaller::Ko8, {"R5", {}, {}, "Cont_Haupt"}, {1, 0, 0}, 3, 3, " 3"},
        {"8er consolation R5",
         PickerCaller::Ko8,
         {"R5", {}, {}, "Cont_Trost"},
         {1, 0, 0},
         3,
         19,
         " 3"},
        {"8er consolation R15",
         PickerCaller::Ko8,
         {"R15", {}, {}, "Cont_Trost"},
         {1, 0, 0},
         8,
         24,
         " 8"},
        // "T48": the comment's number plus ko_80_teil; group letter and field digit, +3 in the
        // lower halves.
        {"T48 R1 men 1-24", PickerCaller::Top48, {"R1", {}, "1_RNo_A"}, {0, 0, 0}, 1, 1, "A1"},
        {"T48 F29 men 25-48",
         PickerCaller::Top48,
         {"F29", {}, "39_RNo_E"},
         {0, 0, 80},
         15,
         119,
         "E6"},
        {"T48 S13 women 1-24",
         PickerCaller::Top48,
         {"S13", {}, "15_RNo_E"},
         {0, 0, 160},
         7,
         175,
         "E2"},
        {"T48 S1 men 25-48", PickerCaller::Top48, {"S1", {}, "9_RNo_A"}, {0, 0, 80}, 1, 89, "A5"},
        {"T48 F63 women 25-48",
         PickerCaller::Top48,
         {"F63", {}, "56_RNo_B"},
         {0, 0, 240},
         32,
         296,
         "B6"},
        // "T24": the comment's number plus ko_48_teil; the comment's group letter and place.
        {"T24 men", PickerCaller::Top24B, {"R3", {}, "2_LNr_B4"}, {0, 0, 0}, 2, 2, "B4"},
        {"T24 women", PickerCaller::Top24B, {"R3", {}, "2_LNr_B4"}, {0, 48, 0}, 2, 50, "B4"},
        // "T24a": the comment's number plus 0 for men, 64 for women.
        {"T24a men", PickerCaller::Top24A, {"R17", {}, "9_RNo_A3"}, {0, 0, 0}, 9, 9, "A3"},
        {"T24a women", PickerCaller::Top24A, {"F1", {}, "25_RNo_A5"}, {0, 0, 64}, 1, 89, "A5"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto n = slotNumbers(callerTraits(c.caller), c.slot, c.view);
        // The result is dereferenced below, so a missing one has to end the test here; the rows
        // after it are then not run.
        ASSERT_TRUE(n);
        EXPECT_EQ(n->seed, c.seed);
        EXPECT_EQ(n->number, c.number);
        EXPECT_EQ(n->position, QString::fromLatin1(c.position));
    }
}

// Each row breaks one input: a slot name without digits or an empty one for 16er, and for the Top
// callers an empty comment, one that starts with a letter, or one whose number is 0. The Top rows
// keep the valid name R1, so only the comment can be the cause.
TEST(PickerCaller, SlotsWithoutNumbersGiveNone) {
    const struct {
        PickerCaller caller;
        PickerSlot slot;
    } cases[] = {
        {PickerCaller::Ko16, {"Dummy"}},
        {PickerCaller::Ko16, {""}},
        {PickerCaller::Top48, {"R1", {}, ""}},
        {PickerCaller::Top48, {"R1", {}, "A_RNo_1"}},
        {PickerCaller::Top24A, {"R1", {}, "0_RNo_A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot.name.toStdString() + " " + c.slot.comment.toStdString());
        // The default view adds no offset, so the result depends on the slot alone.
        EXPECT_FALSE(slotNumbers(callerTraits(c.caller), c.slot, {}));
    }
}

// Only the 8er heading names the draw, taken from the container; the 16er heading stays without it
// even with the consolation offset 48. The 16er and 8er questions show the seed, those of the Top
// callers the quoted position.
TEST(PickerCaller, HeadingsAndReplaceQuestions) {
    const struct {
        PickerCaller caller;
        PickerSlot slot;
        PickerView view;
        const char* heading;
        const char* question;
    } cases[] = {
        {PickerCaller::Ko8,
         {"R5", "Alt", {}, "Cont_Trost"},
         {1, 0, 0},
         "Spieler für:   TROSTRUNDE   SetzPos.Nr.   3",
         "Setz-Nr:  3    belegt mit:   'Alt'\r\rAustauschen mit:  'Jäger'  ?"},
        {PickerCaller::Ko8,
         {"R15", "Alt", {}, "Cont_Haupt"},
         {1, 0, 0},
         "Spieler für:   HAUPTRUNDE   SetzPos.Nr.   8",
         "Setz-Nr:  8    belegt mit:   'Alt'\r\rAustauschen mit:  'Jäger'  ?"},
        {PickerCaller::Ko16,
         {"R21", "Alt"},
         {1, 48, 0},
         "Spieler für:    SetzPos.Nr.   11",
         "Setz-Nr: 11    belegt mit:   'Alt'\r\rAustauschen mit:  'Jäger'  ?"},
        {PickerCaller::Top48,
         {"F29", "Alt", "39_RNo_E"},
         {0, 0, 80},
         "Spieler für:    SetzPos.Nr.   E6",
         "SetzPos.-Nr:   'E6'    belegt mit:   'Alt'\r\rAustauschen mit:  'Jäger'  ?"},
        {PickerCaller::Top24B,
         {"R3", "Alt", "2_LNr_B4"},
         {0, 0, 0},
         "Spieler für:    SetzPos.Nr.   B4",
         "SetzPos.-Nr:   'B4'    belegt mit:   'Alt'\r\rAustauschen mit:  'Jäger'  ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const CallerTraits& traits = callerTraits(c.caller);
        const auto n = slotNumbers(traits, c.slot, c.view);
        ASSERT_TRUE(n);
        // Both texts are built from the same slotNumbers result, as heading and question must
        // agree on the position.
        EXPECT_EQ(pickerHeading(traits, c.slot, *n), QString::fromUtf8(c.heading));
        // 'Alt' comes from the slot's own text and 'Jäger' is the newly chosen player passed in.
        EXPECT_EQ(replaceQuestion(traits, c.slot, *n, QStringLiteral("Jäger")),
                  QString::fromUtf8(c.question));
    }
}

TEST(PickerCaller, KindsAndTablesOfTheCallers) {
    const struct {
        PickerCaller caller;
        const char* kind;
        const char* bracket;
        const char* players;
    } cases[] = {
        {PickerCaller::Ko16, "16er", "KO_Hpt_Tro", "TLN_Haupt"},
        {PickerCaller::Ko8, "8er", "KO_Hpt8_Tro8", "Tln_Hpt8_Tro8"},
        {PickerCaller::Top48, "T48", "Top48", "Top48Spieler"},
        {PickerCaller::Top24B, "T24", "Top24_KO", "Top24Spieler"},
        {PickerCaller::Top24A, "T24a", "Top24a_KO", "Top24aSpieler"},
    };
    for (const auto& c : cases) {
        const CallerTraits& traits = callerTraits(c.caller);
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(traits.kind, c.kind);
        EXPECT_STREQ(traits.bracketTable, c.bracket);
        EXPECT_STREQ(traits.playerTable, c.players);
    }
    // Checked apart from the table because only the 16er row has an expectation for a second
    // player list.
    EXPECT_STREQ(callerTraits(PickerCaller::Ko16).secondPlayerTable, "TLN_Trost");
}

}  // namespace
