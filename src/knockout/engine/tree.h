#pragma once

#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The in-order binary tree of one draw. Rows are counted by their position in the draw
// (`Setz_Nr`, 1..n); every relation between slots follows from `Mal` and `Skp` alone.
namespace knockout::engine {

// Level of the row's winner slot: 1 + the trailing zero bits of the position.
constexpr int mal(int setz) {
    return 1 + std::countr_zero(static_cast<unsigned>(setz));
}

// Signed step to the parent row; the sign alternates +, -, +, - within one level.
constexpr int skp(int setz) {
    const int step = 1 << (mal(setz) - 1);
    return (setz / step) % 4 == 1 ? step : -step;
}

// The match row of the next match of row r's winner slot.
constexpr int parentRow(int r, int skp) {
    return r + skp;
}
// The row whose winner slot meets row r's winner slot in that match.
constexpr int partnerRow(int r, int skp) {
    return r + 2 * skp;
}

// The two rows whose slots meet in the match recorded in row m: player slots for level 1,
// winner slots above.
constexpr std::pair<int, int> participantsOfMatchRow(int m, int mal) {
    if (mal <= 1) return {m, m + 1};
    const int half = 1 << (mal - 2);
    return {m - half, m + half};
}

// The match of a player slot is recorded in the upper of its two rows.
constexpr int matchRowOfPlayerSlot(int r) {
    return r % 2 == 1 ? r : r - 1;
}

enum class Side { Player, Winner };

// A slot name such as "R1", "S13" or "P25": one letter and a number of at most two digits.
struct SlotName {
    char letter = 0;
    int number = 0;

    // As the bracket table holds it: padded with blanks to three characters, so that "S1"
    // never matches "S13".
    std::string padded() const;
    Side side() const { return number % 2 == 1 ? Side::Player : Side::Winner; }

    // A name as typed, scanned or read from a field (trailing blanks allowed); nothing for
    // anything that is no slot name.
    static std::optional<SlotName> parse(std::string_view text);

    friend bool operator==(const SlotName&, const SlotName&) = default;
};

// Two names as the table compares them: over three characters, blank padded.
bool sameSlot(std::string_view a, std::string_view b);

}  // namespace knockout::engine
