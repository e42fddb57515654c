#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/engine/tree.h"
#include "store/dbf_table.h"

// Finding the pair a scanned umpire sheet names, by its two player numbers, in the bracket
// table and the table occupancy. Nothing here changes a table.
namespace knockout::output {

struct FoundPair {
    enum class Kind {
        None,     // not ready, not decided: a player not there yet, or the partner still playing
        Ready,    // both slots ready: the pair can be called
        Decided,  // both slots played: the winner can be changed
    };
    Kind kind = Kind::None;
    engine::SlotName slot;  // the lower slot of the pair, whose label the operation is run for
    QString nameA, nameB;   // the names in the two slots, trimmed
};

// The rows of the partition whose player slot lies in the draw of that letter, searched in
// table order as the scanner's work list is: first the first-round pairs, then the winner
// slots, by the first player's number and the second player's in the next row (first round)
// or 2 x `Skp` rows further. Ready pairs are looked for before decided ones.
FoundPair findPairByNumbers(const store::Table& bracket, const engine::PartitionRef& part,
                            QChar drawLetter, int first, int second);

// The slot the match of that pair was called from (`Feldname`, trimmed), when it stands at a
// table of the occupancy: the row of that sex (`D_1`) with the two numbers.
std::optional<QString> tableOfPair(const store::Table& occupancy, QChar d1, int first, int second);

}  // namespace knockout::output
