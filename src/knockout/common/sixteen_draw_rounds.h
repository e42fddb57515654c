#pragma once

#include <vector>

// The schedule rounds of the sixteen-player draws (a main draw, its consolation draw and the
// placement draws of places 1-16), which Top24 variant B and the sixteen-player system share:
// four rounds of eight matches, each of the sixteen players playing once in every round. The
// rows within a view, in the order of the box pairs.
namespace knockout {

inline const std::vector<std::vector<int>>& sixteenDrawRounds() {
    static const std::vector<std::vector<int>> rounds{{1, 3, 5, 7, 9, 11, 13, 15},
                                                      {2, 6, 10, 14, 18, 22, 26, 30},
                                                      {4, 12, 33, 35, 20, 28, 37, 39},
                                                      {8, 41, 34, 45, 24, 43, 38, 47}};
    return rounds;
}

}  // namespace knockout
