/*
 * Gives the qualifiers their positions in the knock-out draw. seedQualifiers picks the draw size
 * and, by it, one of two ways: up to 32 places a stored table names group and place for the
 * positions; above that a computed sequence is dealt out, with the players of a group alternating
 * between the halves where possible. Both write setzNr into the caller's rows, where 0 means not
 * placed, and lead sorted copies back to these rows by their order value. The rows have to come in
 * collection order, since the last one tells the number of groups.
 */
#include "bridge/seeding.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

#include "shell/seeding_tables.h"

namespace bridge {

namespace {

// An entry that reads as a non-zero number, else 0 (blank, or a lone "-").
int entryOf(const store::Table& t, int row, int field) {
    bool ok = false;
    const int v = t.trimmed(row, field).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The sign of group matters: 3 asks for the qualifier of group 3 with this place, -3 bars just
// that one from the position, and 0 names nobody.
struct SeedRow {
    int position;
    int place;
    int group;
};

int qualifierAt(const std::vector<QualifierRow>& rows, int group, int platz) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].gruppe00 == group && rows[i].platz == platz) return static_cast<int>(i);
    }
    return -1;
}

int indexOfOrder(const std::vector<QualifierRow>& rows, int order) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].order == order) return static_cast<int>(i);
    }
    return -1;
}

// The distribution: the qualifiers the exact entries left over, into the free places of the
// negative entries.
void distribute(std::vector<QualifierRow>& rows, std::vector<SeedRow> seatsLeft) {
    std::stable_sort(seatsLeft.begin(), seatsLeft.end(), [](const SeedRow& a, const SeedRow& b) {
        return -a.group < -b.group;  // excluded group ascending; ties stay in position order
    });
    std::vector<QualifierRow> unplaced;
    for (const QualifierRow& q : rows) {
        if (q.setzNr == 0) unplaced.push_back(q);
    }
    std::vector<bool> taken(seatsLeft.size(), false);
    std::vector<int> left;  // orders of the qualifiers that found no slot
    for (const QualifierRow& q : byPlatz(unplaced)) {
        int found = -1;
        // Searched from the back, so the seat barring the highest group is tried first. Say three
        // seats for the second places bar groups 1, 2 and 3, and the seconds come from groups 3,
        // 2, 1: group 3 gets the middle seat, group 2 the last, and group 1 finds just its own
        // barred seat.
        for (int s = static_cast<int>(seatsLeft.size()) - 1; s >= 0 && found < 0; --s) {
            if (taken[s]) continue;
            if (-seatsLeft[s].group == q.gruppe00 && seatsLeft[s].place == q.platz) continue;
            found = s;
        }
        if (found < 0) {
            left.push_back(q.order);
            continue;
        }
        taken[found] = true;
        rows[indexOfOrder(rows, q.order)].setzNr = seatsLeft[found].position;
    }
    // Whoever met no seat but a barred one takes the first free one after all, as group 1 does in
    // that case. If the seats run out, setzNr stays 0.
    for (int order : left) {
        for (std::size_t s = 0; s < seatsLeft.size(); ++s) {
            if (taken[s]) continue;
            taken[s] = true;
            rows[indexOfOrder(rows, order)].setzNr = seatsLeft[s].position;
            break;
        }
    }
}

}  // namespace

// Each further sixteen doubles the draw: 16 qualifiers give 16, 17 give 32, 33 give 64, 49 give
// 128. The max serves 0 qualifiers, where the shift alone gives 8.
int drawSize(int qualifiers) {
    const int sixteens = (qualifiers + 15) / 16;
    return std::max(16, 1 << (sixteens + 3));
}

// Doubles the sequence until it is long enough. From 1, 4, 3, 2 the values move apart to 1, 0, 0,
// 4, 3, 0, 0, 2, and filling each pair up to the sum 9 gives 1, 8, 5, 4, 3, 6, 7, 2.
std::vector<int> seedingCodeTable(int size) {
    std::vector<int> t{1, 4, 3, 2};
    while (static_cast<int>(t.size()) < size) {
        const int m = static_cast<int>(t.size()) * 2;
        t.resize(m, 0);
        // Rows are counted from 1 here, as the pairs (2k - 1, 2k) are.
        for (int r = m / 2; r >= 1; --r) {
            const int target = r % 2 == 1 ? 2 * r - 1 : 2 * r;
            if (target == r) continue;
            // The loop runs downwards because a target can hold a value itself: row 4 has to move
            // to 8 before row 2 comes to 4.
            t[target - 1] = t[r - 1];
            t[r - 1] = 0;
        }
        for (int k = 0; k < m; k += 2) {
            if (t[k] == 0) {
                t[k] = m + 1 - t[k + 1];
            } else {
                t[k + 1] = m + 1 - t[k];
            }
        }
    }
    t.resize(size);
    return t;
}

platform::Outcome seedFromTable(std::vector<QualifierRow>& rows, const store::Table& table) {
    if (rows.empty()) return {};
    // The last row carries the highest group number; a single group uses the columns for two.
    const int groups = std::max(2, rows.back().gruppe00);
    const int placeField = table.fieldIndex(QStringLiteral("g%1_pl").arg(groups));
    const int groupField = table.fieldIndex(QStringLiteral("g%1_gr").arg(groups));
    if (placeField < 0 || groupField < 0) {
        return platform::refused(platform::toTell(
            QStringLiteral("Für %1 Gruppen enthält die Setz-Tabelle  '%2'  keine Setzfolge !\r\r"
                           "(Bitte weniger Gruppen für diese KO-Disziplin festlegen.)")
                .arg(groups)
                .arg(QFileInfo(table.path()).completeBaseName().toUpper()),
            QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation));
    }
    // Cleared after the refusal above, so a refused draw leaves the old positions. The zeros then
    // mark who is still to be placed.
    for (QualifierRow& q : rows) q.setzNr = 0;
    std::vector<SeedRow> seeds;
    for (int r = 0; r < table.recordCount(); ++r) {
        if (table.isDeleted(r)) continue;
        seeds.push_back({static_cast<int>(table.intOr0(r, "setznr")), entryOf(table, r, placeField),
                         entryOf(table, r, groupField)});
    }
    std::stable_sort(seeds.begin(), seeds.end(), [](const SeedRow& a, const SeedRow& b) {
        if (a.place != b.place) return a.place < b.place;
        return a.position < b.position;
    });
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const SeedRow& s = seeds[i];
        if (s.place == 0 || s.group == 0) continue;  // names nobody
        if (s.group > 0) {
            const int q = qualifierAt(rows, s.group, s.place);
            if (q >= 0) rows[q].setzNr = s.position;
            continue;
        }
        const bool someLeft = std::any_of(rows.begin(), rows.end(),
                                          [](const QualifierRow& q) { return q.setzNr == 0; });
        if (!someLeft) continue;
        distribute(rows, std::vector<SeedRow>(seeds.begin() + i, seeds.end()));
        break;
    }
    return {};
}

// Deals the positions out in byPlGr order. With 8 places and three groups of two, the firsts get
// 1, 8 and 5. The second of group 1 would be next for 4, but 1 lies in the upper half too, so it
// takes 6; the other two get 4 and 3.
void seedByCodeTable(std::vector<QualifierRow>& rows, int size) {
    const std::vector<int> code = seedingCodeTable(size);
    std::vector<bool> used(code.size(), false);
    std::map<int, bool> upperOf;  // group order number -> its last qualifier went to the upper half
    const auto upper = [size](int position) { return position <= size / 2; };
    for (QualifierRow& q : rows) q.setzNr = 0;
    for (const QualifierRow& s : byPlGr(rows)) {
        int candidate = -1;
        for (std::size_t r = 0; r < code.size() && candidate < 0; ++r) {
            if (!used[r]) candidate = static_cast<int>(r);
        }
        if (candidate < 0) break;
        const auto remembered = upperOf.find(s.gruppe00);
        if (remembered == upperOf.end()) {
            upperOf[s.gruppe00] = upper(code[candidate]);
        } else {
            if (remembered->second == upper(code[candidate])) {
                for (std::size_t r = 0; r < code.size(); ++r) {
                    if (!used[r] && upper(code[r]) != remembered->second) {
                        candidate = static_cast<int>(r);
                        break;
                    }
                }
            }
            remembered->second = !remembered->second;
        }
        used[candidate] = true;
        rows[indexOfOrder(rows, s.order)].setzNr = code[candidate];
    }
}

platform::Outcome seedQualifiers(const store::WorkFolder& work, std::vector<QualifierRow>& rows,
                                 int* size) {
    const int n = static_cast<int>(rows.size());
    if (n > kMostQualifiers) {
        return platform::refused(platform::toTell(
            QStringLiteral("%1 qualifizierte Spieler sind zu viele für ein KO-Feld !\r\r"
                           "(Höchstens %2 Spieler, das größte KO-Feld hat 512 Plätze.)")
                .arg(n)
                .arg(kMostQualifiers),
            QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation));
    }
    *size = drawSize(n);
    // The size is set before the table is read, so the caller has it even when seedFromTable
    // refuses; too many qualifiers leave it untouched.
    if (*size > 32) {
        seedByCodeTable(rows, *size);
        return {};
    }
    shell::createSeedingTables(work);
    const QString name = QString::fromLatin1(*size == 16 ? tables::kG8_16er : tables::kG16_32er);
    return seedFromTable(rows, store::Table::load(work.tablePath(name)));
}

}  // namespace bridge
