#include <QFont>

#include "groups/layouts/report_layouts.h"
#include "groups/raster_arrays.h"

namespace groups::layouts {

using platform::report::Context;

namespace {

QString arrayText(const Context& c, const char* array, int row, int col) {
    return c.value(QStringLiteral("%1_%2_%3").arg(QLatin1String(array)).arg(row).arg(col))
        .toString();
}

}  // namespace

Layout rasterLayout(const QString& name, int seats) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Landscape);
    l.font = QFont(QStringLiteral("Arial"), 9);
    const qreal w = l.contentWidth();
    const qreal pageHeight = 210 - 20;

    const QStringList totals = {QStringLiteral("Punkte"), QStringLiteral("Sätze"),
                                QStringLiteral("Diff."),  QStringLiteral("d.Vgl"),
                                QStringLiteral("d.Diff"), QStringLiteral("Platz")};
    const qreal nrW = 8;
    const qreal nameW = 62;
    const qreal totalW = 13;
    const qreal cellW = qMin<qreal>(20, (w - nrW - nameW - totals.size() * totalW) / qreal(seats));
    const qreal headH = 8;
    const qreal rowH = qMin<qreal>(14, (pageHeight - 14 - headH) / qreal(seats));
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);
    const QFont small(QStringLiteral("Arial"), 7);

    auto& b = l.title;
    b.height = 14 + headH + seats * rowH + 1;
    b.formula({0, 0, w * 0.6, 9},
              [](const Context& c) {
                  return QStringLiteral("Gruppe: ") +
                         c.value(QStringLiteral("xxGruppe")).toString().trimmed();
              })
        .named(QStringLiteral("heading"))
        .withFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));

    const qreal top = 14;
    b.text({0, top, nrW, headH}, QStringLiteral("Nr.")).withFont(bold).aligned(Qt::AlignCenter);
    b.text({nrW, top, nameW, headH}, QStringLiteral("Name, Verein"))
        .withFont(bold)
        .aligned(Qt::AlignCenter);
    const qreal gridX = nrW + nameW;
    for (int i = 1; i <= seats; ++i)
        b.text({gridX + (i - 1) * cellW, top, cellW, headH}, QString::number(i))
            .withFont(bold)
            .aligned(Qt::AlignCenter);
    const qreal totalX = gridX + seats * cellW;
    for (int k = 0; k < totals.size(); ++k)
        b.text({totalX + k * totalW, top, totalW, headH}, totals.at(k))
            .withFont(bold)
            .aligned(Qt::AlignCenter);
    const qreal right = totalX + totals.size() * totalW;

    for (int p = 1; p <= seats; ++p) {
        const qreal y = top + headH + (p - 1) * rowH;
        b.text({0, y, nrW, rowH}, QString::number(p)).aligned(Qt::AlignCenter);
        b.formula({nrW + 1, y, nameW - 2, rowH * 0.55},
                  [p](const Context& c) { return arrayText(c, "tSp", p, 1); })
            .named(QStringLiteral("name_%1").arg(p))
            .withFont(bold);
        b.formula({nrW + 1, y + rowH * 0.5, nameW - 2, rowH * 0.5},
                  [p](const Context& c) {
                      const QString club = arrayText(c, "tSp", p, 2);
                      const QString district = arrayText(c, "tSp", p, 3);
                      return district.isEmpty() ? club : club + QStringLiteral("  ") + district;
                  })
            .named(QStringLiteral("club_%1").arg(p))
            .withFont(small);
        for (int i = 1; i <= seats; ++i) {
            const QRectF cell(gridX + (i - 1) * cellW, y, cellW, rowH);
            if (i == p) {
                b.box(cell, 0).filled(Qt::darkGray);
                continue;
            }
            b.formula(
                 cell,
                 [p, i](const Context& c) {
                     return matchScore(c.value(QStringLiteral("t_%1_%2").arg(p).arg(i)).toInt());
                 })
                .named(QStringLiteral("t_%1_%2").arg(p).arg(i))
                .aligned(Qt::AlignCenter);
        }
        for (int k = 0; k < totals.size(); ++k)
            b.formula({totalX + k * totalW, y, totalW, rowH}, [p, k](const Context& c) {
                 const QString v = arrayText(c, "tP", p, k + 1);
                 // The game difference is a number; 0 is left blank for the pen.
                 return k == 2 && v == QLatin1String("0") ? QString() : v;
             }).aligned(Qt::AlignCenter);
        b.line({0, y + rowH}, {right, y + rowH});
    }
    // The grid: heading and player rows, framed.
    const qreal bottom = top + headH + seats * rowH;
    b.line({0, top}, {right, top}, 0.5);
    b.line({0, top + headH}, {right, top + headH}, 0.5);
    for (qreal x : {qreal(0), nrW, gridX}) b.line({x, top}, {x, bottom}, 0.5);
    for (int i = 1; i <= seats; ++i)
        b.line({gridX + i * cellW, top}, {gridX + i * cellW, bottom}, i == seats ? 0.5 : 0.25);
    for (int k = 1; k <= totals.size(); ++k)
        b.line({totalX + k * totalW, top}, {totalX + k * totalW, bottom}, 0.5);
    return l;
}

const RasterSize* rasterFor(std::span<const RasterSize> sizes, int players) {
    for (const RasterSize& size : sizes) {
        if (players <= size.seats) return &size;
    }
    return nullptr;
}

}  // namespace groups::layouts
