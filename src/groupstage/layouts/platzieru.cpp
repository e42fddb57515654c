/*
 * Describes the standings list of a group, one detail line per place with the player, the points,
 * sets and differences. Plain columns are bound to a field name, while joined values such as
 * points won and lost come from formulas that read several fields of the current row. The
 * positions in the heading table and in the detail band are written separately and have to agree.
 */
#include <QFont>

#include "groupstage/layouts/report_layouts.h"
#include "platform/report_headings.h"

namespace groupstage::layouts {

using platform::report::Context;

namespace {

// "a:b" of two number fields, the first right-aligned in the given width.
platform::report::Formula pair(const char* won, const char* lost, int width) {
    // The lambda keeps the bare pointers and is called after pair() has returned, so the names
    // must be string literals or other text that lives as long as the layout.
    return [won, lost, width](const Context& c) {
        return c.text(QLatin1String(won)).trimmed().rightJustified(width, u' ') + u':' +
               c.text(QLatin1String(lost)).trimmed();
    };
}

}  // namespace

Layout platzieru() {
    Layout l;
    l.name = QStringLiteral("platzieru");
    l.font = QFont(QStringLiteral("Arial"), 10);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont small(QStringLiteral("Arial"), 8);
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);

    l.pageHeader.height = 22;
    platform::report::addPageHeading(
        l.pageHeader, w,
        {platform::report::labelledValue(QStringLiteral("Platzierung  Gruppe: "),
                                         QStringLiteral("xxGruppe")),
         heading, small, std::nullopt});
    // The column at 102 has an empty heading but is not unused: bezirk_a is printed there.
    static constexpr platform::report::ColumnHeading heads[] = {
        {0, 12, "Platz"},    {14, 50, "Name"},     {66, 34, "Verein"},
        {102, 14, ""},       {118, 14, "Punkte"},  {134, 14, "Sätze"},
        {150, 12, "S.Diff"}, {164, 14, "Balldif"}, {178, 12, "dV.Pkte"}};
    platform::report::addColumnHeadings(l.pageHeader, w, 12, 6, heads, bold, true);

    l.detail.height = 6;
    l.detail
        .formula({0, 0, 12, 6},
                 [](const Context& c) { return c.text(QStringLiteral("platz")) + u'.'; })
        .named(QStringLiteral("platz"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({14, 0, 50, 6}, QStringLiteral("name_a")).named(QStringLiteral("name_a"));
    l.detail.field({66, 0, 34, 6}, QStringLiteral("verein_a"))
        .named(QStringLiteral("verein_a"))
        .withFont(small);
    l.detail.field({102, 0, 14, 6}, QStringLiteral("bezirk_a")).withFont(small);
    l.detail.formula({118, 0, 14, 6}, pair("punkt_a", "punkt_b", 2))
        .named(QStringLiteral("punkte"))
        .aligned(Qt::AlignCenter);
    // The width pads the first number only: 9 and 3 give "  9:3" here, and with the width 2 of the
    // points column 4 and 0 give " 4:0". A longer number is not cut.
    l.detail.formula({134, 0, 14, 6}, pair("satz_a", "satz_b", 3))
        .named(QStringLiteral("saetze"))
        .aligned(Qt::AlignCenter);
    l.detail.field({150, 0, 12, 6}, QStringLiteral("satz_diff"))
        .named(QStringLiteral("satz_diff"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({164, 0, 12, 6}, QStringLiteral("ball_diff"))
        .named(QStringLiteral("ball_diff"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // Runs from 178 to the right edge of the content, whatever its width. With zp 2, zpb 1 and zsd
    // 3 it prints "2:1 3"; an empty zp blanks the whole column, even if the other two fields are
    // filled.
    l.detail
        .formula({178, 0, w - 178, 6},
                 [](const Context& c) {
                     const QString zp = c.text(QStringLiteral("zp")).trimmed();
                     if (zp.isEmpty()) return QString();
                     return zp + u':' + c.text(QStringLiteral("zpb")).trimmed() + u' ' +
                            c.text(QStringLiteral("zsd")).trimmed();
                 })
        .named(QStringLiteral("vergleich"))
        .withFont(small);
    return l;
}

}  // namespace groupstage::layouts
