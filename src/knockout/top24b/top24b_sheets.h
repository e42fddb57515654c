#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"

// What the Top24 variant B umpire sheets put on the shared sheet builder: the round of each
// match, the group text with the places a final decides, and no sheet code (these sheets carry
// no barcode).
namespace knockout::top24b {

enum class SheetRun {
    Batch,   // "Schiri - Zettel": every ready pair
    Single,  // "Direkt drucken": the pair of one slot
};

// "Runde 1" to "Runde 4".
QString top24bRoundText(const output::SheetPair& pair);

// "TOP24" + "m  " or "w  " + the places of the final, or the run's default suffix.
QString top24bGroupText(const engine::PartitionRef& part, const output::SheetPair& pair,
                        SheetRun run);

output::SheetSystem top24bSheetSystem(const engine::PartitionRef& part, SheetRun run);

}  // namespace knockout::top24b
