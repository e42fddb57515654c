/*
 * Fills the arrays of a group's cross table from its standings and its games, and picks the layout
 * by the number of placed players. The table is first built with places as rows and columns. As
 * soon as one counted game has a player without a place, that attempt is dropped and the whole
 * table is built again by start number. Deleted and locked games are left out in both passes.
 */
#include "groupstage/print_raster.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "groups/layouts/report_layouts.h"

namespace groupstage {

namespace {

constexpr int kSeats = groups::kRasterSeats;

// The evaluated groups print the 16-seat raster for 13 and 14 players as well.
constexpr groups::layouts::RasterSize kRasters[] = {
    {4, "e04raster", groups::layouts::e04raster},
    {8, "e08raster", groups::layouts::e08raster},
    {12, "e12raster", groups::layouts::e12raster},
    {16, "e16raster", groups::layouts::e16raster},
    {kSeats, "e20raster", groups::layouts::e20raster}};

// More players than any raster has rows for get the largest.
const groups::layouts::RasterSize& printRaster(int placed) {
    // The lookup result is dereferenced unchecked, so the cap keeps the request within the largest
    // entry of the table.
    return *groups::layouts::rasterFor(kRasters, std::min(placed, kSeats));
}

bool counts(const store::Table& games, int row) {
    return !games.isDeleted(row) && !games.isTrue(row, "sperr");
}

void enterGame(groups::RasterArrays& a, const store::Table& g, int row, int p, int q) {
    a.game(p, q) = static_cast<int>(g.intOr0(row, u"SÄTZE"));
    // The mirrored cell shows the match from B's side, with B's games as tens: satz_a 3 and satz_b
    // 1 give 1 * 10 + 3 = 13.
    a.game(q, p) = static_cast<int>(g.intOr0(row, "satz_b") * 10 + g.intOr0(row, "satz_a"));
    a.tSp[static_cast<std::size_t>(p - 1)] = {g.text(row, "name_a"), g.text(row, "verein_a"),
                                              g.text(row, "bezirk_a")};
    a.tSp[static_cast<std::size_t>(q - 1)] = {g.text(row, "name_b"), g.text(row, "verein_b"),
                                              g.text(row, "bezirk_b")};
}

void enterTotals(groups::RasterArrays& a, const store::Table& s, int row, int r, int place) {
    // Seats count from 1, the array from 0.
    auto& p = a.tP[static_cast<std::size_t>(r - 1)];
    // Padding the left number keeps the colons in line: 6 and 2 become " 6:2".
    p[0] = QString::number(s.intOr0(row, "punkt_a")).rightJustified(2, u' ') + u':' +
           QString::number(s.intOr0(row, "punkt_b"));
    p[1] = QString::number(s.intOr0(row, "satz_a")).rightJustified(3, u' ') + u':' +
           QString::number(s.intOr0(row, "satz_b"));
    p[2] = static_cast<int>(s.intOr0(row, "satz_diff"));
    p[3] = s.text(row, "zp");
    p[4] = s.text(row, "zsd");
    p[5] = QString::number(place).rightJustified(2, u' ') + u'.';
}

}  // namespace

PrintRaster dru_init_tabelle(const store::Table& standings, const store::Table& games) {
    std::vector<int> rows;
    for (int row = 0; row < standings.recordCount(); ++row) {
        if (!standings.isDeleted(row)) rows.push_back(row);
    }
    // A place is the position among the undeleted standings rows, counted from 1. Rows beyond
    // kSeats yield no place, which also leads to the table by start number.
    const auto placeOf = [&](long long nr) -> std::optional<int> {
        for (std::size_t k = 0; k < rows.size() && k < kSeats; ++k) {
            if (standings.intOr0(rows[k], "nr_a") == nr) return static_cast<int>(k) + 1;
        }
        return std::nullopt;
    };
    PrintRaster r;
    r.placed = static_cast<int>(rows.size());
    for (int row = 0; row < games.recordCount() && !r.byStartNumber; ++row) {
        if (!counts(games, row)) continue;
        const auto p = placeOf(games.intOr0(row, "nr_a"));
        const auto q = placeOf(games.intOr0(row, "nr_b"));
        if (!p || !q) {
            r.byStartNumber = true;
            break;
        }
        enterGame(r.arrays, games, row, *p, *q);
    }
    if (!r.byStartNumber) {
        for (std::size_t k = 0; k < rows.size() && k < kSeats; ++k) {
            enterTotals(r.arrays, standings, rows[k], static_cast<int>(k) + 1,
                        static_cast<int>(k) + 1);
        }
        return r;
    }
    // Games entered before the missing player was met sit at places, so they must go before start
    // numbers are used.
    r.arrays = groups::RasterArrays();
    const auto seat = [](long long nr) { return nr >= 1 && nr <= kSeats; };
    for (int row = 0; row < games.recordCount(); ++row) {
        if (!counts(games, row)) continue;
        const long long a = games.intOr0(row, "nr_a");
        const long long b = games.intOr0(row, "nr_b");
        // The numbers become array indexes, so a game with a number outside 1 to kSeats is left
        // out.
        if (seat(a) && seat(b)) {
            enterGame(r.arrays, games, row, static_cast<int>(a), static_cast<int>(b));
        }
    }
    // Here the row comes from the start number, while the printed place is still the position in
    // the standings.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const long long nr = standings.intOr0(rows[k], "nr_a");
        if (seat(nr)) {
            enterTotals(r.arrays, standings, rows[k], static_cast<int>(nr),
                        static_cast<int>(k) + 1);
        }
    }
    return r;
}

QString printRasterName(int placed) {
    return QString::fromLatin1(printRaster(placed).name);
}

platform::report::Layout printRasterLayout(int placed) {
    return printRaster(placed).layout();
}

}  // namespace groupstage
