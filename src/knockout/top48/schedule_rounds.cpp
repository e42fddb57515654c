/*
 * Holds the fixed order of play: which part rows belong to each round and how the parts follow one
 * another. The panel's boxes and the automatic plan both index these lists, so a position in them
 * decides the box as well as the table.
 */
#include "knockout/top48/schedule_rounds.h"

#include <array>
#include <stdexcept>

#include "knockout/engine/top48_layout.h"

namespace knockout::top48 {
namespace {

// The order within a list matters and is not always ascending: in round 4, row 71 stands second
// and so gets table 2 or 14. Together the five lists must name 48 different rows.
constexpr std::array kRound1{1, 3, 5, 7, 9, 15, 17, 23, 25, 39, 41, 55};
constexpr std::array kRound2{2, 6, 10, 14, 18, 22, 26, 38, 42, 54, 65, 67};
constexpr std::array kRound3{4, 69, 12, 20, 28, 36, 44, 52, 61, 63, 66, 79};
constexpr std::array kRound4{16, 71, 32, 48, 57, 59, 62, 77};
constexpr std::array kRound5{40, 73, 58, 75};

constexpr std::array<Part, 4> kParts{{
    {Sex::Men, Half::Upper},
    {Sex::Men, Half::Lower},
    {Sex::Women, Half::Upper},
    {Sex::Women, Half::Lower},
}};

}  // namespace

std::span<const Part> allParts() {
    return kParts;
}

// The span points into constants and stays valid; a round outside 1-5 throws.
std::span<const int> roundRows(int round) {
    switch (round) {
        case 1:
            return kRound1;
        case 2:
            return kRound2;
        case 3:
            return kRound3;
        case 4:
            return kRound4;
        case 5:
            return kRound5;
    }
    throw std::out_of_range("no such schedule round");
}

int pairCount(int round) {
    return static_cast<int>(roundRows(round).size());
}

QString roundCaption(int round) {
    return QStringLiteral("Runde %1").arg(round);
}

// Finds the draw whose row range holds the part row, then counts from 1 within it: the draw's
// first row is match 1.
engine::SlotName winnerSlotOfRow(int partRow) {
    const engine::SystemLayout& layout = engine::top48System();
    for (const engine::DrawDef& d : layout.draws) {
        if (partRow >= d.firstRow && partRow <= d.lastRow())
            return layout.slotOf(d, partRow - d.firstRow + 1, engine::Side::Winner);
    }
    throw std::out_of_range("no such part row");
}

}  // namespace knockout::top48
