#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report_layout.h"

// The pages of a report as they are drawn: what the engine made of a layout and its rows,
// ready to be painted onto any device and to be looked at by tests.
namespace platform::report {

struct PageItem {
    ElementKind kind = ElementKind::Text;
    QString name;  // the element's name
    QRectF rect;   // millimetres from the paper's top left corner
    QLineF line;   // Line
    QString text;  // Text, as drawn (symbol-font characters already turned into Unicode)
    QFont font;
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false;
    QColor color = Qt::black;
    qreal penWidth = 0;
    QColor fill;
    QImage image;
};

struct Page {
    std::vector<PageItem> items;

    QStringList texts() const;  // the texts in drawing order
    // The first item drawn by the element of that name, or nullptr.
    const PageItem* find(const QString& name) const;
    // The first text item with exactly that text, or nullptr.
    const PageItem* findText(const QString& text) const;
};

struct Document {
    QString name;
    QPageLayout pageLayout;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    QSizeF paperSize() const { return pageLayout.fullRect(QPageLayout::Millimeter).size(); }
};

}  // namespace platform::report
