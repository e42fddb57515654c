#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>

namespace store {
class Table;
}

// The arrays behind the cross-table rasters, by start number 1..20: t the games of the row
// player against the column player as A * 10 + B, tSp name, club and district, tP the totals
// (match points, games, game difference, head-to-head points and difference, place).
namespace groups {

inline constexpr int kRasterSeats = 20;

struct RasterArrays {
    std::array<std::array<int, kRasterSeats>, kRasterSeats> t{};
    std::array<std::array<QString, 3>, kRasterSeats> tSp;
    // Column 3 (index 2) is a number, the others text; all empty at first, column 3 0.
    std::array<std::array<QVariant, 6>, kRasterSeats> tP;
    RasterArrays();

    // 1-based, as the layouts and the lists name them.
    int& game(int a, int b) { return t.at(a - 1).at(b - 1); }
    int game(int a, int b) const { return t.at(a - 1).at(b - 1); }
};

// Fills tSp from the unlocked games of a game table: seat nr_a with A's name, club and
// district, seat nr_b with B's. Seats outside 1..20 are ignored.
void fillPlayers(RasterArrays& arrays, const store::Table& games);
// Fills t from the unlocked games: A's view from SÄTZE, B's from satz_b * 10 + satz_a.
void fillResults(RasterArrays& arrays, const store::Table& games);

// The arrays as report values: "t_<row>_<col>", "tSp_<row>_<col>", "tP_<row>_<col>", all 1-based.
QVariantMap rasterValues(const RasterArrays& arrays);

// A game value a * 10 + b as "a:b"; 0 (not played) as empty.
QString matchScore(int value);

}  // namespace groups
