#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"

// What the Top24 variant B umpire sheets put on the shared sheet builder: the round of each
// match, the group text with the places a final decides, and no sheet code (these sheets carry
// no barcode).
namespace knockout::top24b {

// "Runde 1" to "Runde 4".
QString top24bRoundText(const output::SheetPair& pair);

// "TOP24" + "m  " or "w  " + the places of the final, or the default suffix of the batch
// ("Plätze 1-16") or of a single sheet ("Platz  1-16").
QString top24bGroupText(const engine::PartitionRef& part, const output::SheetPair& pair,
                        bool batch);

output::SheetSystem top24bSheetSystem(const engine::PartitionRef& part);

}  // namespace knockout::top24b
