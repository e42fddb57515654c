/*
 * Builds the umpire slip as a report layout whose detail band is one slip, set in two columns.
 * Heading, players and clubs are bound to fields of the current row, while the score grid is sized
 * once from the number of winning games. All positions are relative to the band, and the blocks
 * are stacked at fixed heights, so moving one means checking those below it.
 */
#include <QFont>

#include "groups/umpire_slips.h"
#include "knockout/output/layouts/umpire_layouts.h"

namespace knockout::output::layouts {

using platform::report::Context;
using platform::report::Layout;

namespace {

// The two-argument arg() fills both places in one pass, so a percent sign in the number is not
// taken for a placeholder.
QString playerText(const Context& c, const char* nr, const char* name) {
    return QStringLiteral("%1  %2").arg(c.text(QLatin1String(nr)), c.text(QLatin1String(name)));
}

// Leaves out whichever part is empty. " 7" and "10:30" give "Tisch  7   10:30 Uhr"; a field of
// blanks alone is chopped to nothing and adds no "Tisch".
QString tableAndTime(const Context& c) {
    QStringList parts;
    // The table as the bracket keeps it (" 7", right-aligned); only the field's padding goes.
    QString tisch = c.text(QStringLiteral("Tisch"));
    while (tisch.endsWith(u' ')) tisch.chop(1);
    const QString zeit = c.text(QStringLiteral("Zeit")).trimmed();
    if (!tisch.isEmpty()) parts << QStringLiteral("Tisch ") + tisch;
    if (!zeit.isEmpty()) parts << zeit + QStringLiteral(" Uhr");
    return parts.join(QStringLiteral("   "));
}

}  // namespace

Layout knockoutSlipLayout(const QString& name, int winningGames, bool withBarcode) {
    Layout l;
    l.name = name;
    l.columns = 2;
    l.columnGap = 6;
    // This is a whole-number division: 277 / 4 gives 69, so four rows take 276 of the 297.
    const qreal h = (297 - 20) / 4;  // four rows of two sheets on A4
    const qreal w = l.columnWidth();
    // The longest match: three winning games need up to 2 * 3 - 1 = 5 columns.
    const int games = 2 * winningGames - 1;

    const QFont normal(QStringLiteral("Arial"), 9);
    const QFont bold(QStringLiteral("Arial"), 10, QFont::Bold);
    const QFont small(QStringLiteral("Arial"), 7);
    l.font = normal;

    auto& d = l.detail;
    d.height = h;
    d.box({0, 0, w, h - 2}, 0.3).named(QStringLiteral("sheet"));
    d.field({2, 1.5, w * 0.6, 5}, QStringLiteral("Gruppe"))
        .named(QStringLiteral("gruppe"))
        .withFont(bold);
    d.field({w * 0.6, 1.5, w * 0.4 - 2, 5}, QStringLiteral("Runde"))
        .named(QStringLiteral("runde"))
        .withFont(bold)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    d.formula({2, 7, w - 4, 5}, tableAndTime).named(QStringLiteral("tisch"));
    // Finals and placement matches name the places at stake ("Platz 3+4", "Finale").
    d.field({w * 0.6, 7, w * 0.4 - 2, 5}, QStringLiteral("Zusatz"))
        .named(QStringLiteral("zusatz"))
        .withFont(bold)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);

    d.formula({2, 14, w * 0.6, 5}, [](const Context& c) { return playerText(c, "nr_a", "Name_a"); })
        .named(QStringLiteral("name_a"))
        .withFont(bold);
    d.field({w * 0.6, 14, w * 0.4 - 2, 5}, QStringLiteral("Verein_a"))
        .named(QStringLiteral("verein_a"))
        .withFont(small);
    d.formula({2, 20, w * 0.6, 5}, [](const Context& c) { return playerText(c, "nr_b", "Name_b"); })
        .named(QStringLiteral("name_b"))
        .withFont(bold);
    d.field({w * 0.6, 20, w * 0.4 - 2, 5}, QStringLiteral("Verein_b"))
        .named(QStringLiteral("verein_b"))
        .withFont(small);

    // One column per game; the umpire writes the points of A above those of B.
    const qreal label = 8;
    // The 18 kept free are a gap of 2 and the result box of 16. The box therefore ends no further
    // right than w - 2, however many games there are. With five games the cells reach their full
    // 12 once w is at least 90.
    const qreal cellW = qMin<qreal>(12, (w - 4 - label - 18) / games);
    const qreal top = 27;
    for (int g = 1; g <= games; ++g) {
        const qreal x = 2 + label + (g - 1) * cellW;
        d.text({x, top, cellW, 4}, QStringLiteral("%1.").arg(g))
            .withFont(small)
            .aligned(Qt::AlignCenter);
        d.box({x, top + 4, cellW, 6});
        d.box({x, top + 10, cellW, 6});
    }
    d.text({2, top + 4, label, 6}, QStringLiteral("A")).withFont(bold);
    d.text({2, top + 10, label, 6}, QStringLiteral("B")).withFont(bold);
    const qreal resultX = 2 + label + games * cellW + 2;
    d.text({resultX, top, 16, 4}, QStringLiteral("Sätze")).withFont(small).aligned(Qt::AlignCenter);
    d.box({resultX, top + 4, 16, 6}, 0.5);
    d.box({resultX, top + 10, 16, 6}, 0.5);

    // With top at 27 the signatures start at 45 and the barcode fills 52 to 62, inside the frame
    // that ends at 67.
    const qreal signTop = top + 18;
    d.text({2, signTop, w * 0.5 - 2, 5}, QStringLiteral("Sieger: ____________")).withFont(small);
    d.text({w * 0.5, signTop, w * 0.5 - 2, 5}, QStringLiteral("Schiri: ____________"))
        .withFont(small);

    if (withBarcode) {
        const QSizeF area(w - 4, 10);
        d.image(QRectF(QPointF(2, signTop + 7), area), [area](const Context& c) {
             groups::BarcodeSettings s;
             // A missing or non-numeric value becomes 0 here, and then the default of
             // BarcodeSettings stays in force.
             const int factor = c.value(QStringLiteral("barcode_factor")).toInt();
             const int dpi = c.value(QStringLiteral("barcode_dpi")).toInt();
             if (factor > 0) s.factor = factor;
             if (dpi > 0) s.dpi = dpi;
             return groups::slipBarcodeImage(c.text(QStringLiteral("BarCode")).trimmed(), s, area);
         }).named(QStringLiteral("barcode"));
    }
    return l;
}

}  // namespace knockout::output::layouts
