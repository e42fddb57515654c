#pragma once

#include "knockout/common/part_paint.h"
#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// What the repaint of a main and consolation window writes into a draw area for a draw on show:
// the captions and colours of the slots, the results, the red lines of printed sheets and the
// tooltips of the seed numbers beside the start slots.
namespace knockout {

PartPaint paintHalf(const store::Table& bracket, const engine::PartitionRef& half);

// "<name> ,<club>  (<district>) - (<number>)", the district part only when there is one; empty
// for a slot without a player (a number of 0 or less).
QString seedNumberTip(const QString& name, const QString& club, const QString& district,
                      int number);

}  // namespace knockout
