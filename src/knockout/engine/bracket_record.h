#pragma once

#include "store/field.h"

namespace knockout::engine {

// The record of the Top48 bracket table, field by field in the order other programs read.
const store::Layout& top48Record();

}  // namespace knockout::engine
