#pragma once

#include "store/work_folder.h"

// What the closing of the sixteen-player window clears away: the group definitions and the
// participant rows of disciplines that no longer have bracket rows. The eight-player window's
// codes (01-50) are left alone.
namespace knockout::sixteen {

// Nothing without "KO_Hpt_Tro.dbf". Without any bracket row every sixteen-player definition
// (codes above 50), the old "HPT"/"TRO" rows, the old draw files and every participant row go.
void tidyOnClosing(const store::WorkFolder& work);

}  // namespace knockout::sixteen
