/*
 * Renders a text as a barcode with zint and returns it as a grayscale image. The input is checked
 * first, then a symbol is configured and encoded into zint's own bitmap, which is copied out
 * before the symbol is freed.
 */
#include "platform/barcode_image.h"

#include <zint.h>

#include <QByteArray>
#include <memory>

namespace platform {
namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool isAscii(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 127) return false;
    }
    return true;
}

}  // namespace

QImage code39ExtendedImage(const QString& text, const BarcodeStyle& style) {
    if (text.isEmpty() || !isAscii(text) || style.moduleFactor < 1 || style.height < 1) return {};
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return {};
    symbol->symbology = BARCODE_EXCODE39;
    symbol->option_2 = 0;  // no check digit
    symbol->show_hrt = 0;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    // zint's raster output draws one module as 2 x scale pixels; heights are in modules.
    symbol->scale = static_cast<float>(style.moduleFactor) / 2.0f;
    // With the default style, scale is 3 / 2 = 1.5 and height is 60 / 3 = 20 modules.
    symbol->height = static_cast<float>(style.height) / static_cast<float>(style.moduleFactor);

    const QByteArray data = text.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
        static_cast<int>(data.size()), 0);
    // Codes below ZINT_ERROR are warnings, with which a symbol is still produced.
    if (rc >= ZINT_ERROR || !symbol->bitmap) return {};

    const int w = symbol->bitmap_width;
    const int h = symbol->bitmap_height;
    // The inner QImage only wraps zint's buffer, whose rows are 3 * w bytes without padding.
    // Converting to another format makes the copy that outlives the symbol.
    QImage image = QImage(symbol->bitmap, w, h, 3 * w, QImage::Format_RGB888)
                       .convertToFormat(QImage::Format_Grayscale8);
    // Dots per inch become dots per metre: 600 / 0.0254 gives 23622.
    const int dotsPerMeter = qRound(style.dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace platform
