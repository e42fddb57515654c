/*
 * Composes a places list for whichever system the caller names: the layout name and the system's
 * words vary, while bands, columns and fonts are fixed. The sex in the title is worked out from
 * the data while printing, not when the layout is built.
 */
#include "knockout/common/layouts/places_layout.h"

#include <QFont>

namespace knockout::layouts {

using platform::report::Context;

platform::report::Layout placesLayout(const QString& name, const QString& system) {
    platform::report::Layout l;
    l.name = name;
    l.font = QFont(QStringLiteral("Arial"), 10);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont bold(QStringLiteral("Arial"), 10, QFont::Bold);

    l.pageHeader.height = 24;
    // The formula runs after this function has returned, so it holds its own copy of `system`.
    // With "TOP 48" and `fem` false it gives "TOP 48  Platzierungen (männlich)". One title stands
    // for all rows of a page, so the rows must be of one sex.
    l.pageHeader
        .formula({0, 0, w, 9},
                 [system](const Context& c) {
                     const bool fem = c.field(QStringLiteral("fem")).toBool();
                     return QStringLiteral("%1  Platzierungen (%2)")
                         .arg(system,
                              fem ? QStringLiteral("weiblich") : QStringLiteral("männlich"));
                 })
        .named(QStringLiteral("titel"))
        .withFont(heading)
        .aligned(Qt::AlignCenter);
    l.pageHeader.formula({w - 40, 10, 40, 5}, platform::report::printDate())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The captions start at 0, 18 and 100, as the detail cells below do; change both together.
    l.pageHeader.text({0, 17, 14, 6}, QStringLiteral("Platz")).withFont(bold);
    l.pageHeader.text({18, 17, 80, 6}, QStringLiteral("Name")).withFont(bold);
    l.pageHeader.text({100, 17, 80, 6}, QStringLiteral("Verein")).withFont(bold);
    l.pageHeader.line({0, 23.5}, {w, 23.5});

    l.detail.height = 6;
    // The cell ends at 12, which keeps the right-aligned place clear of the name at 18.
    l.detail
        .formula({0, 0, 12, 6},
                 [](const Context& c) { return c.text(QStringLiteral("Platz")).trimmed() + u'.'; })
        .named(QStringLiteral("platz"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({18, 0, 80, 6}, QStringLiteral("Name_a")).named(QStringLiteral("name_a"));
    l.detail.field({100, 0, 80, 6}, QStringLiteral("Verein_a")).named(QStringLiteral("verein_a"));

    l.pageFooter.height = 8;
    l.pageFooter.formula({0, 2, w, 5}, platform::report::pageOfPages())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace knockout::layouts
