/*
 * Turns a ListSpec into a report layout. participantList() sets page and font, then helpers fill
 * the bands one after another: page header, optional groups, detail line, summary and page footer.
 * Header and detail walk the same column list with the same running x, which keeps a heading above
 * its values. Formula texts are lambdas evaluated later against a report context, so they hold
 * copies of what they need from the spec. Rows have to arrive already ordered, because groups are
 * formed from consecutive rows.
 */
#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

namespace report = platform::report;

namespace {

constexpr qreal kLine = 5;  // one participant
// Has to cover the fixed offsets used in addPageHeader(): tournament name 0 to 8, title 9 to 15,
// column headings 17 to 22 and the rule at 23. Moving one of them may mean changing this height
// too.
constexpr qreal kHeaderHeight = 25;
constexpr qreal kBlockHeaderHeight = 8;
constexpr qreal kBlockFooterHeight = 7;
constexpr qreal kSummaryHeight = 10;
constexpr qreal kFooterHeight = 6;
constexpr qreal kColumnGap = 1.5;  // keeps a right-aligned column off the next one

QFont arial(qreal points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The value is looked up by name at print time, so whoever runs the report must supply ueschr0 and
// mUeberschr1 under exactly these names.
QString headingValue(const report::Context& c, const char* name) {
    return report::printable(c.value(QString::fromLatin1(name)));
}

void addPageHeader(report::Layout& l, const ListSpec& list) {
    const qreal w = l.contentWidth();
    report::Band& h = l.pageHeader;
    h.height = kHeaderHeight;
    h.formula({0, 0, w, 8}, [](const report::Context& c) { return headingValue(c, "ueschr0"); })
        .named(QStringLiteral("ueschr0"))
        .withFont(arial(14, true))
        .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    // A copy for the lambda below: the ListSpec is a local of the calling layout function and is
    // gone by the time the layout is printed.
    const QString title = list.title;
    // The title stops 40 mm before the right edge, the width the date takes on the same line.
    // Without a sub-heading the two separating blanks are dropped as well.
    h.formula({0, 9, w - 40, 6},
              [title](const report::Context& c) {
                  const QString sub = headingValue(c, "mUeberschr1");
                  return sub.isEmpty() ? title : title + QStringLiteral("  ") + sub;
              })
        .named(QStringLiteral("titel"))
        .withFont(arial(11, true));
    h.formula({w - 40, 9, 40, 6}, report::printDate())
        .named(QStringLiteral("datum"))
        .withFont(arial(9))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // x advances by the full column width although each cell is 1.5 mm narrower: columns of 10, 14
    // and 8 mm start at 0, 10 and 24.
    qreal x = 0;
    for (const Column& col : list.columns) {
        h.text({x, 17, col.width - kColumnGap, 5}, col.heading)
            .named(QStringLiteral("kopf_") + col.field)
            .withFont(arial(9, true))
            .aligned(col.align);
        x += col.width;
    }
    h.line({0, 23}, {w, 23}, 0.4);
}

void addDetail(report::Layout& l, const ListSpec& list) {
    report::Band& d = l.detail;
    d.height = kLine;
    qreal x = 0;
    for (const Column& col : list.columns) {
        const QRectF rect(x, 0, col.width - kColumnGap, kLine);
        // The running number is no table field, so it is computed from the zero-based row: row 0
        // prints "1.".
        if (col.field == QLatin1String(kRunningNumber)) {
            d.formula(rect, [](const report::Context& c) {
                 return QStringLiteral("%1.").arg(c.row() + 1);
             }).named(QStringLiteral("lfd"));
        } else {
            d.field(rect, col.field).named(col.field);
        }
        // Styles the element just added, so both branches above must append exactly one element.
        d.elements.back().aligned(col.align);
        x += col.width;
    }
}

QString countText(int n) {
    return QStringLiteral("Anzahl: %1").arg(n);
}

void addBlock(report::Layout& l, const Block& block) {
    const qreal w = l.contentWidth();
    report::Group g;
    const QString field = block.field;
    // The key alone decides where a block ends. Rows not sorted by this field would give the same
    // value several blocks, each with a partial count.
    g.key = [field](const report::Context& c) { return c.text(field); };
    g.repeatHeader = true;
    g.header.height = kBlockHeaderHeight;
    const QString label = block.label;
    g.header
        .formula({0, 2, w, 6},
                 [field, label](const report::Context& c) {
                     // An empty value still gets a visible heading, for example "Verein: (leer)".
                     const QString v = c.text(field);
                     return label + (v.isEmpty() ? QStringLiteral("(leer)") : v);
                 })
        .named(QStringLiteral("block"))
        .withFont(arial(11, true));
    g.footer.height = kBlockFooterHeight;
    g.footer.line({0, 0.5}, {w, 0.5}, 0.2);
    // groupEnd() is taken as one past the last row: a block from 4 to 9 holds rows 4 to 8 and
    // prints "Anzahl: 5".
    g.footer
        .formula({0, 1, w, 5},
                 [](const report::Context& c) { return countText(c.groupEnd() - c.groupBegin()); })
        .named(QStringLiteral("anzahl"))
        .withFont(arial(9))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.groups.push_back(std::move(g));
}

// A group without heading or count, used only for its 2 mm footer with the line in the middle. It
// relies on the rows being ordered by gruppe.
void addGroupLines(report::Layout& l) {
    report::Group g;
    g.key = [](const report::Context& c) { return c.text(QStringLiteral("gruppe")); };
    g.footer.height = 2;
    g.footer.line({0, 1}, {l.contentWidth(), 1}, 0.2).named(QStringLiteral("trennlinie"));
    l.groups.push_back(std::move(g));
}

void addSummaryAndFooter(report::Layout& l) {
    const qreal w = l.contentWidth();
    l.summary.height = kSummaryHeight;
    l.summary.line({0, 1}, {w, 1}, 0.4);
    l.summary
        .formula({0, 3, w, 6},
                 [](const report::Context& c) {
                     return QStringLiteral("gesamt ") + countText(c.rows().rowCount());
                 })
        .named(QStringLiteral("gesamt"))
        .withFont(arial(10, true))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.pageFooter.height = kFooterHeight;
    l.pageFooter.formula({0, 1, w, 5}, report::pageOfPages())
        .named(QStringLiteral("seite"))
        .withFont(arial(8))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

Column runningNumberColumn() {
    return {QString::fromLatin1(kRunningNumber), QStringLiteral("Lfd."), 10,
            Qt::AlignRight | Qt::AlignVCenter};
}
Column groupColumn() {
    return {QStringLiteral("gruppe"), QStringLiteral("Gruppe"), 14};
}
Column startNumberColumn() {
    return {QStringLiteral("lfdnr"), QStringLiteral("Nr."), 8};
}
Column nameColumn() {
    return {QStringLiteral("name"), QStringLiteral("Name"), 48};
}
Column clubColumn() {
    return {QStringLiteral("verein"), QStringLiteral("Verein"), 36};
}
Column districtColumn() {
    return {QStringLiteral("bezirk"), QStringLiteral("Bezirk/Bem."), 21};
}
Column ageClassColumn() {
    return {QStringLiteral("ak"), QStringLiteral("Alterskl."), 22};
}
Column bornColumn() {
    return {QStringLiteral("geboren"), QStringLiteral("geboren"), 21};
}
Column pointsColumn() {
    return {QStringLiteral("pkte"), QStringLiteral("Pkte"), 10, Qt::AlignRight | Qt::AlignVCenter};
}

// The page is set first because the helpers ask the layout for its content width. Should a spec
// ever set both options, the block is pushed before the gruppe lines.
report::Layout participantList(const ListSpec& list) {
    report::Layout l;
    l.name = list.name;
    l.page = report::Layout::a4(QPageLayout::Portrait);
    l.font = arial(10);
    addPageHeader(l, list);
    if (list.block) addBlock(l, *list.block);
    if (list.lineAfterEachGroup) addGroupLines(l);
    addDetail(l, list);
    addSummaryAndFooter(l);
    return l;
}

}  // namespace participants::layouts
