#include "shell/schedule_tables.h"

namespace shell {

void createScheduleTables(const store::WorkFolder&) {}

}  // namespace shell
