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

// What a scanned sheet of the main/consolation windows leads to in its discipline and draw: the
// result entry of its match at a table, else the call of the ready pair or the change of winner
// of the decided one; nothing when the pair is neither.
struct ScanTarget {
    enum class Kind { None, ResultEntry, Call, ChangeWinner };
    Kind kind = Kind::None;
    engine::SlotName slot;
    QString heading;       // ResultEntry: the discipline's name from the occupancy row
    QString nameA, nameB;  // Call
};
// occupancy: the shared table occupancy, whose rows of the window count (`_8er` equal to
// eightPlayer); bracket: the window's bracket table of that layout. Either may be null.
// drawLetter: the slots of the section (`FD1` beginning with it).
ScanTarget scanTarget(const store::Table* bracket, const store::Table* occupancy,
                      const engine::SystemLayout& layout, bool eightPlayer, int d0, QChar draw,
                      QChar drawLetter, int first, int second);

// The target into a window's scan decision, whose actions carry the same names.
template <class Scan>
void takeScanTarget(Scan& scan, const ScanTarget& target) {
    using Action = typename Scan::Action;
    switch (target.kind) {
        case ScanTarget::Kind::ResultEntry:
            scan.action = Action::ResultEntry;
            break;
        case ScanTarget::Kind::Call:
            scan.action = Action::Call;
            break;
        case ScanTarget::Kind::ChangeWinner:
            scan.action = Action::ChangeWinner;
            break;
        case ScanTarget::Kind::None:
            return;
    }
    scan.slot = target.slot;
    scan.heading = target.heading;
    scan.nameA = target.nameA;
    scan.nameB = target.nameB;
}

}  // namespace knockout::output
