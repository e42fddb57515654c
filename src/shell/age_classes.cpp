#include "shell/age_classes.h"

namespace shell {

void writeAgeClassTable(const store::WorkFolder&) {}

}  // namespace shell
