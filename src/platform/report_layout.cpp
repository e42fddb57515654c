/*
 * Builds the elements of bands and works out the widths of a page. The text, field and value calls
 * all wrap their argument in a closure and pass it to formula(), so a text element has just one
 * form. Each call appends to the band's vector and returns the new element for the chained
 * setters. That reference must be used up before the next element is added, as the vector may move
 * its contents.
 */
#include "platform/report_layout.h"

#include <QDate>
#include <QPageSize>

namespace platform::report {

Formula pageOfPages(const QString& pattern) {
    // Each arg() fills the lowest marker left: for page 2 of 5 the first gives "Seite 2 von %2",
    // the second "Seite 2 von 5". A pattern needs both markers.
    return [pattern](const Context& c) { return pattern.arg(c.page()).arg(c.pageCount()); };
}

Formula printDate() {
    return
        [](const Context&) { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); };
}

namespace {
Element& add(Band& band, ElementKind kind, const QRectF& rect) {
    Element e;
    e.kind = kind;
    e.rect = rect;
    band.elements.push_back(std::move(e));
    return band.elements.back();
}
}  // namespace

Element& Band::text(const QRectF& rect, const QString& text) {
    return formula(rect, [text](const Context&) { return text; });
}

Element& Band::field(const QRectF& rect, const QString& fieldName) {
    return formula(rect, [fieldName](const Context& c) { return c.text(fieldName); });
}

Element& Band::value(const QRectF& rect, const QString& valueName) {
    return formula(rect, [valueName](const Context& c) { return printable(c.value(valueName)); });
}

Element& Band::formula(const QRectF& rect, Formula f) {
    Element& e = add(*this, ElementKind::Text, rect);
    e.text = std::move(f);
    return e;
}

Element& Band::line(const QPointF& from, const QPointF& to, qreal width) {
    // A line drawn leftwards or upwards would give a rectangle of negative size, so the rectangle
    // is normalized while e.line keeps the direction.
    Element& e = add(*this, ElementKind::Line, QRectF(from, to).normalized());
    e.line = QLineF(from, to);
    e.penWidth = width;
    return e;
}

Element& Band::box(const QRectF& rect, qreal width) {
    Element& e = add(*this, ElementKind::Box, rect);
    e.penWidth = width;
    return e;
}

Element& Band::image(const QRectF& rect, const QImage& image) {
    // The parameter hides the method's name, hence this->. The lambda selects the ImageFormula
    // overload.
    return this->image(rect, [image](const Context&) { return image; });
}

Element& Band::image(const QRectF& rect, ImageFormula f) {
    Element& e = add(*this, ElementKind::Image, rect);
    e.image = std::move(f);
    return e;
}

QPageLayout Layout::a4(QPageLayout::Orientation orientation, const QMarginsF& margins) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
}

qreal Layout::contentWidth() const {
    const QRectF paper = page.fullRect(QPageLayout::Millimeter);
    const QMarginsF m = page.margins(QPageLayout::Millimeter);
    return paper.width() - m.left() - m.right();
}

qreal Layout::columnWidth() const {
    // A count below 1 is taken as one column. With 190 mm of content, 3 columns and a gap of 5 mm,
    // each column gets (190 - 10) / 3 = 60 mm.
    const int n = qMax(1, columns);
    return (contentWidth() - (n - 1) * columnGap) / n;
}

}  // namespace platform::report
