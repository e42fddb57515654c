/*
 * Picks the pairs of a bracket table that can be played and turns each into the text of an umpire
 * sheet. A slot name is resolved to a match and its three table rows, both slots are tested for
 * state and name, and the sheet is filled from those rows, the player list and the callbacks of
 * the sheet system. The batch and the single sheet share these steps but accept different states
 * and marks. Only markPrinted and removeMark change the bracket, in memory; since the batch skips
 * marked rows, marking comes after the batch is built.
 */
#include "knockout/output/umpire_sheets.h"

#include "knockout/engine/player_list.h"
#include "knockout/output/sheet_code.h"

namespace knockout::output {

namespace {

using engine::Side;
using engine::SlotName;

const QString kReady = QStringLiteral("g+");
const QString kCalled = QStringLiteral("r+");
const QString kMarker = QStringLiteral("<Tisch");

// A bracket row holds two slots, one per side, in separate columns. These three helpers choose the
// column, so the code below is the same for first-round and later pairs.
const char* stateField(Side s) {
    return s == Side::Player ? "Farb1" : "Farb2";
}
const char* nameField(Side s) {
    return s == Side::Player ? "Spi" : "Gew";
}
const char* numberField(Side s) {
    return s == Side::Player ? "Lfd_nr" : "G_Nr1";
}

QString state(const store::Table& t, int row, Side s) {
    return t.trimmed(row, stateField(s)).trimmed();
}
QString name(const store::Table& t, int row, Side s) {
    return t.trimmed(row, nameField(s)).trimmed();
}

// A slot that may go on a sheet: in one of the states, holding a name that is no call marker.
bool usable(const store::Table& t, int row, Side s, bool calledToo) {
    const QString st = state(t, row, s);
    // "g+" passes in both uses; "r+" passes for singleSheet, which sends true, and fails for
    // batchSheets, which sends false.
    if (st != kReady && !(calledToo && st == kCalled)) return false;
    const QString n = name(t, row, s);
    return !n.isEmpty() && !n.startsWith(kMarker);
}

bool marked(const store::Table& t, int row) {
    return t.trimmed(row, "R1").trimmed() == u"#";
}

std::optional<SheetPair> pairOf(const engine::PartitionRef& part, SlotName slot) {
    const auto m = engine::matchOf(*part.layout, slot);
    // The layout counts rows within the partition; tableRow turns them into rows of the whole
    // table, which the field reads need.
    if (!m) return std::nullopt;
    return SheetPair{*m, part.tableRow(m->upperRow()), part.tableRow(m->lowerRow()),
                     part.tableRow(m->matchRow())};
}

QString clubOf(const store::Table* players, int number) {
    // A missing player list takes the same way as a number that is not found: a negative row and
    // so an empty club.
    const int row = players ? engine::TopPlayerList::rowOf(*players, number) : -1;
    return row < 0 ? QString() : players->text(row, "Verein_a").trimmed();
}

UmpireSheet sheetOf(const store::Table& t, const SheetPair& p, const store::Table* players,
                    const SheetSystem& sys, bool batch) {
    // Both slots of a pair lie on the same side, so one side picks the columns for both rows.
    const Side s = p.match.side;
    UmpireSheet u;
    // roundText here and code below are called without a test, so a system has to set both; an
    // empty std::function would throw. groupText and zusatz are tested and may stay empty.
    u.runde = sys.roundText(p);
    u.zeit = sheetTime(t.text(p.matchRow, "Z_1"));
    u.tisch = t.trimmed(p.matchRow, "T_1");
    u.nameA = name(t, p.upperRow, s).left(sys.nameWidth);
    u.nameB = name(t, p.lowerRow, s).left(sys.nameWidth);
    u.nrA = int(t.intOr0(p.upperRow, numberField(s)));
    u.nrB = int(t.intOr0(p.lowerRow, numberField(s)));
    u.clubA = clubOf(players, u.nrA);
    u.clubB = clubOf(players, u.nrB);
    u.gruppe = sys.groupText ? sys.groupText(p, batch) : sys.gruppe;
    // Record numbers count from 1 and table rows from 0: match row 11 is stored as 12, and
    // markPrinted takes the one off again.
    u.sRecno = p.matchRow + 1;
    u.barcode = sys.code(u.nrA, u.nrB, t, p.lowerRow);
    if (sys.zusatz) u.zusatz = sys.zusatz(p, batch);
    u.satz4 = sys.satz4;
    return u;
}

bool inTable(const store::Table& t, const SheetPair& p) {
    // The rows are worked out from the layout and not from the table, so a table with fewer
    // records could be read past its end. Callers test this before they read a field.
    for (int row : {p.upperRow, p.lowerRow, p.matchRow})
        if (row < 0 || row >= t.recordCount()) return false;
    return true;
}

}  // namespace

QString sheetTime(const QString& z1) {
    const QString z = z1.trimmed();
    if (z.isEmpty()) return {};
    return z.left(2) + u':' + z.mid(2, 2);
}

QString mainConsolationGroupText(const QString& heading, QChar d1) {
    // Every letter other than H gives the consolation text.
    return heading.trimmed() +
           (d1 == u'H' ? QStringLiteral("  (Haupt)") : QStringLiteral("  (Trost)"));
}

QString topRowCode(QChar system, int a, int b, const store::Table& t, int row) {
    const QString d1 = t.trimmed(row, "D_1");
    // A blank `D_1` counts as the main draw; the test also keeps d1[0] from being read on an empty
    // string.
    return topSheetCode(system, a, b, d1.isEmpty() ? QChar(u'H') : d1[0],
                        int(t.intOr0(row, "D_3")));
}

QString mainConsolationRoundText(const SheetPair& p, int placementRound) {
    const engine::MatchSlots& m = p.match;
    const bool final = m.matchSetz == m.draw->finalSetz();
    int round = placementRound;
    // Outside the placement draws the level gives the round: first-round pairs are round 1, and
    // the winners of level 1 meet in a match row of level 2, so they get "Runde 2".
    if (m.draw->letter != 'P')
        // The match row lies one level above its two winner slots.
        round = m.side == Side::Player ? 1 : engine::mal(m.matchSetz);
    else if (m.draw->size == 2 || final)
        round = placementRound + 1;
    return QStringLiteral("Runde %1").arg(round);
}

QString finalAddition(const SheetPair& p, const QString& finalePrefix) {
    const engine::MatchSlots& m = p.match;
    if (m.matchSetz != m.draw->finalSetz()) return {};
    // Draw 1 takes the word "Finale"; the final of another draw names two neighbouring places, so
    // a finalPlace of 5 gives "Platz 5+6".
    if (m.draw->d3 == 1) return finalePrefix + QStringLiteral("Finale");
    const int place = m.draw->finalPlace;
    return QStringLiteral("Platz %1+%2").arg(place).arg(place + 1);
}

std::vector<UmpireSheet> batchSheets(const store::Table& t, const engine::PartitionRef& part,
                                     const store::Table* players, const SheetSystem& sys) {
    // Passes the single partition on as a list of one, so that both forms keep the same print
    // order and the same tests.
    return batchSheets(t, std::vector<SheetHalf>{{part, sys}}, players);
}

std::vector<UmpireSheet> batchSheets(const store::Table& t, const std::vector<SheetHalf>& halves,
                                     const store::Table* players) {
    std::vector<UmpireSheet> out;
    // First-round pairs, in row order.
    for (const SheetHalf& h : halves) {
        const engine::SystemLayout& L = *h.part.layout;
        for (const engine::DrawDef& d : L.draws) {
            // Slots 1 and 2 meet, then 3 and 4, so the odd slots alone reach each pair once: 1, 3,
            // 5, 7 in a draw of 8.
            for (int setz = 1; setz < d.size; setz += 2) {
                const auto p = pairOf(h.part, L.slotOf(d, setz, Side::Player));
                if (!p || !inTable(t, *p) || marked(t, p->matchRow)) continue;
                if (!usable(t, p->upperRow, Side::Player, false) ||
                    !usable(t, p->lowerRow, Side::Player, false))
                    continue;
                out.push_back(sheetOf(t, *p, players, h.system, true));
            }
        }
    }
    // Later pairs, level by level: the upper winner slot of each pair names it.
    int top = 1;
    // The highest level found in any draw of any partition bounds the loop below, so a larger draw
    // is not cut short by a smaller one.
    for (const SheetHalf& h : halves)
        for (const engine::DrawDef& d : h.part.layout->draws)
            for (int setz = 1; setz < d.size; ++setz) top = qMax(top, engine::mal(setz));
    // The level is the outermost loop, so a round is finished over all partitions and draws before
    // the next one starts. With the partitions outermost the sheets of one would all come before
    // those of the other.
    for (int level = 1; level <= top; ++level) {
        for (const SheetHalf& h : halves) {
            const engine::SystemLayout& L = *h.part.layout;
            for (const engine::DrawDef& d : L.draws) {
                for (int setz = 1; setz < d.size; ++setz) {
                    // Both winner slots of a pair lead to the same match, so without the test on
                    // skp the pair would be printed twice. A slot with no further match gives no
                    // pair and drops out below.
                    if (engine::mal(setz) != level || engine::skp(setz) < 0) continue;
                    const auto p = pairOf(h.part, L.slotOf(d, setz, Side::Winner));
                    if (!p || !inTable(t, *p) || marked(t, p->matchRow)) continue;
                    if (!usable(t, p->upperRow, Side::Winner, false) ||
                        !usable(t, p->lowerRow, Side::Winner, false))
                        continue;
                    out.push_back(sheetOf(t, *p, players, h.system, true));
                }
            }
        }
    }
    return out;
}

std::optional<SingleSheet> singleSheet(const store::Table& t, const engine::PartitionRef& part,
                                       SlotName slot, const store::Table* players,
                                       const SheetSystem& sys) {
    const auto p = pairOf(part, slot);
    // The printed mark does not stop the sheet here, unlike in the batch; it only counts for
    // askToMark.
    if (!p || !inTable(t, *p)) return std::nullopt;
    const Side s = p->match.side;
    if (!usable(t, p->upperRow, s, true) || !usable(t, p->lowerRow, s, true)) return std::nullopt;
    SingleSheet out;
    out.sheet = sheetOf(t, *p, players, sys, false);
    // The state is read from the lower slot alone, so that slot makes the pair count as ready or
    // as called.
    out.askToMark = state(t, p->lowerRow, s) == kReady && !marked(t, p->matchRow);
    return out;
}

void fillSheetTable(store::Table& z, const std::vector<UmpireSheet>& rows) {
    // The old rows go first, so the table holds this run's sheets and nothing else; an empty list
    // leaves it empty.
    z.zap();
    for (const UmpireSheet& u : rows) {
        const int r = z.appendBlank();
        z.setText(r, "Runde", u.runde);
        z.setText(r, "Zeit", u.zeit);
        z.setText(r, "Tisch", u.tisch);
        z.setText(r, "Name_a", u.nameA);
        z.setText(r, "Name_b", u.nameB);
        z.setText(r, "Verein_a", u.clubA);
        z.setText(r, "Verein_b", u.clubB);
        z.setInteger(r, "nr_a", u.nrA);
        z.setInteger(r, "nr_b", u.nrB);
        z.setText(r, "Gruppe", u.gruppe);
        z.setLogical(r, "satz_4", u.satz4);
        // Zusatz is written only where the table has the field; the other fields are taken as
        // present.
        if (z.hasField("Zusatz")) z.setText(r, "Zusatz", u.zusatz);
        z.setInteger(r, "sRecno", u.sRecno);
        z.setText(r, "BarCode", u.barcode);
    }
}

bool markPrinted(store::Table& t, const std::vector<UmpireSheet>& sheets) {
    bool changed = false;
    for (const UmpireSheet& u : sheets) {
        const int row = u.sRecno - 1;
        // A sheet that never got a record number has sRecno 0, which gives row -1 and is passed
        // over. So is a match row whose `FD2` is blank.
        if (row < 0 || row >= t.recordCount() || t.trimmed(row, "FD2").isEmpty()) continue;
        // A row that already carries the mark is no change, so printing a sheet again does not by
        // itself make the result true.
        if (marked(t, row)) continue;
        t.setText(row, "R1", QStringLiteral("#"));
        changed = true;
    }
    return changed;
}

bool removeMark(store::Table& t, const engine::PartitionRef& part, SlotName slot) {
    const auto p = pairOf(part, slot);
    if (!p || !inTable(t, *p) || !marked(t, p->matchRow)) return false;
    t.setText(p->matchRow, "R1", QStringLiteral(" "));
    return true;
}

}  // namespace knockout::output
