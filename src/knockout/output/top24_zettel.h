#pragma once

#include "store/field.h"

// The umpire-sheet buffer `Top24Zettel` that the Top24 and the two main/consolation windows
// share by name: one row per sheet of the last print run, emptied by every user before use.
namespace knockout::output {

inline constexpr const char* kTop24Zettel = "Top24Zettel";

const store::Layout& top24ZettelRecord();

}  // namespace knockout::output
