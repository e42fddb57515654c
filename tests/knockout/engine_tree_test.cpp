/*
 * Pins down the row arithmetic of a knockout draw and the slot names built on it. The first tests
 * check level and step against a written-out table, then the partner, parent and participant rows
 * derived from them. The later ones check how slot names are written, compared and parsed, and how
 * the Top48 layout turns a parsed name into a part row and a side. Everything is computed in
 * memory, without a table file.
 */
#include <gtest/gtest.h>

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/tree.h"

using namespace knockout::engine;

namespace {

struct TreeCase {
    int setz, mal, skp;
};

// Written out from the level table of a draw of 32, not from the formula.
constexpr TreeCase kTree[] = {
    {1, 1, +1},  {2, 2, +2},   {3, 1, -1},  {4, 3, +4},   {5, 1, +1},  {6, 2, -2},  {7, 1, -1},
    {8, 4, +8},  {9, 1, +1},   {10, 2, +2}, {11, 1, -1},  {12, 3, -4}, {13, 1, +1}, {14, 2, -2},
    {15, 1, -1}, {16, 5, +16}, {17, 1, +1}, {18, 2, +2},  {19, 1, -1}, {20, 3, +4}, {21, 1, +1},
    {22, 2, -2}, {23, 1, -1},  {24, 4, -8}, {25, 1, +1},  {26, 2, +2}, {27, 1, -1}, {28, 3, -4},
    {29, 1, +1}, {30, 2, -2},  {31, 1, -1}, {32, 6, +32},
};

// `mal` is the level, one more than the number of times the position can be halved: 12 gives 6,
// then 3, so level 3. `skp` is the signed step to the parent, here -4, leading to row 8.
TEST(EngineTree, MalAndSkpByPosition) {
    for (const auto& c : kTree) {
        EXPECT_EQ(mal(c.setz), c.mal) << "Setz_Nr " << c.setz;
        EXPECT_EQ(skp(c.setz), c.skp) << "Setz_Nr " << c.setz;
    }
}

// Within one level the steps alternate +, -, +, -, so two partners point at one parent.
TEST(EngineTree, PartnersShareTheirParent) {
    // The table above goes up to 32, so each smaller draw is the beginning of the same numbering.
    for (int n : {2, 4, 8, 16, 32}) {
        for (int r = 1; r < n; ++r) {
            // In a draw of 8 the final is row 4, whose step of +4 would lead to row 8, beyond the
            // last match.
            if (r == n / 2) continue;  // the final has no partner
            const int p = partnerRow(r, skp(r));
            ASSERT_GE(p, 1) << n << "/" << r;
            ASSERT_LT(p, n) << n << "/" << r;
            // Rows 4 and 12 are such partners: steps +4 and -4 both lead to row 8, one level up.
            // Going to the partner twice must come back to the start.
            EXPECT_EQ(partnerRow(p, skp(p)), r) << n << "/" << r;
            EXPECT_EQ(parentRow(p, skp(p)), parentRow(r, skp(r))) << n << "/" << r;
            EXPECT_EQ(mal(parentRow(r, skp(r))), mal(r) + 1) << n << "/" << r;
        }
    }
}

struct MatchCase {
    int m;
    std::pair<int, int> rows;
};

TEST(EngineTree, ParticipantsOfAMatchRow) {
    // R draw: R1-R3 in row 1, R2-R6 in row 2, R4-R12 in row 4, R10-R14 in row 6; the F final
    // F16-F48 in row 16.
    const MatchCase cases[] = {{1, {1, 2}},   {2, {1, 3}}, {4, {2, 6}},   {6, {5, 7}},
                               {16, {8, 24}}, {3, {3, 4}}, {12, {10, 14}}};
    // On level 1 the players stand in the match row and the one below, so row 3 has 3 and 4.
    // Higher up, the participants are the winners of the rows at equal distance above and below:
    // row 12 has 10 and 14.
    for (const auto& c : cases) EXPECT_EQ(participantsOfMatchRow(c.m, mal(c.m)), c.rows) << c.m;
    // Both positions of a first-round match lead to its upper row, 5 for positions 5 and 6.
    EXPECT_EQ(matchRowOfPlayerSlot(5), 5);
    EXPECT_EQ(matchRowOfPlayerSlot(6), 5);
}

TEST(EngineTree, SlotNamesAreThreeBlankPaddedCharacters) {
    EXPECT_EQ((SlotName{'S', 1}.padded()), "S1 ");
    EXPECT_EQ((SlotName{'F', 63}.padded()), "F63");
    // Padding blanks do not count, but a shorter name must not match a longer one that begins with
    // it.
    EXPECT_TRUE(sameSlot("S1", "S1 "));
    EXPECT_FALSE(sameSlot("S1", "S13"));
    EXPECT_FALSE(sameSlot("P1 ", "P13"));

    struct ParseCase {
        const char* text;
        std::optional<SlotName> slot;
    };
    // Trailing blanks are accepted, as table fields are padded. A leading blank, a leading zero, a
    // small letter or a third digit yields no slot.
    const ParseCase cases[] = {
        {"R1", SlotName{'R', 1}}, {"S13 ", SlotName{'S', 13}}, {"P47", SlotName{'P', 47}},
        {"", std::nullopt},       {"R", std::nullopt},         {"R0", std::nullopt},
        {"R07", std::nullopt},    {"1R", std::nullopt},        {"r1", std::nullopt},
        {"R123", std::nullopt},   {"S-1", std::nullopt},       {" S1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotName::parse(c.text), c.slot) << c.text;
}

struct LocateCase {
    const char* slot;
    // Row within one part, counted from 1 across all draws and not within the slot's own draw.
    int partRow;
    Side side;
    bool blocked, final;
};

TEST(EngineTree, Top48SlotsLocateTheirRows) {
    // Odd numbers are player sides and even ones winner sides, two to a row: S5 and S6 share row
    // 11. S13 is the seventh position of a draw that begins on row 9, hence row 15.
    const LocateCase cases[] = {
        {"R1", 1, Side::Player, false, false},   {"R8", 4, Side::Winner, false, true},
        {"R15", 8, Side::Player, false, false},  {"S13", 15, Side::Player, false, false},
        {"S6", 11, Side::Winner, false, false},  {"S5", 11, Side::Player, true, false},
        {"S22", 19, Side::Winner, false, false}, {"F10", 29, Side::Winner, true, false},
        {"F6", 27, Side::Winner, false, false},  {"F32", 40, Side::Winner, false, true},
        {"F63", 56, Side::Player, false, false}, {"P25", 57, Side::Player, false, false},
        {"P28", 58, Side::Winner, false, true},  {"P31", 60, Side::Player, false, false},
        {"P1", 69, Side::Player, false, false},  {"P2", 69, Side::Winner, false, true},
        {"P23", 80, Side::Player, false, false}, {"P44", 66, Side::Winner, false, true},
    };
    const SystemLayout& L = top48System();
    for (const auto& c : cases) {
        const auto ref = L.locate(*SlotName::parse(c.slot));
        ASSERT_TRUE(ref) << c.slot;
        EXPECT_EQ(ref->row(), c.partRow) << c.slot;
        EXPECT_EQ(ref->side, c.side) << c.slot;
        // Blocking belongs to one side and not to the row: S5 is blocked while S6 beside it is
        // open.
        EXPECT_EQ(L.isBlocked(*ref), c.blocked) << c.slot;
        EXPECT_EQ(L.isFinal(*ref), c.final) << c.slot;
    }
    // Slots the layout does not have: a last row's winner side, gaps between the P draws.
    for (const char* none : {"R16", "S32", "F64", "P4", "P24", "P32", "P40", "P48", "X1"})
        EXPECT_FALSE(L.locate(*SlotName::parse(none))) << none;
}

}  // namespace
