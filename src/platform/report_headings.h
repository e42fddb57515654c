#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <span>

#include "platform/report_layout.h"

// The page-header pieces many list layouts share: a heading row with the page count, column
// headings, and the rules between them and the rows.
namespace platform::report {

struct PageHeading {
    Formula title;
    QFont titleFont;
    std::optional<QFont> pageFont;  // unset: the layout's font
    std::optional<qreal> ruleAt;    // a rule across the band this far below its top
};

// The title, named "heading", over the left three quarters of the width and "Seite n von m"
// right-aligned over the last quarter, both 8 mm high at the top of the band; then the rule.
void addPageHeading(Band& band, qreal width, const PageHeading& heading);

// The label followed by the report value of that name without its blanks ("Gruppe: A1").
Formula labelledValue(const QString& label, const QString& valueName);

struct ColumnHeading {
    qreal x;
    qreal width;
    const char* text;  // UTF-8
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// The headings in one row at y, each `height` high; with ruleBelow a rule across the width
// 1 mm under them.
void addColumnHeadings(Band& band, qreal width, qreal y, qreal height,
                       std::span<const ColumnHeading> columns, const QFont& font,
                       bool ruleBelow = false);

}  // namespace platform::report
