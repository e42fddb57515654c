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
int verlOf(const SystemLayout& L, const DrawSpec& d, int setz, const RouteSpec* route) {
    if (L.rules.verlHoldsRoutes) return route ? route->verl : 0;
    for (const VerlMark& m : L.verlMarks)
        if (m.d3 == d.d3 && m.setz == setz) return m.verl;
    return 0;
}

void writeDrawRow(store::Table& t, const SystemLayout& L, const PartitionSpec& part,
                  const DrawSpec& d, int setz) {
    const int row = t.appendBlank();
    t.setInteger(row, "RNO", row + 1);
    t.setText(row, "D_1", QString(QChar::fromLatin1(part.d1)));
    if (t.hasField("D_2"))
        t.setText(row, "D_2", QString::fromLatin1(part.d2.data(), part.d2.size()));
    t.setInteger(row, "D_3", d.d3);
    t.setInteger(row, "Setz_Nr", setz);
    t.setInteger(row, "Mal", mal(setz));
    const bool overridden =
        L.rules.lastRowSkpOverride != 0 && &d == &L.draws.front() && setz == d.size;
    t.setInteger(row, "Skp", overridden ? L.rules.lastRowSkpOverride : skp(setz));

    const SlotRef player{&d, setz, Side::Player};
    t.setText(row, "FD1", name(L.slotOf(d, setz, Side::Player)));
    t.setInteger(row, "Lfd_nr", L.isBlocked(player) ? -99 : 0);
    t.setText(row, "Farb1", QStringLiteral("g+"));

    const bool hasWinnerSlot = setz < d.size;
    const SlotRef winner{&d, setz, Side::Winner};
    const RouteSpec* route = hasWinnerSlot ? L.routeFrom(L.slotOf(d, setz, Side::Winner)) : nullptr;
    if (hasWinnerSlot) t.setText(row, "FD2", name(L.slotOf(d, setz, Side::Winner)));
    t.setInteger(row, "Verl", verlOf(L, d, setz, route));
    t.setInteger(row, "G_Nr1", hasWinnerSlot && L.isBlocked(winner) ? -99 : 0);
    const bool final = hasWinnerSlot && L.isFinal(winner);
    t.setInteger(row, "P_Nr", final ? d.finalPlace : 0);
    t.setText(row, "Farb2", final ? QStringLiteral("ge") : QStringLiteral("g+"));
}

}  // namespace

void writeBracketRows(store::Table& table, const SystemLayout& layout) {
    table.zap();
    for (const PartitionSpec& part : layout.partitions)
        for (const DrawSpec& d : layout.draws)
            for (int setz = 1; setz <= d.size; ++setz) writeDrawRow(table, layout, part, d, setz);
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
