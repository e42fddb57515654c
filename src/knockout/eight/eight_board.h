#pragma once

#include <vector>

#include "knockout/common/draw_board.h"

// One draw panel of the eight-player main and consolation window as data: the 28 slot labels
// with their partners and loser routes, the results of the eight-player knock-out in `Cont_R`
// and those of the placement matches on the panel itself, the match lines, the seed numbers
// N11-N18 and the place captions. It follows from the eight-player descriptor of the bracket
// engine; `Cont_Haupt` and `Cont_Trost` use the same board.
namespace knockout::eight {

const DrawBoard& eightBoard();

// N11 .. N18: the seed number beside the start slot R(2k - 1) is N(10 + k).
const std::vector<QString>& seedNumberNames();

}  // namespace knockout::eight
