#pragma once

#include "store/work_folder.h"

namespace shell {

// Creates G2_08ER, G8_16ER and G16_32ER with their fixed rows, each only when it is missing.
void createSeedingTables(const store::WorkFolder& folder);

}  // namespace shell
