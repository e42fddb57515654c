/*
 * Turns the items of a document, placed in millimetres, into painter calls. paintPage() does the
 * drawing for one page; paintDocument() repeats it over the pages of a paged device, and
 * renderPage() uses it on an image. A paged device must go through setUpDevice() first, because
 * the target rectangle is taken from its page layout.
 */
#include "platform/report_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace platform::report {

namespace {
constexpr qreal kMmPerInch = 25.4;
}

void paintPage(QPainter& painter, const Document& doc, int page, const QRectF& target) {
    // Pages count from 0 here, and an index out of range draws nothing.
    if (page < 0 || page >= doc.pageCount()) return;
    const QSizeF paper = doc.paperSize();
    // k is device units per millimetre. The smaller ratio keeps the whole page inside the target:
    // A4 in 420 x 500 gives 2.0 and 1.68, so 1.68 is used and the space left over lies on the
    // right.
    const qreal k = qMin(target.width() / paper.width(), target.height() / paper.height());
    // At 96 dpi and k = 96 / 25.4 the font scale is 1; at half that k a 10 point font is set at 5
    // points.
    const int dpi = painter.device()->logicalDpiY();
    // Point sizes are resolved at the device's resolution; rescale them to the page's scale.
    const qreal fontScale = kMmPerInch * k / dpi;
    const auto map = [&](const QPointF& p) { return target.topLeft() + p * k; };
    const auto mapRect = [&](const QRectF& r) { return QRectF(map(r.topLeft()), r.size() * k); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PageItem& item : doc.pages[page].items) {
        QPen pen(item.color);
        // Thin lines are kept at one device unit or more, so they don't fade in a small preview.
        pen.setWidthF(qMax<qreal>(item.penWidth * k, 1.0));
        switch (item.kind) {
            case ElementKind::Text: {
                QFont font = item.font;
                // A font given in pixels reports a point size of -1 and keeps its size.
                if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * fontScale);
                painter.setFont(font);
                painter.setPen(item.color);
                int flags = static_cast<int>(item.align);
                if (item.wrap) flags |= Qt::TextWordWrap;
                painter.drawText(mapRect(item.rect), flags, item.text);
                break;
            }
            case ElementKind::Line:
                painter.setPen(pen);
                painter.drawLine(QLineF(map(item.line.p1()), map(item.line.p2())));
                break;
            case ElementKind::Box:
                // The pen above is at least 1 wide even for a width of 0, so a box without border
                // needs NoPen.
                painter.setPen(item.penWidth > 0 ? pen : QPen(Qt::NoPen));
                painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(mapRect(item.rect));
                painter.setBrush(Qt::NoBrush);
                break;
            case ElementKind::Image:
                // Barcodes must keep sharp bar edges.
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.drawImage(mapRect(item.rect), item.image);
                break;
        }
    }
    painter.restore();
}

void setUpDevice(const Document& doc, QPagedPaintDevice& device) {
    device.setPageSize(doc.pageLayout.pageSize());
    device.setPageOrientation(doc.pageLayout.orientation());
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool paintDocument(const Document& doc, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int dpi = device.logicalDpiX();
    const QRectF target(QPointF(0, 0), device.pageLayout().fullRectPixels(dpi).size());
    for (int i = 0; i < doc.pageCount(); ++i) {
        // begin() has already opened the first page, so a document of three pages calls newPage()
        // twice.
        if (i > 0 && !device.newPage()) return false;
        paintPage(painter, doc, i, target);
    }
    return painter.end();
}

bool writePdf(const Document& doc, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(doc.name);
    // Must come before painting, since paintDocument() sizes its target by the resolution: 210 mm
    // become about 2480 pixels.
    writer.setResolution(300);
    setUpDevice(doc, writer);
    return paintDocument(doc, writer);
}

QImage renderPage(const Document& doc, int page, int dpi) {
    const QSizeF paper = doc.paperSize();
    const qreal k = dpi / kMmPerInch;
    // A4 at the default 96 dpi gives 794 x 1123 pixels.
    QImage image(qRound(paper.width() * k), qRound(paper.height() * k), QImage::Format_RGB32);
    // paintPage() reads this back as the device's dpi for the font scale: 3780 dots per metre are
    // 96 dpi.
    const int dotsPerMeter = qRound(dpi / kMmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined pixels. After this fill, a page number out of range yields a
    // blank white page.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

}  // namespace platform::report
