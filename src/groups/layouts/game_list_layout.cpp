/*
 * Builds the printed game list in two forms: the list of one group, with its games under round
 * headings, and the collective list, with a group column instead of those headings. Column
 * headings and detail fields are both placed from the same offset g, so the two forms keep the
 * same spacing and differ only by that shift. The texts are read from the game rows and the value
 * xxGruppe when the report is printed.
 */
#include <QFont>
#include <vector>

#include "groups/layouts/report_layouts.h"
#include "platform/report_headings.h"

namespace groups::layouts {

using platform::report::Context;
using platform::report::Group;

Layout gameListLayout(bool collective) {
    Layout l;
    l.name = collective ? QStringLiteral("spiel_o_erg_spezial") : QStringLiteral("spiel_o_erg");
    l.font = QFont(QStringLiteral("Arial"), 10);
    const qreal w = l.contentWidth();
    QFont heading(QStringLiteral("Arial"), 14, QFont::Bold);
    QFont small(QStringLiteral("Arial"), 8);

    const QString label = collective ? QStringLiteral("Sammel-Spieleliste  Gruppe: ")
                                     : QStringLiteral("Spieleliste  Gruppe: ");
    platform::report::addPageHeading(
        l.pageHeader, w,
        {platform::report::labelledValue(label, QStringLiteral("xxGruppe")), heading, small, 11});
    // Column headings; collective lists name each game's own group, since they hold several.
    const qreal g = collective ? 14 : 0;
    l.pageHeader.height = 18;
    std::vector<platform::report::ColumnHeading> columns;
    // The group column is 13 wide and the game number starts at 14, which leaves a gap of 1.
    if (collective) columns.push_back({0, g - 1, "Gruppe"});
    columns.push_back({g, 10, "Spiel", Qt::AlignRight | Qt::AlignVCenter});
    columns.push_back({g + 21, 60, "Spieler A"});
    columns.push_back({g + 108, 60, "Spieler B"});
    platform::report::addColumnHeadings(l.pageHeader, w, 12, 5, columns,
                                        QFont(QStringLiteral("Arial"), 8, QFont::Bold));

    Group round;
    round.key = [](const Context& c) { return c.text(QStringLiteral("runde")); };
    round.header.height = 8;
    round.header
        .formula({0, 1, 60, 6},
                 [](const Context& c) {
                     return QStringLiteral("Runde %1").arg(c.text(QStringLiteral("runde")));
                 })
        .named(QStringLiteral("round"))
        .withFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    round.repeatHeader = true;
    // The round group is set up in both cases but takes effect only here, so a collective list has
    // no round headings.
    if (!collective) l.groups.push_back(round);

    l.detail.height = 6;
    if (collective) l.detail.field({0, 0, g - 1, 6}, QStringLiteral("gruppe")).named("gruppe");
    l.detail.field({g, 0, 10, 6}, QStringLiteral("spiel"))
        .named(QStringLiteral("spiel"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // Fields follow one another by fixed offsets: in a collective list, with g = 14, the number of
    // A covers 26 to 33, the name 35 to 79 and the club 79 to 107. Widening one means moving all
    // to its right, and the name offsets 21 and 108 also stand in the column headings.
    l.detail.field({g + 12, 0, 7, 6}, QStringLiteral("nr_a"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({g + 21, 0, 44, 6}, QStringLiteral("name_a")).named(QStringLiteral("name_a"));
    l.detail.field({g + 65, 0, 28, 6}, QStringLiteral("verein_a")).withFont(small);
    l.detail.text({g + 93, 0, 6, 6}, QStringLiteral(">")).aligned(Qt::AlignCenter);
    l.detail.field({g + 99, 0, 7, 6}, QStringLiteral("nr_b"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({g + 108, 0, 44, 6}, QStringLiteral("name_b")).named(QStringLiteral("name_b"));
    // The last club takes whatever width is left, so it is 14 narrower in the collective list.
    l.detail.field({g + 152, 0, w - g - 152, 6}, QStringLiteral("verein_b")).withFont(small);
    return l;
}

}  // namespace groups::layouts
