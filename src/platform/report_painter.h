#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/report_document.h"

class QPainter;
class QPagedPaintDevice;

// Draws the pages of a report onto any Qt paint device: a widget, an image, a PDF writer or a
// printer. The page is scaled to fit the target rectangle, text at the matching font size.
namespace platform::report {

void paintPage(QPainter& painter, const Document& doc, int page, const QRectF& target);

// Gives the device the document's paper and orientation, without margins: the items carry
// the layout's margins themselves.
void setUpDevice(const Document& doc, QPagedPaintDevice& device);
// Draws every page onto a device that is set up already; false when it cannot be painted on.
bool paintDocument(const Document& doc, QPagedPaintDevice& device);

bool writePdf(const Document& doc, const QString& path);
QImage renderPage(const Document& doc, int page, int dpi = 96);

}  // namespace platform::report
