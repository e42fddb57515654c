/*
 * Builds the layout of the umpire slips, two columns of equal slips on an A4 page.
 * umpireSlipLayout() works out the size of one slip and has the helpers place their elements in
 * the detail band, measured from the slip's top left corner. The formulas read group, round and
 * players from the Context they are called with, not while the layout is built. The vertical
 * positions follow on from each other as fixed numbers, so moving one part means moving those
 * below it.
 */
#include <QFont>

#include "groups/layouts/report_layouts.h"
#include "groups/umpire_slips.h"

namespace groups::layouts {

using platform::report::Band;
using platform::report::Context;

namespace {

QString sideText(const Context& c, const char* nr, const char* name) {
    // Both values go into one arg() call, which fills the two places in a single pass, so a name
    // containing "%1" is printed as it stands.
    return QStringLiteral("%1  %2").arg(c.text(QLatin1String(nr)), c.text(QLatin1String(name)));
}

QFont boldFont() {
    return QFont(QStringLiteral("Arial"), 10, QFont::Bold);
}
QFont smallFont() {
    return QFont(QStringLiteral("Arial"), 7);
}

// The slip's frame, its group, round and game, and the two players with their clubs.
void addMatch(Band& d, qreal w, qreal h) {
    d.box({0, 0, w, h - 1.5}, 0.3).named(QStringLiteral("slip"));
    d.formula({2, 1.5, w * 0.45, 5},
              [](const Context& c) {
                  return QStringLiteral("Gruppe: ") + c.text(QStringLiteral("gruppe"));
              })
        .named(QStringLiteral("gruppe"))
        .withFont(boldFont());
    d.formula({w * 0.45, 1.5, w * 0.25, 5}, [](const Context& c) {
         return QStringLiteral("Runde ") + c.text(QStringLiteral("runde"));
     }).named(QStringLiteral("runde"));
    d.formula({w * 0.7, 1.5, w * 0.3 - 2, 5},
              [](const Context& c) {
                  return QStringLiteral("Spiel ") + c.text(QStringLiteral("spiel"));
              })
        .named(QStringLiteral("spiel"))
        .withFont(boldFont())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);

    d.formula({2, 7.5, w * 0.62, 5}, [](const Context& c) {
         return sideText(c, "nr_a", "name_a");
     }).named(QStringLiteral("name_a"));
    d.field({w * 0.64, 7.5, w * 0.36 - 2, 5}, QStringLiteral("verein_a")).withFont(smallFont());
    d.formula({2, 13, w * 0.62, 5}, [](const Context& c) {
         return sideText(c, "nr_b", "name_b");
     }).named(QStringLiteral("name_b"));
    d.field({w * 0.64, 13, w * 0.36 - 2, 5}, QStringLiteral("verein_b")).withFont(smallFont());
}

// One column per game to play; the umpire writes the points of A above those of B.
void addGames(Band& d, qreal w, qreal gridTop, int sets) {
    const qreal label = 8;
    // The 4 is a margin of 2 on both sides, the 16 the result box of 14 and the gap of 2 before
    // it. With w = 92, seven games get (92 - 28) / 7 = 9.14 each; three would get 21.3 and are
    // held to 10.
    const qreal cell = qMin<qreal>(10, (w - 4 - label - 16) / sets);
    for (int s = 1; s <= sets; ++s) {
        const qreal x = 2 + label + (s - 1) * cell;
        d.text({x, gridTop, cell, 4}, QStringLiteral("%1.").arg(s))
            .withFont(smallFont())
            .aligned(Qt::AlignCenter);
        d.box({x, gridTop + 4, cell, 6});
        d.box({x, gridTop + 10, cell, 6});
    }
    d.text({2, gridTop + 4, label, 6}, QStringLiteral("A")).withFont(boldFont());
    d.text({2, gridTop + 10, label, 6}, QStringLiteral("B")).withFont(boldFont());
    const qreal resultX = 2 + label + sets * cell + 2;
    d.text({resultX, gridTop, 14, 4}, QStringLiteral("Sätze"))
        .withFont(smallFont())
        .aligned(Qt::AlignCenter);
    d.box({resultX, gridTop + 4, 14, 6}, 0.5);
    d.box({resultX, gridTop + 10, 14, 6}, 0.5);
}

void addBarcode(Band& d, qreal w, qreal top) {
    const QSizeF area(w - 4, 10);
    // The area is captured by value because the function runs after addBarcode() has returned.
    d.image(QRectF(QPointF(2, top), area), [area](const Context& c) {
         BarcodeSettings s;
         s.factor = c.value(QStringLiteral("barcode_factor")).toInt();
         s.dpi = c.value(QStringLiteral("barcode_dpi")).toInt();
         // Text that is no number becomes 0 in toInt(), and 0 or less falls back to the default.
         if (s.factor <= 0) s.factor = BarcodeSettings{}.factor;
         if (s.dpi <= 0) s.dpi = BarcodeSettings{}.dpi;
         return slipBarcodeImage(c.text(QStringLiteral("barcode")), s, area);
     }).named(QStringLiteral("barcode"));
}

}  // namespace

Layout umpireSlipLayout(const QString& name, int winningGames, int slipsPerSheet,
                        bool withBarcode) {
    Layout l;
    l.name = name;
    l.columns = 2;
    l.columnGap = 6;
    const int rowsPerSheet = slipsPerSheet / 2;
    const qreal pageHeight = 297 - 20;  // A4 between the margins
    // Rounded down so that the rows do not outgrow the page: 10 slips make 5 rows, and 277 / 5 =
    // 55.4 becomes 55. slipsPerSheet counts both columns and has to be at least 2.
    const qreal h = qreal(int(pageHeight / rowsPerSheet));
    const qreal w = l.columnWidth();
    l.font = QFont(QStringLiteral("Arial"), 9);

    auto& d = l.detail;
    d.height = h;
    addMatch(d, w, h);
    const qreal gridTop = 19;
    // Three games to win can take 2 * 3 - 1 = 5 games.
    addGames(d, w, gridTop, 2 * winningGames - 1);
    const qreal signTop = gridTop + 17;
    d.text({2, signTop, w * 0.5 - 2, 5}, QStringLiteral("Sieger: ____________"))
        .withFont(smallFont());
    d.text({w * 0.5, signTop, w * 0.5 - 2, 5}, QStringLiteral("Schiri: ____________"))
        .withFont(smallFont());
    // The barcode reaches from 42 to 52, so the slip must be high enough: with h = 55 the frame
    // ends at 53.5.
    if (withBarcode) addBarcode(d, w, signTop + 6);
    return l;
}

}  // namespace groups::layouts
