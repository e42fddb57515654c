#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <vector>

namespace store {
class Table;
}

// Umpire slips: how many go on an A4 sheet, which games get one, and the barcode each carries.
namespace groups {

// Slips per A4 sheet: 8 for 3 winning games, 6 for 4 or 5, 10 otherwise.
int slipsPerSheet(int winningGames);
// A4 sheets for that many slips, rounded up.
int sheetsFor(int games, int winningGames);

// The barcode settings of the slips; never stored, back to these defaults when the screen opens.
struct BarcodeSettings {
    bool on = false;
    int factor = 3;  // width of the narrowest bar in pixels
    int dpi = 600;
};

// The games that get a slip, in file order: the unlocked ones, without those that already have
// a result when skipPlayed.
std::vector<int> slipRows(const store::Table& games, bool skipPlayed);
// Whether an unlocked game already has a result.
bool hasPlayedGames(const store::Table& games);

// The bars of a slip's code drawn from the left into an area of that size in millimetres, at
// the settings' resolution: the bars keep their printed width unless the area is too narrow,
// and fill its height. Null for an empty code.
QImage slipBarcodeImage(const QString& code, const BarcodeSettings& settings, const QSizeF& areaMm);

}  // namespace groups
