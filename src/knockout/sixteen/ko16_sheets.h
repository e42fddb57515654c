#pragma once

#include <QChar>
#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"

// What the sixteen-player umpire sheets put on the shared sheet builder: the round of each
// match, the addition of finals and placement matches, the group text of the shown half and the
// nine-letter sheet code that the scanner reads back.
namespace knockout::sixteen {

// "Runde 1" to "Runde 4": the round in which the pair plays.
QString ko16RoundText(const output::SheetPair& pair);
// "Haupt-Finale"/"Trost-Finale" after the half d1 (batch) or "Finale" (single sheet) for the
// final of the main bracket, "Platz 9+10" and the like for the other finals, empty otherwise.
QString ko16Zusatz(const output::SheetPair& pair, bool batch, QChar d1);

// The trimmed heading and "  (Haupt)" or "  (Trost)".
QString ko16GroupText(const QString& heading, QChar d1);

// The section letter of a sixteen-player sheet: main draw "E" (block 1), "F" (block 2), "G"
// (any other); consolation "H", "I", "J".
QChar ko16Section(QChar d1, int d3);
// The nine letters: the discipline in two digits, the two player numbers in three each, every
// digit as its letter, then the section letter. Nothing for numbers that do not fit (a
// discipline above 99 or below 1, a player number above 999 or below 1).
QString barcode_schiri(int d0, int numberA, int numberB, QChar d1, int d3);

// heading: the window's discipline heading; satz4: the window plays 4 winning games.
output::SheetSystem ko16SheetSystem(const engine::PartitionRef& part, const QString& heading,
                                    bool satz4);

}  // namespace knockout::sixteen
