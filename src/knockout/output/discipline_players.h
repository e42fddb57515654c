#pragma once

#include <QString>

#include "store/dbf_table.h"

// The players of one discipline of a main/consolation player table (`TLN_Haupt`, `TLN_Trost`,
// `Tln_Hpt8_Tro8`) as the player list the outputs read (`LfdNr`, `Name_a`, `Verein_a`,
// `Bezirk_a`), so that sheets, prints, pages and spreadsheets of those systems look their
// players up as the Top systems do.
namespace knockout::output {

// The live rows whose `Disz` has the numeric value d0 and whose `Lfd_Nr` is above 0; a row
// without a number is nobody and is never found. drawMark: when not empty, only rows whose
// `Hpt_Tro` begins with it ("HAUPT", "TROST").
store::Table disciplinePlayerList(const store::Table& tln, int d0, const QString& drawMark = {});

}  // namespace knockout::output
