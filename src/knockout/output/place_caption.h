#pragma once

#include <QString>

#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// The caption of the two places a draw's final decides, as the outputs write it beside the
// draw. It is read from the bracket row that decides the places, so that the caption always
// names the places the final gives.
namespace knockout::output {

// "Platz 1+2" for place 1.
QString placeCaption(int place);

// The place the final of the draw gives its winner: `P_Nr` of the row of the final slot and the
// partition's offset; 0 when the row carries none.
int decidedPlace(const store::Table& bracket, const engine::PartitionRef& part,
                 const engine::DrawDef& draw);

// placeCaption of decidedPlace; empty when the row carries no place.
QString drawCaption(const store::Table& bracket, const engine::PartitionRef& part,
                    const engine::DrawDef& draw);

}  // namespace knockout::output
