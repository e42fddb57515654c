#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include "platform/report_rows.h"

// A report layout: page set-up and bands of elements. Positions and sizes are millimetres, an
// element's from the top left corner of its band, a band's left edge at the left margin. Each
// named layout of the program is a function that builds one of these.
namespace platform::report {

// What an element's formulas see while its band is placed.
class Context {
  public:
    Context(const RowSource& rows, const QVariantMap& values) : rows_(rows), values_(values) {}

    // The current row: the detail band's row; for headers the group's or page's first row, for
    // footers and the summary the last one printed. -1 when the report has no rows.
    int row() const { return row_; }
    QVariant field(const QString& name) const { return rows_.value(row_, name); }
    QString text(const QString& name) const { return printable(field(name)); }
    // A value handed to the whole report (headings, counts), by name without regard to case.
    QVariant value(const QString& name) const { return values_.value(name.toUpper()); }

    int page() const { return page_; }  // from 1
    int pageCount() const { return pageCount_; }
    // The rows [groupBegin, groupEnd) of the group the band belongs to; all rows for bands
    // outside groups.
    int groupBegin() const { return groupBegin_; }
    int groupEnd() const { return groupEnd_; }
    const RowSource& rows() const { return rows_; }

    // Set by the engine while it places a band.
    void place(int row, int groupBegin, int groupEnd) {
        row_ = row;
        groupBegin_ = groupBegin;
        groupEnd_ = groupEnd;
    }
    void setPage(int page, int pageCount) {
        page_ = page;
        pageCount_ = pageCount;
    }

  private:
    const RowSource& rows_;
    const QVariantMap& values_;  // keys in upper case
    int row_ = -1;
    int groupBegin_ = 0;
    int groupEnd_ = 0;
    int page_ = 1;
    int pageCount_ = 1;
};

using Formula = std::function<QString(const Context&)>;
using Condition = std::function<bool(const Context&)>;
using ImageFormula = std::function<QImage(const Context&)>;

// "Seite 2 von 5", or another pattern with %1 for the page and %2 for the page count.
Formula pageOfPages(const QString& pattern = QStringLiteral("Seite %1 von %2"));
// The day of printing, "29.12.2026".
Formula printDate();

enum class ElementKind { Text, Line, Box, Image };

struct Element {
    ElementKind kind = ElementKind::Text;
    QString name;  // for finding what it drew on the page
    QRectF rect;   // Text, Box, Image
    QLineF line;   // Line
    Formula text;
    std::optional<QFont> font;  // unset: the layout's font
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;    // word wrap inside the rectangle; otherwise one line, cut at its edge
    bool shrink = false;  // one line set smaller where it is wider than the rectangle
    QColor color = Qt::black;
    qreal penWidth = 0.25;  // lines and box borders; 0 for a box without border
    QColor fill;            // boxes; invalid: not filled
    ImageFormula image;
    Condition when;  // unset: always printed

    Element& named(const QString& n) {
        name = n;
        return *this;
    }
    Element& withFont(const QFont& f) {
        font = f;
        return *this;
    }
    Element& aligned(Qt::Alignment a) {
        align = a;
        return *this;
    }
    Element& wrapped() {
        wrap = true;
        return *this;
    }
    Element& shrunkToFit() {
        shrink = true;
        return *this;
    }
    Element& colored(const QColor& c) {
        color = c;
        return *this;
    }
    Element& filled(const QColor& c) {
        fill = c;
        return *this;
    }
    Element& printWhen(Condition c) {
        when = std::move(c);
        return *this;
    }
};

struct Band {
    qreal height = 0;  // a band of height 0 is not printed
    std::vector<Element> elements;

    Element& text(const QRectF& rect, const QString& text);
    Element& field(const QRectF& rect, const QString& fieldName);  // the current row's field
    Element& value(const QRectF& rect, const QString& valueName);  // a value of the report
    Element& formula(const QRectF& rect, Formula f);
    Element& line(const QPointF& from, const QPointF& to, qreal width = 0.25);
    Element& box(const QRectF& rect, qreal width = 0.25);
    Element& image(const QRectF& rect, const QImage& image);
    Element& image(const QRectF& rect, ImageFormula f);
};

// Rows in a row with the same key form a group; the header comes before its first row, the
// footer after its last.
struct Group {
    std::function<QString(const Context&)> key;
    Band header;
    Band footer;
    bool newPage = false;       // every group but the first starts a new page
    bool repeatHeader = false;  // the header again on each page the group continues on
};

struct Layout {
    QString name;  // print job name
    QPageLayout page = a4(QPageLayout::Portrait);
    QFont font = QFont(QStringLiteral("Arial"), 10);

    Band pageHeader;            // top of every page
    Band title;                 // once, below the first page header
    std::vector<Group> groups;  // outermost first
    Band detail;                // once per row
    int columns = 1;            // labels: detail bands side by side, left to right, then down
    qreal columnGap = 0;
    Band summary;     // once, after the last row
    Band pageFooter;  // bottom of every page

    static QPageLayout a4(QPageLayout::Orientation orientation,
                          const QMarginsF& margins = QMarginsF(10, 10, 10, 10));
    // Width of the area between the margins; of one column when there are several.
    qreal contentWidth() const;
    qreal columnWidth() const;
};

}  // namespace platform::report
