/*
 * Finds a draw in a layout and turns its slots into table rows, going from slot to partition row
 * to table row.
 */
#include "knockout/output/draw_rows.h"

namespace knockout::output {

const engine::DrawDef& drawOf(const engine::SystemLayout& layout, int d3) {
    for (const engine::DrawDef& d : layout.draws)
        if (d.d3 == d3) return d;
    // The layout needs at least one draw.
    return layout.draws.front();
}

std::vector<int> drawTableRows(const engine::PartitionRef& part, const engine::DrawDef& draw) {
    std::vector<int> rows;
    for (int setz = 1; setz <= draw.size; ++setz) rows.push_back(part.tableRow(draw.rowOf(setz)));
    return rows;
}

}  // namespace knockout::output
