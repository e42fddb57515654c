/*
 * Fills a page-header band by appending elements through the Band calls. Nothing is drawn here:
 * the titles and values are formulas, which get their text only when run with a Context.
 */
#include "platform/report_headings.h"

namespace platform::report {

namespace {

constexpr qreal kHeadingHeight = 8;
constexpr qreal kRuleWidth = 0.4;

void addRule(Band& band, qreal width, qreal y) {
    band.line({0, y}, {width, y}, kRuleWidth);
}

}  // namespace

void addPageHeading(Band& band, qreal width, const PageHeading& heading) {
    band.formula({0, 0, width * 0.75, kHeadingHeight}, heading.title)
        .named(QStringLiteral("heading"))
        .withFont(heading.titleFont);
    // This reference points into the band's vector of elements, so it holds only until the next
    // element is added. The font is therefore set before the rule goes in.
    Element& page = band.formula({width * 0.75, 0, width * 0.25, kHeadingHeight}, pageOfPages())
                        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    if (heading.pageFont) page.withFont(*heading.pageFont);
    if (heading.ruleAt) addRule(band, width, *heading.ruleAt);
}

Formula labelledValue(const QString& label, const QString& valueName) {
    // Both strings are captured by value because the formula outlives this call. Only the value is
    // trimmed, so a blank at the end of the label stays.
    return [label, valueName](const Context& c) {
        return label + c.value(valueName).toString().trimmed();
    };
}

void addColumnHeadings(Band& band, qreal width, qreal y, qreal height,
                       std::span<const ColumnHeading> columns, const QFont& font, bool ruleBelow) {
    for (const ColumnHeading& c : columns) {
        band.text({c.x, y, c.width, height}, QString::fromUtf8(c.text))
            .withFont(font)
            .aligned(c.align);
    }
    if (ruleBelow) addRule(band, width, y + height + 1);
}

}  // namespace platform::report
