/*
 * Finds what a scanned pair of player numbers refers to, without changing a table. scanTarget asks
 * the occupancy first and turns to the bracket only when no row there matches. In the bracket,
 * findPairByNumbers narrows the partition to one draw's rows and lets pairIn try each combination
 * of state and column set until one gives a pair. The two numbers are ordered: the first belongs
 * to the earlier row, the second to its partner.
 */
#include "knockout/output/pair_search.h"

#include <vector>

namespace knockout::output {

namespace {

using engine::SlotName;

// The work list: table rows of one draw of the partition, in table order, so that row
// distances in it are those of the table.
std::vector<int> drawRows(const store::Table& t, const engine::PartitionRef& part, QChar letter) {
    std::vector<int> rows;
    for (int r = 1; r <= part.layout->partitionRows; ++r) {
        const int row = part.tableRow(r);
        // A partition row that maps outside the table is passed over, so every index in the list
        // can be read.
        if (row < 0 || row >= t.recordCount()) continue;
        // The player slot decides for the winner columns as well; FD2 is not looked at here.
        if (t.text(row, "FD1").startsWith(letter)) rows.push_back(row);
    }
    return rows;
}

// The column names of one half of a row, so that pairIn can search player slots and winner slots
// with the same code.
struct Side {
    const char* number;
    const char* state;
    const char* name;
    const char* slot;
};
constexpr Side kPlayer{"Lfd_nr", "Farb1", "Spi", "FD1"};
constexpr Side kWinner{"G_Nr1", "Farb2", "Gew", "FD2"};

bool holds(const store::Table& t, int row, const Side& s, int number, const QString& state) {
    return t.intOr0(row, s.number) == number && t.trimmed(row, s.state).trimmed() == state;
}

// The first row of the list with the first number in that state, and its partner: the next
// row for the first round, 2 x `Skp` further for a winner slot. The partner must hold the
// second number in the same state.
std::optional<FoundPair> pairIn(const store::Table& t, const std::vector<int>& rows, const Side& s,
                                int first, int second, const QString& state, FoundPair::Kind kind) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row that matches settles the search: if its partner fails below, the result is
        // empty and later rows are not tried.
        if (!holds(t, rows[i], s, first, state)) continue;
        // The side is recognised by its address, so callers must pass kPlayer itself, not a copy.
        // For a winner slot with `Skp` 4 the partner is 8 list entries on: index 2 leads to index
        // 10, which needs a list of at least 11 rows.
        const long long step = &s == &kPlayer ? 1 : 2 * t.intOr0(rows[i], "Skp");
        const long long j = static_cast<long long>(i) + step;
        if (j < 0 || j >= static_cast<long long>(rows.size())) return std::nullopt;
        const int partner = rows[static_cast<std::size_t>(j)];
        if (!holds(t, partner, s, second, state)) return std::nullopt;
        // The partner's slot is the lower one of the pair and becomes FoundPair::slot.
        const auto slot = SlotName::parse(t.text(partner, s.slot).toStdString());
        if (!slot) return std::nullopt;
        return FoundPair{kind, *slot, t.trimmed(rows[i], s.name).trimmed(),
                         t.trimmed(partner, s.name).trimmed()};
    }
    return std::nullopt;
}

}  // namespace

FoundPair findPairByNumbers(const store::Table& t, const engine::PartitionRef& part, QChar letter,
                            int first, int second) {
    const std::vector<int> rows = drawRows(t, part, letter);
    const QString ready = QStringLiteral("g+"), played = QStringLiteral("w");
    // State is the outer loop, so a ready pair among the winner slots comes before a decided one
    // of the first round.
    for (const auto& [state, kind] :
         {std::pair{ready, FoundPair::Kind::Ready}, std::pair{played, FoundPair::Kind::Decided}}) {
        for (const Side* s : {&kPlayer, &kWinner})
            if (auto found = pairIn(t, rows, *s, first, second, state, kind)) return *found;
    }
    return {};
}

// Takes the first undeleted row that matches. An empty `Feldname` still returns a value, an empty
// string; nullopt means that no row matched.
std::optional<QString> tableOfPair(const store::Table& occupancy, QChar d1, int first, int second) {
    for (int row = 0; row < occupancy.recordCount(); ++row) {
        if (occupancy.isDeleted(row)) continue;
        if (occupancy.trimmed(row, "D_1") != QString(d1)) continue;
        if (occupancy.intOr0(row, "SpiNr1") != first || occupancy.intOr0(row, "SpiNr2") != second)
            continue;
        return occupancy.trimmed(row, "Feldname").trimmed();
    }
    return std::nullopt;
}

ScanTarget scanTarget(const store::Table* bracket, const store::Table* occupancy,
                      const engine::SystemLayout& layout, bool eightPlayer, int d0, QChar draw,
                      QChar drawLetter, int first, int second) {
    ScanTarget out;
    if (occupancy) {
        // The first row of the window's calls in that discipline and draw with the two numbers.
        for (int r = 0; r < occupancy->recordCount(); ++r) {
            if (occupancy->isDeleted(r) || occupancy->isTrue(r, "_8er") != eightPlayer) continue;
            if (occupancy->intOr0(r, "D_0") != d0 || occupancy->trimmed(r, "D_1") != QString(draw))
                continue;
            if (occupancy->intOr0(r, "SpiNr1") != first || occupancy->intOr0(r, "SpiNr2") != second)
                continue;
            const auto slot =
                SlotName::parse(occupancy->trimmed(r, "Feldname").trimmed().toStdString());
            // A matching row ends the search even when its slot name cannot be parsed: the target
            // then stays None and the bracket is not asked.
            if (slot) {
                out.kind = ScanTarget::Kind::ResultEntry;
                out.slot = *slot;
                out.heading = occupancy->trimmed(r, "Bemerkung");
            }
            return out;
        }
    }
    if (!bracket) return out;
    // draw picks the partition ("H" or "D"), while drawLetter picks the section inside it by the
    // slot names.
    const auto part =
        engine::findPartition(*bracket, layout, std::string(1, char(draw.unicode())), d0).ref;
    if (!part) return out;
    const FoundPair p = findPairByNumbers(*bracket, *part, drawLetter, first, second);
    if (p.kind == FoundPair::Kind::None) return out;
    out.kind =
        p.kind == FoundPair::Kind::Ready ? ScanTarget::Kind::Call : ScanTarget::Kind::ChangeWinner;
    out.slot = p.slot;
    // The names are filled for a change of winner too, not just for a call; heading stays empty
    // for both.
    out.nameA = p.nameA;
    out.nameB = p.nameB;
    return out;
}

}  // namespace knockout::output
