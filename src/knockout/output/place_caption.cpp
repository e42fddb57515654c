/*
 * Carries one number from the deciding row to a text: the row gives a place, the place gives the
 * caption, and 0 means "no place" throughout.
 */
#include "knockout/output/place_caption.h"

namespace knockout::output {

QString placeCaption(int place) {
    return QStringLiteral("Platz %1+%2").arg(place).arg(place + 1);
}

int decidedPlace(const store::Table& t, const engine::PartitionRef& part,
                 const engine::DrawDef& draw) {
    const int row = part.tableRow(draw.rowOf(draw.finalSetz()));
    if (row < 0 || row >= t.recordCount()) return 0;
    // `P_Nr` 1 with an offset of 8 gives 9, so "Platz 9+10". Without a positive `P_Nr` the result
    // stays 0: an offset alone never makes a place.
    const int place = int(t.intOr0(row, "P_Nr"));
    return place > 0 ? place + part.def->placeOffset : 0;
}

QString drawCaption(const store::Table& t, const engine::PartitionRef& part,
                    const engine::DrawDef& draw) {
    const int place = decidedPlace(t, part, draw);
    return place > 0 ? placeCaption(place) : QString();
}

}  // namespace knockout::output
