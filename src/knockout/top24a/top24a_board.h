#pragma once

#include "knockout/common/draw_board.h"

// The draw area of the Top24 variant A window as data: the slot labels, result labels and
// connector lines that follow from the engine's descriptor, the group-place captions of the
// start slots and the place captions over each draw's final.
namespace knockout::top24a {

// Built once.
const DrawBoard& top24aBoard();

}  // namespace knockout::top24a
