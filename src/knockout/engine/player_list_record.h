#pragma once

#include "store/field.h"

namespace knockout::engine {

// The player list of the Top systems (`Top48Spieler`, `Top24Spieler`, `Top24aSpieler`): the
// person behind each player number of the bracket.
const store::Layout& playerListRecord();

}  // namespace knockout::engine
