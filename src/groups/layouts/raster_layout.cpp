/*
 * Builds a landscape A4 cross table with a row and a column for each seat and the totals at the
 * right. rasterLayout computes one Grid from the page size, and heading, player rows and frame all
 * take their positions from it, so that cells and lines meet. Names, scores and totals are
 * formulas that look up values by array name, row and column when the report is printed. rasterFor
 * picks the raster that fits a number of players.
 */
#include <QFont>

#include "groups/layouts/report_layouts.h"
#include "groups/raster_arrays.h"

namespace groups::layouts {

using platform::report::Band;
using platform::report::Context;

namespace {

// Rows and columns count from 1: array tSp, row 3, column 2 reads the value "tSp_3_2".
QString arrayText(const Context& c, const char* array, int row, int col) {
    return c.value(QStringLiteral("%1_%2_%3").arg(QLatin1String(array)).arg(row).arg(col))
        .toString();
}

// The order must match the columns of tP, since caption k stands over tP column k + 1. The length
// of the list also sets how many totals columns the grid reserves, so one more caption narrows the
// game cells.
QStringList totalCaptions() {
    return {QStringLiteral("Punkte"), QStringLiteral("Sätze"),  QStringLiteral("Diff."),
            QStringLiteral("d.Vgl"),  QStringLiteral("d.Diff"), QStringLiteral("Platz")};
}

// Where the columns and rows of a cross table of that many seats lie on the page, in mm.
struct Grid {
    static constexpr qreal nrW = 8;
    static constexpr qreal nameW = 62;
    static constexpr qreal totalW = 13;
    static constexpr qreal headH = 8;
    static constexpr qreal top = 14;
    static constexpr qreal gridX = nrW + nameW;

    int seats;
    int totals;
    qreal cellW;
    qreal rowH;
    qreal totalX;
    qreal right;
    qreal bottom;

    // Members are initialised in the order they are declared, and later ones use earlier ones, so
    // that order must stay. Rows share the height left under the headings but are at most 14 high:
    // with a page height of 190, 168 remain, so 4 seats get 14 each and 16 seats get 10.5.
    Grid(int seatCount, qreal width, qreal pageHeight)
        : seats(seatCount),
          totals(int(totalCaptions().size())),
          cellW(qMin<qreal>(20, (width - nrW - nameW - totals * totalW) / qreal(seats))),
          rowH(qMin<qreal>(14, (pageHeight - 14 - headH) / qreal(seats))),
          totalX(gridX + seats * cellW),
          right(totalX + totals * totalW),
          bottom(top + headH + seats * rowH) {}

    // p counts from 1, so the first row starts at 14 + 8 = 22.
    qreal rowY(int p) const { return top + headH + (p - 1) * rowH; }
};

QFont boldFont() {
    return QFont(QStringLiteral("Arial"), 9, QFont::Bold);
}

void addHeading(Band& b, const Grid& g, qreal w) {
    b.formula({0, 0, w * 0.6, 9},
              [](const Context& c) {
                  return QStringLiteral("Gruppe: ") +
                         c.value(QStringLiteral("xxGruppe")).toString().trimmed();
              })
        .named(QStringLiteral("heading"))
        .withFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));

    b.text({0, g.top, g.nrW, g.headH}, QStringLiteral("Nr."))
        .withFont(boldFont())
        .aligned(Qt::AlignCenter);
    b.text({g.nrW, g.top, g.nameW, g.headH}, QStringLiteral("Name, Verein"))
        .withFont(boldFont())
        .aligned(Qt::AlignCenter);
    for (int i = 1; i <= g.seats; ++i)
        b.text({g.gridX + (i - 1) * g.cellW, g.top, g.cellW, g.headH}, QString::number(i))
            .withFont(boldFont())
            .aligned(Qt::AlignCenter);
    const QStringList totals = totalCaptions();
    for (int k = 0; k < g.totals; ++k)
        b.text({g.totalX + k * g.totalW, g.top, g.totalW, g.headH}, totals.at(k))
            .withFont(boldFont())
            .aligned(Qt::AlignCenter);
}

// Player p's row: number, name over club and district, his games against each seat (his own
// cell shaded) and his totals.
void addPlayerRow(Band& b, const Grid& g, int p) {
    const QFont small(QStringLiteral("Arial"), 7);
    const qreal y = g.rowY(p);
    b.text({0, y, g.nrW, g.rowH}, QString::number(p)).aligned(Qt::AlignCenter);
    // The lambdas capture p by value because they run at printing, long after this function has
    // returned.
    b.formula({g.nrW + 1, y, g.nameW - 2, g.rowH * 0.55},
              [p](const Context& c) { return arrayText(c, "tSp", p, 1); })
        .named(QStringLiteral("name_%1").arg(p))
        .withFont(boldFont());
    // The name box takes 55 % of the row and this one starts at 50 %, so they overlap slightly: in
    // a row 14 high the name ends at 7.7 and the club starts at 7.
    b.formula({g.nrW + 1, y + g.rowH * 0.5, g.nameW - 2, g.rowH * 0.5},
              [p](const Context& c) {
                  const QString club = arrayText(c, "tSp", p, 2);
                  const QString district = arrayText(c, "tSp", p, 3);
                  return district.isEmpty() ? club : club + QStringLiteral("  ") + district;
              })
        .named(QStringLiteral("club_%1").arg(p))
        .withFont(small);
    for (int i = 1; i <= g.seats; ++i) {
        const QRectF cell(g.gridX + (i - 1) * g.cellW, y, g.cellW, g.rowH);
        // The player's own cell gets no formula, so a value such as t_3_3 is not read.
        if (i == p) {
            b.box(cell, 0).filled(Qt::darkGray);
            continue;
        }
        b.formula(cell,
                  [p, i](const Context& c) {
                      return matchScore(c.value(QStringLiteral("t_%1_%2").arg(p).arg(i)).toInt());
                  })
            .named(QStringLiteral("t_%1_%2").arg(p).arg(i))
            .aligned(Qt::AlignCenter);
    }
    // k counts from 0 and the tP columns from 1, so k == 2 is tP column 3, under "Diff."; a 0 in
    // the other totals is printed.
    for (int k = 0; k < g.totals; ++k)
        b.formula({g.totalX + k * g.totalW, y, g.totalW, g.rowH}, [p, k](const Context& c) {
             const QString v = arrayText(c, "tP", p, k + 1);
             // The game difference is a number; 0 is left blank for the pen.
             return k == 2 && v == QLatin1String("0") ? QString() : v;
         }).aligned(Qt::AlignCenter);
    // For the last player this line lies on g.bottom and closes the frame, which draws no lower
    // edge of its own.
    b.line({0, y + g.rowH}, {g.right, y + g.rowH});
}

// The grid: heading and player rows, framed.
void addFrame(Band& b, const Grid& g) {
    b.line({0, g.top}, {g.right, g.top}, 0.5);
    b.line({0, g.top + g.headH}, {g.right, g.top + g.headH}, 0.5);
    for (qreal x : {qreal(0), g.nrW, g.gridX}) b.line({x, g.top}, {x, g.bottom}, 0.5);
    // The line after the last seat is heavier because it divides the games from the totals.
    for (int i = 1; i <= g.seats; ++i)
        b.line({g.gridX + i * g.cellW, g.top}, {g.gridX + i * g.cellW, g.bottom},
               i == g.seats ? 0.5 : 0.25);
    for (int k = 1; k <= g.totals; ++k)
        b.line({g.totalX + k * g.totalW, g.top}, {g.totalX + k * g.totalW, g.bottom}, 0.5);
}

}  // namespace

Layout rasterLayout(const QString& name, int seats) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Landscape);
    l.font = QFont(QStringLiteral("Arial"), 9);
    const qreal w = l.contentWidth();
    const Grid g(seats, w, 210 - 20);

    auto& b = l.title;
    // The whole table sits in the title band, whose height has to cover it: 4 seats need 14 + 8 +
    // 4 * 14 + 1 = 79.
    b.height = g.top + g.headH + seats * g.rowH + 1;
    addHeading(b, g, w);
    for (int p = 1; p <= seats; ++p) addPlayerRow(b, g, p);
    addFrame(b, g);
    return l;
}

const RasterSize* rasterFor(std::span<const RasterSize> sizes, int players) {
    // The first fit wins, which is why the table must run from small to large: with sizes 4, 8 and
    // 12, 9 players get 12. The result points into the caller's table and is valid only as long as
    // that table.
    for (const RasterSize& size : sizes) {
        if (players <= size.seats) return &size;
    }
    return nullptr;
}

}  // namespace groups::layouts
