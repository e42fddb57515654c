#include "platform/report_text_fit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

namespace platform::report {

namespace {

constexpr qreal kMmPerInch = 25.4;
// Measured finely, so that the hinting of one resolution does not decide.
constexpr int kDpi = 1200;
// A preview on the screen sets letters on whole pixels and may come out a little wider.
constexpr qreal kRoom = 0.97;

const QImage& measuringDevice() {
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kDpi / kMmPerInch * 1000);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return device;
}

// The width of the text in that font on paper, in millimetres.
qreal textWidth(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font, &measuringDevice());
    return fm.horizontalAdvance(text) * kMmPerInch / kDpi;
}

}  // namespace

QFont fittingFont(const QFont& font, const QString& text, qreal width) {
    QFont f = font;
    if (f.pointSizeF() <= 0 || width <= 0 || text.isEmpty()) return f;
    // Without a window system there are no fonts to measure: the pages of a tool that runs
    // without one keep the layout's sizes.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return f;
    // The width grows nearly in proportion to the size; a second step takes up what hinting
    // leaves over.
    for (int step = 0; step < 3; ++step) {
        const qreal needed = textWidth(f, text);
        if (needed <= width * kRoom) break;
        f.setPointSizeF(f.pointSizeF() * width * kRoom / needed);
    }
    return f;
}

}  // namespace platform::report
