/*
 * Turns one group's standings and game tables into a cross table indexed from 1, first by place
 * and, if that does not work out, by start number. The place run is given up at the first counting
 * game whose player has no standings row or stands below place g; the table is then cleared and
 * filled from the beginning, so the two numberings never mix. The standings rows must already be
 * in place order, because a place is simply the position among the undeleted rows.
 */
#include "groupstage/cross_table.h"

#include <optional>

namespace groupstage {

namespace {

CrossTable cleared(int g) {
    CrossTable x;
    x.g = g;
    // Slot 0 stays unused so that places and start numbers serve directly as indices.
    x.t.assign(g + 1, std::vector<int>(g + 1, 0));
    x.tSp.assign(g + 1, {});
    x.tP.assign(g + 1, {});
    return x;
}

bool counts(const store::Table& games, int row) {
    return !games.isDeleted(row) && !games.isTrue(row, "sperr");
}

CrossTotals totalsOf(const store::Table& s, int row, int place) {
    CrossTotals p;
    p.points = QString::number(s.intOr0(row, "punkt_a")).rightJustified(2, u' ') + u':' +
               QString::number(s.intOr0(row, "punkt_b"));
    p.games = QString::number(s.intOr0(row, "satz_a")).rightJustified(3, u' ') + u':' +
              QString::number(s.intOr0(row, "satz_b"));
    p.sdiff = static_cast<int>(s.intOr0(row, "satz_diff"));
    p.balldiff = static_cast<int>(s.intOr0(row, "ball_diff"));
    p.zp = s.text(row, "zp");
    p.zsd = s.text(row, "zsd");
    p.zball = s.text(row, "balldiff");
    p.place = QString::number(place).rightJustified(2, u' ') + u'.';
    return p;
}

void enterGame(CrossTable& x, const store::Table& games, int row, int pa, int pb) {
    x.t[pa][pb] = static_cast<int>(games.intOr0(row, u"SÄTZE"));
    // The same result seen from the other side: 3 games for a and 1 for b give 1 * 10 + 3 = 13.
    x.t[pb][pa] = static_cast<int>(games.intOr0(row, "satz_b") * 10 + games.intOr0(row, "satz_a"));
    x.tSp[pa] = {games.text(row, "name_a"), games.text(row, "verein_a"),
                 games.text(row, "bezirk_a")};
    x.tSp[pb] = {games.text(row, "name_b"), games.text(row, "verein_b"),
                 games.text(row, "bezirk_b")};
}

std::vector<int> standingsRows(const store::Table& s) {
    std::vector<int> rows;
    for (int row = 0; row < s.recordCount(); ++row) {
        if (!s.isDeleted(row)) rows.push_back(row);
    }
    return rows;
}

}  // namespace

CrossTable ini_html_tab(const store::Table& standings, const store::Table& games, int g) {
    CrossTable x = cleared(g);
    const std::vector<int> rows = standingsRows(standings);
    for (std::size_t k = 0; k < rows.size() && static_cast<int>(k) < g; ++k) {
        x.tP[k + 1] = totalsOf(standings, rows[k], static_cast<int>(k) + 1);
    }
    // Also finds rows beyond place g, so the caller has to check the upper bound; with a repeated
    // number the first row wins.
    const auto placeOf = [&](long long nr) -> std::optional<int> {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (standings.intOr0(rows[k], "nr_a") == nr) return static_cast<int>(k) + 1;
        }
        return std::nullopt;
    };
    bool fallback = false;
    for (int row = 0; row < games.recordCount() && !fallback; ++row) {
        if (!counts(games, row)) continue;
        const auto pa = placeOf(games.intOr0(row, "nr_a"));
        const auto pb = placeOf(games.intOr0(row, "nr_b"));
        if (!pa || !pb || *pa > g || *pb > g) {
            fallback = true;
            break;
        }
        enterGame(x, games, row, *pa, *pb);
    }
    if (!fallback) return x;

    x = cleared(g);
    x.byStartNumber = true;
    const auto inRange = [g](long long nr) { return nr >= 1 && nr <= g; };
    for (int row = 0; row < games.recordCount(); ++row) {
        if (!counts(games, row)) continue;
        const long long a = games.intOr0(row, "nr_a");
        const long long b = games.intOr0(row, "nr_b");
        // Start numbers outside 1..g have no row or column, so such a game is left out.
        if (inRange(a) && inRange(b))
            enterGame(x, games, row, static_cast<int>(a), static_cast<int>(b));
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const long long nr = standings.intOr0(rows[k], "nr_a");
        // The index is the start number here, but the printed place still comes from the standings
        // order: number 5 in the second row gives tP[5] the place " 2.".
        if (inRange(nr)) x.tP[nr] = totalsOf(standings, rows[k], static_cast<int>(k) + 1);
    }
    return x;
}

}  // namespace groupstage
