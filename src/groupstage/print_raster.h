#pragma once

#include <QString>

#include "groups/raster_arrays.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"

// The printed cross table of an evaluated group: the raster arrays in place order and the
// raster layout that fits the number of placed players.
namespace groupstage {

struct PrintRaster {
    groups::RasterArrays arrays;
    int placed = 0;              // standings rows
    bool byStartNumber = false;  // a game's player had no standings row
};

// Rows and columns follow the places. When a game's player has no standings row (standings
// older than a lifted lock), rows and columns follow the start numbers instead, so that no game
// lands in another player's row.
PrintRaster dru_init_tabelle(const store::Table& standings, const store::Table& games);

// "e04raster" for up to 4 placed players, "e08raster" up to 8, ... "e20raster".
QString printRasterName(int placed);
platform::report::Layout printRasterLayout(int placed);

}  // namespace groupstage
