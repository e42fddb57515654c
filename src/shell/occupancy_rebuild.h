#pragma once

#include <functional>

#include "store/dbf_table.h"
#include "store/session.h"

// The structure check keeps the table occupancy Hpt_Tro_Tisch in the current layout; what stands
// in it comes from the knock-out brackets, which only the knock-out subsystem reads. The program
// puts that subsystem's rebuild in place at start.
namespace shell {

// Derives the occupancy anew; the table is open in the session and holds its table numbers.
using OccupancyRebuild = std::function<void(store::Session& session, store::Table& occupancy)>;

// The rebuild the structure check calls; until one is put in place it leaves the rows as they are.
const OccupancyRebuild& occupancyRebuild();
// Puts a rebuild in place (an empty function: none) and returns the one before.
OccupancyRebuild setOccupancyRebuild(OccupancyRebuild rebuild);

}  // namespace shell
