#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "knockout/engine/tree.h"

// What differs between the knock-out systems, as data: the engine plays every system from one
// of these descriptors.
namespace knockout::engine {

enum class System { Top48, Top24A, Top24B, Ko16, Ko8 };

// Which of the bracket table's field sets a system uses (27, 26 or 29 fields).
enum class FieldSet { Top48, Top24, MainConsolation };

// One independent set of draws in the table; row r of it is record first + r - 1.
struct PartitionDef {
    std::string_view key;
    char d1;               // `D_1`
    std::string_view d2;   // `D_2`, empty where the table has none
    int first;             // first record
    int numberBase;        // player number = numberBase + partition row
    int placeOffset;       // added to `P_Nr` for the places this partition decides
    int groupPlaceOffset;  // added to a start slot's group place (the Top48 lower half: 3)
};

// One draw of a partition, a tree of `size` rows.
struct DrawDef {
    int d3;          // `D_3`
    char letter;     // R, S, F or P
    int size;        // rows; a power of two
    int firstRow;    // partition row of `Setz_Nr` 1
    int slotBase;    // added to the slot numbers (even), so that P draws do not collide
    int finalPlace;  // `P_Nr` of the final slot's row
    std::span<const int> blockedPlayerSetz;  // `Lfd_nr` -99
    std::span<const int> blockedWinnerSetz;  // `G_Nr1` -99

    int rowOf(int setz) const { return firstRow + setz - 1; }
    // The row of the final slot: the winner slot with the largest `Mal`.
    int finalSetz() const { return size / 2; }
    int lastRow() const { return firstRow + size - 1; }
};

// The loser of the match decided into `from` goes to `to`; `verl` is the number the table
// keeps for it.
struct RouteDef {
    SlotName from;
    SlotName to;
    int verl;
};

// A number the builder writes into `Verl` of one row where the table keeps it apart from the
// loser routes: it marks how the table was built, and no operation reads it.
struct VerlMark {
    int d3;
    int setz;
    int verl;
};

// A start slot and the group place seeded into it.
// Group 0: a seed position, filled by the seeding table from the number of groups.
struct StartDef {
    SlotName slot;
    char group;
    int groupPlace;
};

// Seed positions 1..N of a draw R: R1, R3, ..., R(2N-1).
template <std::size_t N>
constexpr std::array<StartDef, N> seedPositions() {
    std::array<StartDef, N> out{};
    for (std::size_t k = 0; k < N; ++k) out[k] = {{'R', static_cast<int>(2 * k + 1)}, 0, 0};
    return out;
}

enum class MoveScope { WithinPartition, MainAndConsolation };

// The switches by which the systems' operations differ.
struct Rules {
    int winningGames;        // 0: chosen per discipline
    bool callRequired;       // false: a setting decides
    int scheduleMax;         // highest table a schedule call may take; 0: no schedule
    bool takeBackKeepsPlan;  // the take-back keeps `T_1`, `Z_1`, `Aufruf_am`, `R1`
    bool clearR1OnResult;
    bool autoByesFirstRound;
    bool autoByesAfterResult;
    std::string_view startLetters;  // draws whose odd slots are start slots
    MoveScope moves;
    bool verlHoldsRoutes;    // `Verl` carries the loser routes (written, never read)
    int lastRowSkpOverride;  // 0: rule; otherwise `Skp` of the first draw's last row
};

// Where a slot name lives in a partition.
struct SlotRef {
    const DrawDef* draw;
    int setz;
    Side side;
    int row() const { return draw->rowOf(setz); }
};

struct SystemLayout {
    System system;
    std::string_view table;
    FieldSet fields;
    int partitionRows;
    std::span<const PartitionDef> partitions;
    std::span<const DrawDef> draws;
    std::span<const RouteDef> routes;
    std::span<const StartDef> starts;
    Rules rules;
    std::span<const VerlMark> verlMarks{};  // where `Verl` does not hold the routes
    // One block of the partitions per discipline (`D_0`): `first` and `RNO` count within the
    // block, and the blocks lie together in the order they were made.
    bool perDiscipline = false;

    // The draw and row of a slot name, blocked or not; nothing when the layout has no such
    // slot (a last row's missing winner slot included).
    std::optional<SlotRef> locate(SlotName slot) const;
    bool isBlocked(const SlotRef& ref) const;
    bool isFinal(const SlotRef& ref) const;
    // The slot a row's `FD1` (player side) or `FD2` (winner side) names.
    SlotName slotOf(const DrawDef& draw, int setz, Side side) const;
    const RouteDef* routeFrom(SlotName winnerSlot) const;
    int totalRows() const { return partitionRows * static_cast<int>(partitions.size()); }
};

}  // namespace knockout::engine
