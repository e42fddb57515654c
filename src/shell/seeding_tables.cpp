#include "shell/seeding_tables.h"

namespace shell {

void createSeedingTables(const store::WorkFolder&) {}

}  // namespace shell
