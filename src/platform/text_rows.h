#pragma once

class QAbstractItemView;
class QFont;
class QWidget;

// Rows of lists and grids as high as their text needs. Many fonts draw the dots of capital
// umlauts above their ascent, so a row of the font's bare height cuts them off ("Öztürk" reads
// "Oztürk"); every list and grid takes its row height from here instead of a pixel constant.
namespace platform {

// The height of a row showing one line of text in `font` whole, centred, with room for the
// grid line.
int textRowHeight(const QFont& font);
// Makes the rows of `view` at least that high for its font: a table's row sections, a list's
// or tree's item hints. Call it after the view's font is set.
void fitRowsToFont(QAbstractItemView* view);
// The same for every list and grid of a screen (the lists inside combo boxes keep their own).
void fitRowsToFontBelow(QWidget* root);

}  // namespace platform
