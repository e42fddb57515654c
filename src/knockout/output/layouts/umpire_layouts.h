#pragma once

#include <QString>

#include "platform/report_layout.h"

// The label layouts of the knock-out umpire sheets. They print the rows of a sheet table
// (`Runde`, `Zeit`, `Tisch`, `Name_a`, `Name_b`, `Verein_a`, `Verein_b`, `nr_a`, `nr_b`,
// `Gruppe` and, in the coded form, `BarCode` as a Code 39 Extended image).
namespace knockout::output::layouts {

// Eight sheets on an A4 page, one box per game of a match to that many winning games.
platform::report::Layout knockoutSlipLayout(const QString& name, int winningGames,
                                            bool withBarcode);

platform::report::Layout Top48_schiri3();
platform::report::Layout Top48_schiri3_Code();

}  // namespace knockout::output::layouts
