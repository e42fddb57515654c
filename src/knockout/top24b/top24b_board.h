#pragma once

#include <QString>
#include <vector>

#include "knockout/common/draw_board.h"

// The draw area of the Top24 variant B window as data: the slot labels of one sex's main draw,
// consolation draw and placement draws, their result labels, frame lines and fixed captions,
// all derived from the Top24 B descriptor of the bracket engine.
namespace knockout::top24b {

const DrawBoard& top24bBoard();

// The group-place captions N11-N26 beside the start slots R1 .. R31, in start-position order.
const std::vector<QString>& groupPlaceCaptionNames();

// The texts of those captions, in the same order ("A1", "B4", ...).
const std::vector<QString>& groupPlaceTexts();

}  // namespace knockout::top24b
