#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "knockout/engine/system_layout.h"
#include "platform/report_layout.h"

// The printed knock-out draws: a draw is drawn from one print array (see draw_print_data.h)
// with each slot on a line at the height of its number, the winner of two slots between them
// one column further right, the result under the winner and the table and time of a match
// without winner in the winner's place.
namespace knockout::output::layouts {

using platform::report::Band;
using platform::report::Layout;

// The value holding the caption of the places a draw's final decides.
QString drawCaptionName(int d3);

struct BracketPlace {
    qreal x = 0, y = 0;      // top left corner of the first slot's line space
    qreal numberWidth = 0;   // the row numbers left of the player slots; 0: none
    qreal playerWidth = 50;  // the player slots' column
    qreal roundWidth = 30;   // each winner column
    qreal entryWidth = 0;    // the first winner column, where it differs (0: roundWidth)
    qreal unit = 4;          // the height between two neighbouring slot numbers
    qreal fontSize = 7;
};

// The draw d from rows firstRow .. firstRow + size - 1 of the array, with the caption of its
// final beside the final slot. Blocked slots of the draw get no line.
void drawBracket(Band& band, const QString& array, int firstRow, const engine::DrawDef& d,
                 const BracketPlace& at);
// The round names over the columns: the first over the players, then one per winner column.
void drawHeads(Band& band, const BracketPlace& at, const QStringList& heads, qreal height = 5);
// The bottom of the draw's last slot.
qreal bracketBottom(const engine::DrawDef& d, const BracketPlace& at);

// The title line of every draw page: "TOP 48", the sex and the places.
void drawTitle(Band& band, qreal width);

// The pages the TOP systems share, drawn from the system's draws: the first main draw of eight
// above the second of sixteen, with the two-player draws of places 3/4, 7/8 and 11/12 under
// them; those two-player draws in a row from the given height; the placement draws, the three
// four-player ones on the left and the six two-player ones on the right.
Layout topEightSixteenPage(const QString& name, const engine::SystemLayout& system);
void drawPairDrawsRow(Band& band, const engine::SystemLayout& system, qreal top);
Layout topPlacementPage(const QString& name, const engine::SystemLayout& system);

Layout top48_8_16er();
Layout top48_32er();
Layout top48_4_2er();
// The two pages of a printed 16-place draw with its losers' draw (the sixteen-player draws,
// Top24 variant B): places 1-8 from at48 and pt48, places 9-16 from bt48 and pt48.
Layout top24_16_4_P1_8();
Layout top24_16_4_P9_16();
// One of the two by its name.
std::optional<Layout> top24_16_4Layout(const QString& name);

// The layout of that name ("Top48_8-16er", "Top48_32er", "Top48_4_2er").
std::optional<Layout> top48DrawLayout(const QString& name);

}  // namespace knockout::output::layouts
