/*
 * Compares the bracket with the player tables and collects the numbers that only the bracket
 * knows. The bracket is taken discipline by discipline and partition by partition; the caller
 * supplies table and registry for each partition, and the registry answers whether it knows a
 * number. A partition that findPartition refuses drops out in allPartitions and yields no entries.
 * bracketPerson then reads what a found row still tells about the person.
 */
#include "knockout/engine/missing_persons.h"

#include <algorithm>
#include <set>

namespace knockout::engine {

namespace {

std::vector<int> disciplinesOf(const store::Table& t, const SystemLayout& L) {
    std::vector<int> out;
    // A table not split by discipline still needs one pass, so the list holds a single 0 instead
    // of being empty.
    if (!L.perDiscipline) return {0};
    for (int row = 0; row < t.recordCount(); ++row) {
        const int d0 = int(t.intOr0(row, "D_0"));
        if (d0 > 0 && std::find(out.begin(), out.end(), d0) == out.end()) out.push_back(d0);
    }
    return out;
}

bool isStartDraw(const SystemLayout& L, const DrawDef& d) {
    return L.rules.startLetters.find(d.letter) != std::string_view::npos;
}

}  // namespace

std::vector<MissingPerson> missingPersons(const SystemLayout& L, const store::Table& bracket,
                                          const PersonTableOf& tableOf) {
    std::vector<MissingPerson> out;
    for (int d0 : disciplinesOf(bracket, L)) {
        for (const PartitionRef& p : allPartitions(bracket, L, d0)) {
            const PersonTable persons = tableOf(p);
            if (!persons.table || !persons.registry) continue;
            std::set<int> seen;
            // Start draws first, then the draws the losers come to.
            for (const bool starts : {true, false}) {
                for (const DrawDef& d : L.draws) {
                    if (isStartDraw(L, d) != starts) continue;
                    for (int setz = 1; setz <= d.size; ++setz) {
                        const int row = p.tableRow(d.rowOf(setz));
                        const int n = int(bracket.intOr0(row, "Lfd_nr"));
                        // Tested before the number is marked as seen, so that a row with a number
                        // but no name does not hide a later row that names the player.
                        if (n <= 0 || bracket.trimmed(row, "Spi").trimmed().isEmpty()) continue;
                        if (!seen.insert(n).second) continue;
                        if (!persons.registry->knows(*persons.table, n)) out.push_back({p, n, row});
                    }
                }
            }
        }
    }
    return out;
}

PlayerData bracketPerson(const store::Table& bracket, int row) {
    PlayerData d;
    d.name = bracket.trimmed(row, "Spi").trimmed();
    d.internalNr = bracket.trimmed(row, "InterneNr").trimmed();
    d.club = bracket.trimmed(row, "Verein").trimmed();
    d.district = bracket.trimmed(row, "Bezirk").trimmed();
    return d;
}

}  // namespace knockout::engine
