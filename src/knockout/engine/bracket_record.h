#pragma once

#include "knockout/engine/system_layout.h"
#include "store/field.h"

namespace knockout::engine {

// The record of the bracket tables, field by field in the order other programs read. All five
// tables share it: the Top24 tables lack `D_2`, the main and consolation tables lack it too and
// add `D_0`, `Bemerkung` and `Ak`.
const store::Layout& bracketRecord(FieldSet fields);

}  // namespace knockout::engine
