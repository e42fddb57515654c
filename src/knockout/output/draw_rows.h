#pragma once

#include <vector>

#include "knockout/engine/partition.h"

// The rows of one draw of a partition, as the outputs visit them.
namespace knockout::output {

// The draw of the layout with that `D_3`; the first one when there is none.
const engine::DrawDef& drawOf(const engine::SystemLayout& layout, int d3);

// The table rows of the draw in the partition, `Setz_Nr` 1 first.
std::vector<int> drawTableRows(const engine::PartitionRef& part, const engine::DrawDef& draw);

}  // namespace knockout::output
