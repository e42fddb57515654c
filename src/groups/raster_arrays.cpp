/*
 * Fills and reads the arrays behind a group's raster. fillPlayers() and fillResults() take over
 * the unlocked games of the table, start number n landing at index n - 1, and rasterValues()
 * flattens the arrays into named values for the report. The totals in tP stay as the constructor
 * sets them, since neither fill touches them.
 */
#include "groups/raster_arrays.h"

#include "store/dbf_table.h"

namespace groups {

RasterArrays::RasterArrays() {
    for (auto& row : tP) {
        row.fill(QString());
        row[2] = 0;
    }
}

namespace {

bool validSeat(long long n) {
    return n >= 1 && n <= kRasterSeats;
}

template <typename F>
void forUnlockedGames(const store::Table& games, F f) {
    for (int r = 0; r < games.recordCount(); ++r)
        if (!games.isDeleted(r) && !games.isTrue(r, "sperr")) f(r);
}

}  // namespace

void fillPlayers(RasterArrays& arrays, const store::Table& games) {
    const bool districts = games.hasField("bezirk_a");
    forUnlockedGames(games, [&](int r) {
        const struct {
            const char* nr;
            const char* name;
            const char* club;
            const char* district;
        } sides[] = {{"nr_a", "name_a", "verein_a", "bezirk_a"},
                     {"nr_b", "name_b", "verein_b", "bezirk_b"}};
        // A seat may turn up in several games; each one overwrites its row, so the last unlocked
        // game in the table decides.
        for (const auto& s : sides) {
            const long long n = games.intOr0(r, s.nr);
            if (!validSeat(n)) continue;
            auto& row = arrays.tSp.at(static_cast<std::size_t>(n - 1));
            row[0] = games.trimmed(r, s.name);
            row[1] = games.trimmed(r, s.club);
            row[2] = districts ? games.trimmed(r, s.district) : QString();
        }
    });
}

// A game between seats 2 and 5 fills two cells, game(2, 5) and game(5, 2). With satz_a 3 and
// satz_b 1 the second becomes 1 * 10 + 3 = 13.
void fillResults(RasterArrays& arrays, const store::Table& games) {
    forUnlockedGames(games, [&](int r) {
        const long long a = games.intOr0(r, "nr_a");
        const long long b = games.intOr0(r, "nr_b");
        if (!validSeat(a) || !validSeat(b)) return;
        arrays.game(int(a), int(b)) = int(games.intOr0(r, u"SÄTZE"));
        arrays.game(int(b), int(a)) =
            int(games.intOr0(r, "satz_b") * 10 + games.intOr0(r, "satz_a"));
    });
}

QVariantMap rasterValues(const RasterArrays& arrays) {
    QVariantMap v;
    for (int r = 1; r <= kRasterSeats; ++r) {
        for (int c = 1; c <= kRasterSeats; ++c)
            v.insert(QStringLiteral("T_%1_%2").arg(r).arg(c), arrays.game(r, c));
        for (int c = 1; c <= 3; ++c)
            v.insert(QStringLiteral("TSP_%1_%2").arg(r).arg(c),
                     arrays.tSp.at(std::size_t(r - 1)).at(std::size_t(c - 1)));
        for (int c = 1; c <= 6; ++c)
            v.insert(QStringLiteral("TP_%1_%2").arg(r).arg(c),
                     arrays.tP.at(std::size_t(r - 1)).at(std::size_t(c - 1)));
    }
    return v;
}

// Splits at the tens: 31 gives "3:1" and 3 gives "0:3".
QString matchScore(int value) {
    if (value == 0) return {};
    return QStringLiteral("%1:%2").arg(value / 10).arg(value % 10);
}

}  // namespace groups
