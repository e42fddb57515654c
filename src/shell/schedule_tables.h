#pragma once

#include "store/work_folder.h"

namespace shell {

// Creates "G_2_20ER.SYS" and "EXT_2_20.SYS" with their rows, each only when it is missing;
// an existing file keeps the operator's round order.
void createScheduleTables(const store::WorkFolder& folder);

}  // namespace shell
