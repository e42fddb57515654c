#pragma once

#include <array>

// The four parts of an eight-player half in the order the printed draws and the HTML page show
// them, each with the caption of the places its final decides.
namespace knockout::eight {

struct Ko8Part {
    int d3;
    const char* caption;
};
inline constexpr std::array<Ko8Part, 4> kKo8Parts{
    {{1, "Platz 1+2"}, {7, "Platz 3+4"}, {4, "Platz 5+6"}, {8, "Platz 7+8"}}};

}  // namespace knockout::eight
