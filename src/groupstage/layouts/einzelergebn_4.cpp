/*
 * Describes a landscape list of games with both names, both age classes and the match score. The
 * function only fills a Layout value and hands it back; the row values are fetched by name from
 * the Context, which the score formula receives when it is called.
 */
#include <QFont>

#include "groupstage/layouts/report_layouts.h"
#include "platform/report_headings.h"

namespace groupstage::layouts {

using platform::report::Context;

Layout Einzelergebn_4() {
    Layout l;
    l.name = QStringLiteral("Einzelergebn_4");
    l.page = Layout::a4(QPageLayout::Landscape);
    l.font = QFont(QStringLiteral("Arial"), 9);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 13, QFont::Bold);
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);

    l.pageHeader.height = 20;
    platform::report::addPageHeading(
        l.pageHeader, w,
        {[](const Context&) {
             return QStringLiteral("Nicht aktualisierte Click-tt Altersklassen");
         },
         heading, std::nullopt, std::nullopt});
    // Each entry is x, width and text, and repeats the x and width of a detail field below:
    // "Altersklasse A" at 88 with width 40 stands over ak_group_a. Nothing ties the two sets
    // together, so a column has to be moved in both.
    static constexpr platform::report::ColumnHeading columns[] = {
        {0, 22, "Gruppe"},          {24, 12, "Spiel"},   {38, 48, "Name_A"},
        {88, 40, "Altersklasse A"}, {130, 48, "Name_B"}, {180, 40, "Altersklasse B"},
        {222, 18, "Sätze"}};
    platform::report::addColumnHeadings(l.pageHeader, w, 11, 6, columns, bold, true);

    l.detail.height = 5.5;
    l.detail.field({0, 0, 22, 5.5}, QStringLiteral("gruppe")).named(QStringLiteral("gruppe"));
    l.detail.field({24, 0, 12, 5.5}, QStringLiteral("spiel"))
        .named(QStringLiteral("spiel"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({38, 0, 48, 5.5}, QStringLiteral("name_a")).named(QStringLiteral("name_a"));
    l.detail.field({88, 0, 40, 5.5}, QStringLiteral("ak_group_a"))
        .named(QStringLiteral("ak_group_a"));
    l.detail.field({130, 0, 48, 5.5}, QStringLiteral("name_b")).named(QStringLiteral("name_b"));
    l.detail.field({180, 0, 40, 5.5}, QStringLiteral("ak_group_b"))
        .named(QStringLiteral("ak_group_b"));
    l.detail
        .formula({222, 0, 18, 5.5},
                 [](const Context& c) {
                     // Both counts sit in one number, the tens before the colon and the units
                     // after it: 31 prints as 3:1 and 3 as 0:3. Empty or non-numeric text becomes
                     // 0 in toInt() and prints as 0:0.
                     const int s = c.text(QStringLiteral("SÄTZE")).trimmed().toInt();
                     return QString::number(s / 10) + u':' + QString::number(s % 10);
                 })
        .named(QStringLiteral("ergebnis"))
        .aligned(Qt::AlignCenter);
    return l;
}

}  // namespace groupstage::layouts
