#pragma once

#include <QString>
#include <array>
#include <vector>

#include "store/dbf_table.h"

// One group's results in place order, as the cross tables of the HTML pages and the Excel
// sheets show them: t[r][c] the match score of row player r against column player c seen from
// r (games of r times 10 plus games of c; 0 = no result), tSp[r] name, club and district,
// tP[r] the totals. Rows and columns are numbered from 1 as on the page.
namespace groupstage {

struct CrossTotals {
    QString points;  // "pp:q"
    QString games;   // "ggg:h"
    int sdiff = 0;
    int balldiff = 0;
    QString zp, zsd, zball;  // head-to-head points won, game and rally-point difference
    QString place;           // "pp."
};

struct CrossTable {
    int g = 0;
    std::vector<std::vector<int>> t;          // [1..g][1..g]
    std::vector<std::array<QString, 3>> tSp;  // [1..g]
    std::vector<CrossTotals> tP;              // [1..g]
    bool byStartNumber = false;               // a game's player had no standings row

    int score(int r, int c) const { return t[r][c]; }
};

// Fills the arrays for a group of seat count g from its standings table (place order) and its
// game table; locked and deleted games do not count. When a game's player has no standings row,
// rows and columns follow the start numbers instead of the places.
CrossTable ini_html_tab(const store::Table& standings, const store::Table& games, int g);

}  // namespace groupstage
