#pragma once

#include "knockout/common/picker_caller.h"
#include "store/field.h"
#include "store/session.h"

namespace knockout {

// The player tables of the sixteen-player main and consolation draws, `TLN_Haupt` and
// `TLN_Trost`: the knock-out template `tq_gnd` with the discipline caption and the year of birth
// added.
const store::Layout& tlnHauptTrostRecord();

// The player table of both eight-player draws, `Tln_Hpt8_Tro8`: the template with the draw mark
// ("HAUPT" or "TROST"), the discipline caption and the year of birth added, in this order.
const store::Layout& tlnHpt8Tro8Record();

// The layout of the caller's player table(s); the Top systems keep the player list.
const store::Layout& playerTableLayout(PickerCaller caller);

// Creates the caller's player tables whose files are missing (the sixteen-player system both of
// its tables together), each written whole before it counts. A table the window has open, or
// whose file exists, stays as it is. Throws store::StoreError when a file cannot be written.
void createMissingPlayerTables(store::Session& tables, const CallerTraits& traits);

// A player table where present: made anew in the layout (rows kept by field name) when the year
// of birth is not its last field, and the rows marked deleted removed.
void tidyPlayerTable(const store::WorkFolder& work, const QString& name,
                     const store::Layout& layout);

}  // namespace knockout
