#pragma once

#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <vector>

#include "knockout/engine/system_layout.h"
#include "knockout/output/output_profile.h"

// The pieces of output profiles that several systems share: the TOP systems of a first main
// draw of eight (Top48, Top24 variant A) print and page their draws alike; the systems of a
// 48-row draw of sixteen with its losers' draw (Top24 variant B and the sixteen-player draws)
// print and lay out their sheets alike.
namespace knockout::output {

// at48 (the first main draw, of eight), bt48 (of sixteen), ct48 (the third main draw) and pt48
// (the placement draws): the main draws and the two-player draws of places 3/4, 7/8 and 11/12
// on the first two pages, the placement draws complete on the third, the players of every
// two-player draw by name only.
std::vector<PrintArrayDef> topPrintArrays(int thirdDrawSize);
std::vector<PrintStep> topPrintSteps(const std::array<QString, 3>& layouts);
// The headline and the settings the TOP pages take.
QVariantMap topPrintValues(const QString& headline, const Shown& shown);

// A TOP system's part of the page: each main draw with the two-player draw of its semifinal
// losers, then the four-player draws each with a two-player draw, a spacer row after them;
// every caption from its deciding row. drawOpen: what opens the row of main draw d3.
HtmlSection topHtmlSection(const engine::SystemLayout& layout, PartOf part,
                           const std::function<QString(int d3)>& drawOpen);

// at48 (the main draw), bt48 (the losers' draw, whose entries stand in the winner slots of its
// odd rows, printed with their club) and pt48 (the four-player draws and the matches for places
// 3/4, 7/8, 11/12 and 15/16), shown by the pages "Top24_16_4_P1-8" and "Top24_16_4_P9-16".
// trimmedEntries: an entry the player list lacks shows the stored text trimmed.
std::vector<PrintArrayDef> sixteenPrintArrays();
std::vector<PrintStep> sixteenPrintSteps(bool trimmedEntries);
// The captions of pt48's column 4: the places in rows 1-8, the two pages in rows 9 and 10,
// then row 11 and row 12.
std::vector<std::pair<int, QString>> sixteenPrintCaptions(const QString& row11,
                                                          const QString& row12);

// The sheet of such a draw: the main draw from row 3, the losers' draw from row 37 without slot
// numbers under "Verlierer aus Hauptrunde", the place captions and placement draws beside them;
// "Platz 1+2" right-aligned, "Platz 9+10" centred. fixedCaptions: the captions as written, else
// read from the deciding rows.
std::vector<XlsxItem> sixteenSheetItems(bool fixedCaptions);

}  // namespace knockout::output
