/*
 * Lists one round of a bracket field by computing where its matches lie, without consulting a
 * layout. Each match is read from three places: two participant rows and the winner's row between
 * them, which in round 1 is the upper player's own row. The table is not changed.
 */
#include "knockout/engine/decided_matches.h"

namespace knockout::engine {

namespace {

bool standsInSlot(int number, const QString& name) {
    // Negative numbers pass the first test; a slot marked -98 drops out because its name is blank.
    return number != 0 && !name.trimmed().isEmpty() && !name.startsWith(u"<Tisch:");
}

}  // namespace

std::vector<DecidedMatch> decidedMatches(const store::Table& bracket,
                                         const std::vector<int>& fieldRows, int round) {
    std::vector<DecidedMatch> out;
    const int n = static_cast<int>(fieldRows.size());
    if (round < 1) return out;
    const int h = 1 << (round - 1);
    auto row = [&](int p) { return fieldRows[static_cast<std::size_t>(p - 1)]; };
    auto number = [&](int p, const char* f) { return static_cast<int>(bracket.intOr0(row(p), f)); };
    auto name = [&](int p, const char* f) { return bracket.trimmed(row(p), f); };
    // In round 3 of eight rows, h is 4 and first is 2: rows 2 and 6 meet, and the winner stands in
    // row 4. In round 2 the pairs are rows 1 and 3, then 5 and 7.
    const int first = round == 1 ? 1 : h / 2;
    const int step = round == 1 ? 2 : 2 * h;
    for (int p = first; p <= n; p += step) {
        DecidedMatch m;
        m.position = p;
        int winnerRow = p;
        if (round == 1) {
            if (p + 1 > n) break;
            m.numberA = number(p, "Lfd_nr");
            m.nameA = name(p, "Spi");
            m.numberB = number(p + 1, "Lfd_nr");
            m.nameB = name(p + 1, "Spi");
        } else {
            winnerRow = p + h / 2;
            if (p + h > n) break;
            m.numberA = number(p, "G_Nr1");
            m.nameA = name(p, "Gew");
            m.numberB = number(p + h, "G_Nr1");
            m.nameB = name(p + h, "Gew");
        }
        m.winnerNumber = number(winnerRow, "G_Nr1");
        m.winner = name(winnerRow, "Gew");
        m.result = name(winnerRow, "Ergebnis");
        if (!standsInSlot(m.numberA, m.nameA) || m.winner.isEmpty() ||
            !standsInSlot(m.numberB, m.nameB))
            continue;
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace knockout::engine
