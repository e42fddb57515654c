#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"

// What the Top24 variant B outputs look like: the umpire sheets' rounds and group texts (these
// sheets carry no code and go into the sheet buffer `Top24Zettel`), the printed draws, the HTML
// page and the spreadsheet of a sex.
namespace knockout::top24b {

// "Runde 1" to "Runde 4".
QString top24bRoundText(const output::SheetPair& pair);

// "TOP24" + "m  " or "w  " + the places of the final, or the default suffix of the batch
// ("Plätze 1-16") or of a single sheet ("Platz  1-16").
QString top24bGroupText(const engine::PartitionRef& part, const output::SheetPair& pair,
                        bool batch);

output::SheetSystem top24bSheetSystem(const engine::PartitionRef& part);

// Shown: the sex on show, "H" or "D".
const output::OutputProfile& top24bOutputs();

}  // namespace knockout::top24b
