/*
 * Composes a printed list from three bands: a page header with title, print date and column
 * captions, a detail band for the rows, and a footer with the page count. Captions and detail
 * cells are tied together only by equal x positions, so a column moved in one band must be moved
 * in the other.
 */
#include "knockout/common/layouts/hpt8_tro8_plaetze.h"

#include <QFont>

namespace knockout::layouts {

using platform::report::Context;

platform::report::Layout hpt8Tro8Plaetze() {
    platform::report::Layout l;
    l.name = QStringLiteral("Hpt8_Tro8_Plaetze");
    l.font = QFont(QStringLiteral("Arial"), 10);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont bold(QStringLiteral("Arial"), 10, QFont::Bold);

    l.pageHeader.height = 24;
    l.pageHeader.text({0, 0, w, 9}, QStringLiteral("KO  Platzierungen  (Hauptrunde + Trostrunde)"))
        .named(QStringLiteral("titel"))
        .withFont(heading)
        .aligned(Qt::AlignCenter);
    // The box is 40 wide and starts at w - 40, so right-aligned text ends exactly at the content
    // edge.
    l.pageHeader.formula({w - 40, 10, 40, 5}, platform::report::printDate())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.pageHeader.text({0, 17, 26, 6}, QStringLiteral("Runde")).withFont(bold);
    l.pageHeader.text({28, 17, 14, 6}, QStringLiteral("Platz")).withFont(bold);
    l.pageHeader.text({46, 17, 60, 6}, QStringLiteral("Name")).withFont(bold);
    l.pageHeader.text({108, 17, 44, 6}, QStringLiteral("Verein")).withFont(bold);
    l.pageHeader.text({154, 17, 20, 6}, QStringLiteral("Bezirk")).withFont(bold);
    // The rule lies just below the captions, which end at 17 + 6 = 23, and still inside the header
    // height of 24.
    l.pageHeader.line({0, 23.5}, {w, 23.5});

    l.detail.height = 6;
    l.detail
        .formula({0, 0, 26, 6},
                 [](const Context& c) {
                     // Here `fem` tells the draw, not the sex: true prints "Trostrunde", false
                     // "Hauptrunde".
                     return c.field(QStringLiteral("fem")).toBool() ? QStringLiteral("Trostrunde")
                                                                    : QStringLiteral("Hauptrunde");
                 })
        .named(QStringLiteral("runde"));
    // The place is trimmed before the dot is added, so " 3" prints as "3."; a blank place leaves
    // the dot alone.
    l.detail
        .formula({28, 0, 10, 6},
                 [](const Context& c) { return c.text(QStringLiteral("Platz")).trimmed() + u'.'; })
        .named(QStringLiteral("platz"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({46, 0, 60, 6}, QStringLiteral("Name_a")).named(QStringLiteral("name_a"));
    l.detail.field({108, 0, 44, 6}, QStringLiteral("Verein_a")).named(QStringLiteral("verein_a"));
    l.detail.field({154, 0, 20, 6}, QStringLiteral("Bezirk_a")).named(QStringLiteral("bezirk_a"));

    l.pageFooter.height = 8;
    l.pageFooter.formula({0, 2, w, 5}, platform::report::pageOfPages())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace knockout::layouts
