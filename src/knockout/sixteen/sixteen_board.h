#pragma once

#include <vector>

#include "knockout/common/draw_board.h"

// The draw area of the sixteen-player main and consolation window as data: the 72 slot labels
// with their partners and loser routes, the result labels in `Cont_R`, `Cont_S` and on the
// window, the match lines, the seed numbers N11-N26 and the fixed place captions. All of it
// follows from the sixteen-player descriptor of the bracket engine; both halves use the same
// labels.
namespace knockout::sixteen {

const DrawBoard& sixteenBoard();

// N11 .. N26: the seed number beside the start slot R(2k - 1) is N(10 + k).
const std::vector<QString>& seedNumberNames();

}  // namespace knockout::sixteen
