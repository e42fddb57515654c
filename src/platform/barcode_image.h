#pragma once

#include <QImage>
#include <QString>

// Barcode images for printed sheets: Code 39 Extended (full ASCII), made by zint.
namespace platform {

struct BarcodeStyle {
    int moduleFactor = 3;  // width of the narrowest bar in pixels
    int height = 60;       // pixels
    int dpi = 600;         // the resolution the image is printed at; sets its physical size
};

// The bars of the text from the left edge of the image, black on white, without quiet zones,
// human-readable text or check digit. A null image when the text is empty or holds a
// character outside ASCII, which the symbology cannot carry.
QImage code39ExtendedImage(const QString& text, const BarcodeStyle& style = {});

}  // namespace platform
