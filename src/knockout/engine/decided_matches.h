#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"

// The matches of one round of a bracket field whose players both stand in their slots and whose
// winner slot holds a name (a result, or the call to a table). A field's rows, in table order,
// are numbered 1..n: row p drives player slot 2p-1 (`Lfd_nr`, `Spi`) and winner slot 2p
// (`G_Nr1`, `Gew`, `Ergebnis`); the winner of slots a and b stands in slot (a+b)/2.
namespace knockout::engine {

struct DecidedMatch {
    int position = 0;  // the row of the match's upper player, counted from 1
    int numberA = 0;
    QString nameA;
    int numberB = 0;
    QString nameB;
    int winnerNumber = 0;
    QString winner;  // "<Tisch: n" while the match is called, not decided
    QString result;  // stored from the winner's view
};

// Round r of the field (r = 1 the first round), in ascending position. A match gives nothing
// while a player is missing or still the call to a table, or while its winner slot is blank.
std::vector<DecidedMatch> decidedMatches(const store::Table& bracket,
                                         const std::vector<int>& fieldRows, int round);

}  // namespace knockout::engine
