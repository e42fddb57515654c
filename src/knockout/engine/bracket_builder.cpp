/*
 * Turns a system layout into the rows of a bracket table. Partitions, draws and row numbers are
 * walked in nested loops, and each step appends one row, so the layout's order becomes the table's
 * order. The same block writer serves the full rebuild, which empties the table first, and the
 * adding of a discipline, which appends behind the existing rows and then stamps them. Tables are
 * changed in memory; saving is left to the caller.
 */
#include "knockout/engine/bracket_builder.h"

#include "knockout/engine/bracket_record.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_layout.h"

namespace knockout::engine {

namespace {

QString name(SlotName s) {
    return QString::fromStdString(s.padded());
}

// `Verl` holds the route's number where the system keeps its routes there, otherwise the
// layout's construction mark for the row (0 where it has none).
int verlOf(const SystemLayout& L, const DrawDef& d, int setz, const RouteDef* route) {
    // A row without a route gets 0 here even if the layout lists a construction mark for it.
    if (L.rules.verlHoldsRoutes) return route ? route->verl : 0;
    for (const VerlMark& m : L.verlMarks)
        if (m.d3 == d.d3 && m.setz == setz) return m.verl;
    return 0;
}

// `RNO` counts from the block's first row: the record number where the table is one block.
void writeDrawRow(store::Table& t, const SystemLayout& L, const PartitionDef& part,
                  const DrawDef& d, int setz, int blockStart) {
    // Rows count from 0 and RNO from 1: in a block starting at row 128, row 130 gets 130 - 128 + 1
    // = 3.
    const int row = t.appendBlank();
    t.setInteger(row, "RNO", row - blockStart + 1);
    t.setText(row, "D_1", QString(QChar::fromLatin1(part.d1)));
    // The records without D_2 go through this function too, so the field is written where it
    // exists.
    if (t.hasField("D_2"))
        t.setText(row, "D_2", QString::fromLatin1(part.d2.data(), part.d2.size()));
    t.setInteger(row, "D_3", d.d3);
    t.setInteger(row, "Setz_Nr", setz);
    t.setInteger(row, "Mal", mal(setz));
    // The draw is recognised by its address, so d must refer to the element inside L.draws; a copy
    // would never match. The override concerns the last row of the first draw, and 0 switches it
    // off.
    const bool overridden =
        L.rules.lastRowSkpOverride != 0 && &d == &L.draws.front() && setz == d.size;
    t.setInteger(row, "Skp", overridden ? L.rules.lastRowSkpOverride : skp(setz));

    const SlotRef player{&d, setz, Side::Player};
    t.setText(row, "FD1", name(L.slotOf(d, setz, Side::Player)));
    t.setInteger(row, "Lfd_nr", L.isBlocked(player) ? -99 : 0);
    t.setText(row, "Farb1", QStringLiteral("g+"));

    // A draw of n rows has n player slots but n - 1 winner slots. With size 8, rows 1 to 7 carry a
    // winner slot; row 8 leaves FD2 unwritten and gets 0 in G_Nr1 and P_Nr.
    const bool hasWinnerSlot = setz < d.size;
    const SlotRef winner{&d, setz, Side::Winner};
    const RouteDef* route = hasWinnerSlot ? L.routeFrom(L.slotOf(d, setz, Side::Winner)) : nullptr;
    if (hasWinnerSlot) t.setText(row, "FD2", name(L.slotOf(d, setz, Side::Winner)));
    t.setInteger(row, "Verl", verlOf(L, d, setz, route));
    t.setInteger(row, "G_Nr1", hasWinnerSlot && L.isBlocked(winner) ? -99 : 0);
    const bool final = hasWinnerSlot && L.isFinal(winner);
    t.setInteger(row, "P_Nr", final ? d.finalPlace : 0);
    t.setText(row, "Farb2", final ? QStringLiteral("ge") : QStringLiteral("g+"));
}

// Appends every partition of the layout with all its draws; returns the first new row.
int appendBlock(store::Table& t, const SystemLayout& L) {
    // Taken before the first append, so it is the index of the block's first row.
    const int start = t.recordCount();
    for (const PartitionDef& part : L.partitions)
        for (const DrawDef& d : L.draws)
            for (int setz = 1; setz <= d.size; ++setz) writeDrawRow(t, L, part, d, setz, start);
    return start;
}

bool holdsDiscipline(const store::Table& t, int d0) {
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.intOr0(r, "D_0") == d0) return true;
    return false;
}

}  // namespace

void writeBracketRows(store::Table& table, const SystemLayout& layout) {
    // Emptying first makes the block start at row 0, so RNO equals the record number.
    table.zap();
    appendBlock(table, layout);
}

bool ko_feld_neu2(store::Table& table, const SystemLayout& layout, int d0, const QString& name,
                  const QString& ak) {
    // All refusals come before the first append, which is what leaves a refused table untouched.
    if (!layout.perDiscipline || d0 < 1 || d0 > 99) return false;
    for (const char* f : {"D_0", "Bemerkung", "Ak"})
        if (!table.hasField(f)) return false;
    if (holdsDiscipline(table, d0)) return false;
    const int start = appendBlock(table, layout);
    // The block writer does not set the discipline fields. Starting at the block's first row
    // leaves the stamps of earlier disciplines alone.
    for (int r = start; r < table.recordCount(); ++r) {
        table.setInteger(r, "D_0", d0);
        table.setText(r, "Bemerkung", name);
        table.setText(r, "Ak", ak);
    }
    return true;
}

std::optional<store::Table> firstDisciplineTable(const QString& path, const SystemLayout& layout,
                                                 int d0, const QString& name, const QString& ak) {
    store::Table t(path, bracketRecord(layout.fields));
    if (!ko_feld_neu2(t, layout, d0, name, ak)) return std::nullopt;
    return t;
}

store::Table ko_feld_neu(const QString& path) {
    store::Table t(path, bracketRecord(FieldSet::Top48));
    writeBracketRows(t, top48System());
    return t;
}

store::Table buildTop24aTable(const QString& path) {
    store::Table t(path, bracketRecord(top24aSystem().fields));
    writeBracketRows(t, top24aSystem());
    return t;
}

store::Table buildTop24bTable(const QString& path) {
    store::Table t(path, bracketRecord(top24bSystem().fields));
    writeBracketRows(t, top24bSystem());
    return t;
}

}  // namespace knockout::engine
