#pragma once

#include <QChar>
#include <QString>
#include <vector>

#include "knockout/eight/ko8_scan_profile.h"
#include "knockout/engine/partition.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"
#include "platform/report_layout.h"

// What the eight-player outputs look like: the umpire sheets of both halves with their
// nine-letter codes, the printed draws, the HTML page and the spreadsheet of a discipline; the
// scanner's profile comes with it from ko8_scan_profile.h.
namespace knockout::eight {

// "Runde 1" to "Runde 3": the round in which the pair plays.
QString ko8RoundText(const output::SheetPair& pair);
// "Finale" for the final of the draw of eight, "Platz 3+4" and the like for the placement
// finals, empty otherwise; the same on batch and single sheets.
QString ko8Zusatz(const output::SheetPair& pair);

// The section letter of an eight-player sheet: main draw "A" (the draw of eight) or "B" (the
// placement draws); consolation "C", "D".
QChar ko8Section(QChar d1, int d3);
// The nine letters: the discipline in two digits, the two player numbers in three each, every
// digit as its letter, then the section letter. Nothing for numbers that do not fit.
QString barcode_schiri(int d0, int numberA, int numberB, QChar d1, int d3);

// heading: the window's discipline heading; satz4: the window plays 4 winning games.
output::SheetSystem ko8SheetSystem(const engine::PartitionRef& half, const QString& heading,
                                   bool satz4);

// Both halves of the discipline with their sheet systems, main half first; empty when the
// table does not hold the discipline.
std::vector<output::SheetHalf> ko8SheetHalves(const store::Table& bracket, int d0,
                                              const QString& heading, bool satz4);

// The printed page "Hpt8_Tro8_P1-8".
platform::report::Layout hpt8_Tro8_P1_8();

// Shown: the discipline and its heading; for a single sheet the panel's draw ("H" or "D").
const output::OutputProfile& ko8Outputs();

}  // namespace knockout::eight
