#pragma once

#include <QChar>
#include <QString>

#include "knockout/engine/partition.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/sixteen/ko16_scan_profile.h"

// What the sixteen-player outputs look like: the umpire sheets with their nine-letter codes,
// the printed draw, the HTML page and the spreadsheet of the shown draw of a discipline; the
// scanner's profile comes with it from ko16_scan_profile.h.
namespace knockout::sixteen {

// "Runde 1" to "Runde 4": the round in which the pair plays.
QString ko16RoundText(const output::SheetPair& pair);
// "Haupt-Finale"/"Trost-Finale" after the half d1 (batch) or "Finale" (single sheet) for the
// final of the main bracket, "Platz 9+10" and the like for the other finals, empty otherwise.
QString ko16Zusatz(const output::SheetPair& pair, bool batch, QChar d1);

// The section letter of a sixteen-player sheet: main draw "E" (block 1), "F" (block 2), "G"
// (any other); consolation "H", "I", "J".
QChar ko16Section(QChar d1, int d3);
// The nine letters: the discipline in two digits, the two player numbers in three each, every
// digit as its letter, then the section letter. Nothing for numbers that do not fit.
QString barcode_schiri(int d0, int numberA, int numberB, QChar d1, int d3);

// heading: the window's discipline heading; satz4: the window plays 4 winning games.
output::SheetSystem ko16SheetSystem(const engine::PartitionRef& part, const QString& heading,
                                    bool satz4);

// The printed draw's title: the heading with 4 blanks in front when shorter than 10
// characters, 3 when shorter than 13.
QString ko16PrintTitle(const QString& heading);

// Shown: the draw on show ("H" the main draw, "D" the consolation), the discipline and its
// heading.
const output::OutputProfile& ko16Outputs();

}  // namespace knockout::sixteen
