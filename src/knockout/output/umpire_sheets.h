#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/match_of.h"
#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// Umpire sheets of a knock-out draw: which pairs get one, what each sheet says, the sheet table
// the label layouts print, and the printed mark `R1` of the match row. The systems differ only
// in the parameters of SheetSystem.
namespace knockout::output {

struct UmpireSheet {
    QString runde;
    QString zeit;   // "14:30", or empty
    QString tisch;  // as the match row holds it, or empty
    QString nameA, nameB;
    QString clubA, clubB;
    int nrA = 0, nrB = 0;
    QString gruppe;
    int sRecno = 0;  // record number of the match row, which takes the printed mark
    QString barcode;
    QString zusatz;      // the places a final decides, or empty
    bool satz4 = false;  // the match is played to 4 winning games
    bool operator==(const UmpireSheet&) const = default;
};

// A pair as the sheet operations see it: its match with the rows of the table.
struct SheetPair {
    engine::MatchSlots match;
    int upperRow, lowerRow, matchRow;  // rows of the table, from 0
};

struct SheetSystem {
    const engine::SystemLayout* layout = nullptr;
    QString gruppe;  // the group text of every sheet of a run
    std::function<QString(const SheetPair&)> roundText;
    // The sheet code from the two numbers and the table row whose `D_1`, `D_2`, `D_3` count
    // (the pair's lower row).
    std::function<QString(int nrA, int nrB, const store::Table&, int row)> code;
    int nameWidth = 19;  // names longer than this are cut
    // The addition of finals and placement matches; batch: the sheet comes from the batch
    // print, which names the draw of a final. May be empty: no addition.
    std::function<QString(const SheetPair&, bool batch)> zusatz;
    bool satz4 = false;
    // When set, the group text of each sheet in place of `gruppe` (a system whose sheets name
    // the places a final decides there); batch as for zusatz.
    std::function<QString(const SheetPair&, bool batch)> groupText;
};

// Every pair of the partition that is ready (both slots "g+", named, no call marker) and whose
// match row carries no printed mark, in print order: the first-round pairs in row order, then the
// later pairs level by level, each level in row order. players: the player list for the clubs;
// may be null.
std::vector<UmpireSheet> batchSheets(const store::Table& bracket, const engine::PartitionRef& part,
                                     const store::Table* players, const SheetSystem& system);

// A partition of the table with the sheet system its pairs are printed with.
struct SheetHalf {
    engine::PartitionRef part;
    SheetSystem system;
};
// The batch over several partitions of one table (both halves of an eight-player discipline):
// the first-round pairs of each partition in turn, then the later pairs level by level, each
// level over the partitions in turn.
std::vector<UmpireSheet> batchSheets(const store::Table& bracket,
                                     const std::vector<SheetHalf>& halves,
                                     const store::Table* players);

// The sheet of the pair the slot plays in, ready or called ("g+" or "r+", named, no call marker
// on a winner slot), printed mark or not; nothing for an incomplete pair or a slot that plays in
// no match. askToMark: the pair is ready and its match row unmarked, so the operator is asked
// whether to mark it (a called pair is the reprint of a lost sheet).
struct SingleSheet {
    UmpireSheet sheet;
    bool askToMark = false;
};
std::optional<SingleSheet> singleSheet(const store::Table& bracket,
                                       const engine::PartitionRef& part, engine::SlotName slot,
                                       const store::Table* players, const SheetSystem& system);

// The sheet table anew with these rows, in order.
void fillSheetTable(store::Table& sheets, const std::vector<UmpireSheet>& rows);

// "#" into `R1` of each sheet's match row that has a winner slot; true when a row changed.
bool markPrinted(store::Table& bracket, const std::vector<UmpireSheet>& sheets);

// Blanks `R1` of the match row of the pair the slot plays in; true when a mark was removed.
bool removeMark(store::Table& bracket, const engine::PartitionRef& part, engine::SlotName slot);

// "14:30" from "1430"; empty from a blank time.
QString sheetTime(const QString& z1);

// What the sheets of the main/consolation systems say alike: the heading and "  (Haupt)" or
// "  (Trost)"; the round of a pair ("Runde 1" up the main draws, the placement draws from
// placementRound on, their finals a round later); for a final the places it decides ("Platz
// 3+4"), for the main draw's final "Finale" after the given prefix.
QString mainConsolationGroupText(const QString& heading, QChar d1);
// The eight letters of a Top system's sheet (topSheetCode) from the table row whose `D_1` and
// `D_3` count.
QString topRowCode(QChar system, int numberA, int numberB, const store::Table& table, int row);
QString mainConsolationRoundText(const SheetPair& pair, int placementRound);
QString finalAddition(const SheetPair& pair, const QString& finalePrefix);

}  // namespace knockout::output
