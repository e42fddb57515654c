#pragma once

#include <span>

#include "platform/report_layout.h"

// The named print layouts of the group formation screen. The game lists read the game rows and
// the value "xxGruppe"; the slips read the game rows (with "barcode" for the coded ones) and the
// values "barcode_factor" and "barcode_dpi"; the rasters read the values of the raster arrays.
namespace groups::layouts {

using platform::report::Layout;

Layout spiel_o_erg();
Layout spiel_o_erg_spezial();

Layout label_schiri2();
Layout label_schiri3();
Layout label_schiri4();
Layout label_schiri5();
Layout Label_schiri2_Code();
Layout Label_schiri3_Code();
Layout Label_schiri4_Code();
Layout Label_schiri5_Code();

Layout e04raster();
Layout e08raster();
Layout e12raster();
Layout e14raster();
Layout e16raster();
Layout e20raster();

// What the layouts share, built by one function each for a parameter.
Layout gameListLayout(bool collective);
// Slips per A4 sheet as the layout places them; sets to play = 2 * winningGames - 1.
Layout umpireSlipLayout(const QString& name, int winningGames, int slipsPerSheet, bool withBarcode);
Layout rasterLayout(const QString& name, int seats);

// A raster layout and the most players it has rows for. Each printing screen keeps its own
// table of them, smallest first.
struct RasterSize {
    int seats;
    const char* name;
    Layout (*layout)();
};
// The first raster of the table with room for that many players; nullptr when none has.
const RasterSize* rasterFor(std::span<const RasterSize> sizes, int players);

}  // namespace groups::layouts
