#pragma once

#include "store/work_folder.h"

namespace shell {

// Writes ak_xcode anew with its fixed rows, replacing any existing file.
void writeAgeClassTable(const store::WorkFolder& folder);

}  // namespace shell
