#pragma once

// The shapes of the hand transcriptions of the main and consolation layouts (ko16_golden.h,
// ko8_golden.h): one half's built rows, its loser routes and its matches.
namespace main_consolation_golden {

// A built row of a half; `Verl` and `G_Nr1` are 0 on every row, `Farb1` "g+".
struct Row {
    int pos, d3, setz;
    const char* fd1;
    const char* fd2;
    int skp, mal, lfdNr, pNr;
    const char* farb2;
};

struct Route {
    const char* from;
    const char* to;
};

// A match by its two slots (upper first), the slot its winner enters, the position of its
// match row in the half (the `Tag` of its result label) and where its loser goes ("" for a
// final).
struct Match {
    const char* upper;
    const char* lower;
    const char* winner;
    int matchRow;
    const char* loserTo;
};

}  // namespace main_consolation_golden
