#pragma once

#include <QString>

// The layouts and screens ask for "Arial" and "Courier New" and draw marks in "Wingdings".
// Where those fonts are missing, metric-compatible free fonts stand in, and symbol-font
// characters are turned into the Unicode symbols they show, so that pages look the same on
// every machine.
namespace platform {

// Registers the stand-in fonts once; calling it again does nothing. Needs a QGuiApplication.
void installFonts();

bool isSymbolFont(const QString& family);
// The text a symbol-font string shows, in Unicode ("è" in Wingdings gives "→"). Characters
// without a known symbol stay as they are; text in any other font is returned unchanged.
QString symbolText(const QString& family, const QString& text);
// The family in which the Unicode symbols are drawn.
QString symbolDrawingFamily();

}  // namespace platform
