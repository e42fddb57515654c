#include <QFont>

#include "groups/layouts/report_layouts.h"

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
    l.pageHeader
        .formula({0, 0, w * 0.75, 8},
                 [label](const Context& c) {
                     return label + c.value(QStringLiteral("xxGruppe")).toString().trimmed();
                 })
        .named(QStringLiteral("heading"))
        .withFont(heading);
    l.pageHeader.formula({w * 0.75, 0, w * 0.25, 8}, platform::report::pageOfPages())
        .aligned(Qt::AlignRight | Qt::AlignVCenter)
        .withFont(small);
    l.pageHeader.line({0, 11}, {w, 11}, 0.4);
    // Column headings; collective lists name each game's own group, since they hold several.
    const qreal g = collective ? 14 : 0;
    l.pageHeader.height = 18;
    const QFont headFont(QStringLiteral("Arial"), 8, QFont::Bold);
    if (collective)
        l.pageHeader.text({0, 12, g - 1, 5}, QStringLiteral("Gruppe")).withFont(headFont);
    l.pageHeader.text({g, 12, 10, 5}, QStringLiteral("Spiel"))
        .withFont(headFont)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.pageHeader.text({g + 21, 12, 60, 5}, QStringLiteral("Spieler A")).withFont(headFont);
    l.pageHeader.text({g + 108, 12, 60, 5}, QStringLiteral("Spieler B")).withFont(headFont);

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
    if (!collective) l.groups.push_back(round);

    l.detail.height = 6;
    if (collective) l.detail.field({0, 0, g - 1, 6}, QStringLiteral("gruppe")).named("gruppe");
    l.detail.field({g, 0, 10, 6}, QStringLiteral("spiel"))
        .named(QStringLiteral("spiel"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({g + 12, 0, 7, 6}, QStringLiteral("nr_a"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({g + 21, 0, 44, 6}, QStringLiteral("name_a")).named(QStringLiteral("name_a"));
    l.detail.field({g + 65, 0, 28, 6}, QStringLiteral("verein_a")).withFont(small);
    l.detail.text({g + 93, 0, 6, 6}, QStringLiteral(">")).aligned(Qt::AlignCenter);
    l.detail.field({g + 99, 0, 7, 6}, QStringLiteral("nr_b"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({g + 108, 0, 44, 6}, QStringLiteral("name_b")).named(QStringLiteral("name_b"));
    l.detail.field({g + 152, 0, w - g - 152, 6}, QStringLiteral("verein_b")).withFont(small);
    return l;
}

}  // namespace groups::layouts
