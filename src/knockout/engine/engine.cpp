/*
 * Answers questions about a bracket and carries out changes to it as a whole. Queries use a state
 * object in Read mode on the live tables. A change works on copies, which reach the live tables
 * through commit; leaving earlier discards them. The consistency check compares the bracket's
 * calls with the table occupancy in both directions.
 */
#include "knockout/engine/engine.h"

#include <algorithm>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/bracket_state.h"

namespace knockout::engine {

using namespace detail;

QString VoidEntry::text() const {
    return QString::fromStdString(upper.padded()).trimmed() + u'-' +
           QString::fromStdString(lower.padded()).trimmed();
}

Engine::Engine(const SystemLayout& layout, EngineTables tables, const PlayerRegistry* registry,
               Prompts& prompts, Clock clock)
    : L_(layout), t_(tables), registry_(registry), prompts_(prompts), clock_(std::move(clock)) {}

int Engine::winningGames() const {
    // A number fixed by the layout outranks the one held by the engine; 3 applies when neither is
    // positive.
    return L_.rules.winningGames > 0 ? L_.rules.winningGames
                                     : (winningGames_ > 0 ? winningGames_ : 3);
}

FoundPartition Engine::partition(std::string_view key, int d0) const {
    return findPartition(*t_.bracket, L_, key, d0);
}

// Needs the layout alone and reads no table, so it says nothing about whether the match can be
// played yet.
std::optional<MatchRef> Engine::resolve(const PartitionRef& p, SlotName slot) const {
    const auto found = matchOf(L_, slot);
    if (!found) return std::nullopt;
    return MatchRef{p, *found, slot};
}

Readiness Engine::readiness(const MatchRef& m) const {
    const Work w(L_, t_, Work::Read);
    return w.readiness(m);
}

std::vector<MatchRef> Engine::matches(const PartitionRef& p) const {
    const Work w(L_, t_, Work::Read);
    return w.matches(p);
}

std::vector<int> Engine::freeTables() const {
    return Occupancy(*t_.occupancy, t_.maxTables).freeTables();
}

// The bracket is always copied back, the other tables only when flagged, so an operation that
// edits players must set playersChanged or its edit is lost. The list of voided matches is moved
// out, so w should not be used for results afterwards.
OpResult Engine::commit(Work& w, OpResult r) {
    *t_.bracket = w.bracket;
    if (w.occupancyChanged) {
        *t_.occupancy = w.occupancyTable;
        r.occupancyChanged = true;
    }
    if (r.playersChanged && t_.players && w.players) *t_.players = *w.players;
    r.voided = std::move(w.voided);
    return r;
}

std::vector<PlaceEntry> Engine::places(const PartitionRef& p) const {
    const Work w(L_, t_, Work::Read);
    std::vector<PlaceEntry> out;
    for (const DrawDef& d : L_.draws) {
        const SlotName fin = L_.slotOf(d, d.finalSetz(), Side::Winner);
        // The offset shifts a whole partition: a finalPlace of 3 with an offset of 8 gives places
        // 11 and 12.
        const int place = d.finalPlace + p.def->placeOffset;
        PlaceEntry first{place, 0, {}}, second{place + 1, 0, {}};
        // While the final is open or merely called, both places are still listed, with number 0
        // and no name.
        if (w.holdsPlayer(p, fin)) {
            first.number = w.number(p, fin);
            first.name = w.name(p, fin);
            // The final's participants: the loser is the one who is not the winner, by number.
            const auto [u, l] = participantsOfMatchRow(d.finalSetz(), mal(d.finalSetz()));
            // If the final is also the draw's first round, its participants stand in player slots,
            // otherwise in winner slots.
            const Side side = mal(d.finalSetz()) <= 1 ? Side::Player : Side::Winner;
            for (int setz : {u, l}) {
                const SlotName s = L_.slotOf(d, setz, side);
                const int n = w.number(p, s);
                // Empty and marked slots have no positive number, so a final won by a bye leaves
                // the second place open.
                if (n > 0 && n != first.number) {
                    second.number = n;
                    second.name = w.name(p, s);
                }
            }
        }
        out.push_back(first);
        out.push_back(second);
    }
    // The draws need not be listed in the order of their places.
    std::sort(out.begin(), out.end(),
              [](const PlaceEntry& a, const PlaceEntry& b) { return a.place < b.place; });
    return out;
}

// Tables are released directly rather than through uncall, so the result reports no voided
// matches.
OpResult Engine::clearPartition(const PartitionRef& p) {
    Work w(L_, t_, Work::Change);
    // Every call of the partition gives its table back first.
    for (const MatchRef& m : w.matches(p))
        if (w.isCalled(m)) w.releaseTable(m);
    // Then the rows as freshly built, with their -99 marks, final places and "ge".
    store::Table fresh(w.bracket.path(), w.bracket.layout());
    // Builds the complete bracket in a scratch table with the live table's layout, so field
    // indexes agree between the two. Only this partition's rows are then copied over.
    writeBracketRows(fresh, L_);
    // The partition's first row counts from 1: with first at 65, its fresh rows start at index 64.
    // The live row comes from tableRow instead, since the live table may hold several disciplines.
    const int freshFirst = p.def->first - 1;
    for (int r = 1; r <= L_.partitionRows; ++r) {
        const int row = p.tableRow(r);
        for (int f = 0; f < fresh.fieldCount(); ++f) {
            const QString& field = fresh.layout()[f].name;
            // Record number and discipline stay with the row.
            if (field == u"RNO" || field == u"D_0" || field == u"Bemerkung" || field == u"Ak")
                continue;
            w.bracket.setRaw(row, f, fresh.raw(freshFirst + r - 1, f));
        }
    }
    OpResult res;
    res.bracketChanged = true;
    if (w.players && registry_) {
        // Frees the numbers in the working copy of the player list; the flag below makes commit
        // take that copy over.
        for (int r = 1; r <= L_.partitionRows; ++r) registry_->free(*w.players, p.number(r));
        res.playersChanged = true;
    }
    return commit(w, res);
}

namespace {

QString keyText(const PartitionRef& p) {
    QString k = QString::fromLatin1(p.def->key.data(), qsizetype(p.def->key.size()));
    return p.d0 > 0 ? QStringLiteral("%1 %2").arg(p.d0).arg(k) : k;
}

// The disciplines of a main/consolation table, or just 0 for a Top table.
std::vector<int> disciplines(const store::Table& t, const SystemLayout& L) {
    std::vector<int> out;
    if (L.fields != FieldSet::MainConsolation) return {0};
    for (int row = 0; row < t.recordCount(); ++row) {
        const int d0 = int(t.intOr0(row, "D_0"));
        if (std::find(out.begin(), out.end(), d0) == out.end()) out.push_back(d0);
    }
    return out;
}

}  // namespace

// Runs in two passes. The first checks each call against its table and remembers the tables that
// fit; the second reports occupied tables that no call accounts for. An empty list means no
// mismatch was found.
QStringList Engine::check() const {
    const Work w(L_, t_, Work::Read);
    QStringList problems;
    std::vector<int> explained;
    for (int d0 : disciplines(w.bracket, L_)) {
        for (const PartitionRef& p : allPartitions(w.bracket, L_, d0)) {
            for (const MatchRef& m : w.matches(p)) {
                const Readiness rd = w.readiness(m);
                const bool called = w.isCalled(m);
                const QString id =
                    keyText(p) + u' ' + VoidEntry{m.match.upper, m.match.lower, true}.text();
                // The call marker in the winner slot and the participants' states are stored
                // separately and must agree.
                if (called != (rd == Readiness::Called))
                    problems << id + QStringLiteral(": Aufruf und Status passen nicht");
                // A pair without any positive number may be decided without a winner, so it is not
                // reported.
                if (rd == Readiness::Decided && w.number(p, m.match.winner) <= 0 &&
                    (w.number(p, m.match.upper) > 0 || w.number(p, m.match.lower) > 0))
                    problems << id + QStringLiteral(": entschieden ohne Gewinner");
                if (!called) continue;
                const int mr = w.matchRow(m);
                const int table = w.bracket.trimmed(mr, "T_1").trimmed().toInt();
                const TableEntry e = w.occupancy.entry(table);
                // Being occupied is not enough: call time and both numbers must match, otherwise
                // the table belongs to another call. Such a table is not added to explained and
                // can be reported again below.
                if (w.occupancy.isFree(table) ||
                    e.calledAt != w.bracket.dateTime(mr, "Aufruf_am") ||
                    e.number1 != w.number(p, m.match.upper) ||
                    e.number2 != w.number(p, m.match.lower))
                    problems << id + QStringLiteral(": Tisch %1 nicht belegt").arg(table);
                else
                    explained.push_back(table);
            }
        }
    }
    // Tables are numbered from 1.
    for (int t = 1; t <= w.occupancy.tableCount(); ++t) {
        if (w.occupancy.isFree(t)) continue;
        if (w.occupancy.entry(t).feld816 != t_.feld816) continue;  // the other system's call
        if (std::find(explained.begin(), explained.end(), t) == explained.end())
            problems << QStringLiteral("Tisch %1 belegt ohne Aufruf").arg(t);
    }
    return problems;
}

}  // namespace knockout::engine
